#pragma once
// The game's command line and start: parses the options, then plays in a window or runs a script
// headless, with `registerGame` registering the scenes (the game's own, or more in a test build).
#include "engine/host/HeadlessHost.h"

int runGame(int argc, char** argv, const engine::GameRegistrar& registerGame);
