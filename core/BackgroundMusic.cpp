/*
 * Hands the component's clip to the world's music player on creation.
 */
#include "core/BackgroundMusic.h"

#include "engine/World.h"

void BackgroundMusic::onCreate() { world().music().play(clip); }
