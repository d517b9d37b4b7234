#pragma once
// Which pack of asset files a scene needs beyond the first screen's (scenes/asset-packs.txt
// lists the files of each pack). A web page fetches the first screen's files before the game
// starts and the others later; a scene whose pack is not there yet waits for it while the
// current scene goes on (engine::World::setSceneGate).
#include <string>

// "" (the first screen's files only), "hummus" or "grill".
std::string assetPackOfScene(int sceneNumber);
