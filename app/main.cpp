/*
 * Hands the arguments and the game's scene registration to runGame.
 */
#include "app/GameMain.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) { return runGame(argc, argv, registerGameScenes); }
