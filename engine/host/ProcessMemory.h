#pragma once
// The process's heap, set up for a game that loads and drops screen-sized pictures scene after
// scene.
//
// glibc raises its threshold for serving big blocks straight from the system each time such a
// block is freed; after the first scene change every picture then comes from the heap, and the
// heap keeps the pages of freed pictures, so a long session held twice the memory it used.
// Pinning the threshold gives every picture's pages back when it goes. Called by both hosts
// before anything is loaded; does nothing on other C libraries.
namespace engine {

void keepBigBlocksOutOfTheHeap();

}  // namespace engine
