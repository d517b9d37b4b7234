/*
 * Picks a scene's asset pack by comparing its number with thresholds.
 */
#include "scenes/AssetPacks.h"

#include "core/SceneNumbers.h"

std::string assetPackOfScene(int n) {
    if (n >= scene::kGrillMenu) return "grill";
    if (n >= scene::kHummusMenu) return "hummus";
    return "";
}
