/*
 * Maps a restaurant and a level to a scene number, a scene name and a builder, through one table
 * row per restaurant. Registered scenes parse their design file while being built, whereas
 * loadDesign and loadDesignScene put a design that is already parsed under the same number and
 * name. Both ways end in the row's build function.
 */
#include "scenes/LevelScenes.h"

#include "core/ProgressKeys.h"
#include "core/SceneNumbers.h"
#include "engine/Resources.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "scenes/RestaurantLevel.h"

namespace scenes {
namespace {

// firstScene is the number of level 1, so level n has firstScene + n - 1: grill level 5 is 43 + 4
// = 47.
struct LevelScenes {
    std::string_view restaurant;
    int firstScene;
    void (*build)(engine::World&, const levels::LevelDesign&);
};

// The scene builders keep references to these rows, which stay valid because the table has static
// storage.
constexpr LevelScenes kRestaurants[] = {
    {keys::HummusRestaurant, scene::kFirstHummusLevel, buildHummusLevel},
    {keys::MashawiRestaurant, scene::kFirstGrillLevel, buildGrillLevel},
};

const LevelScenes& scenesOf(std::string_view restaurant) {
    for (const LevelScenes& r : kRestaurants)
        if (r.restaurant == restaurant) return r;
    return kRestaurants[0];  // the design parser accepts only the restaurants above
}

std::string sceneName(std::string_view restaurant, int level) {
    return std::string(restaurant) + std::to_string(level);
}

// Read when the scene is built, so an edited design shows on the next load.
void buildBuiltInLevel(engine::World& world, const LevelScenes& r, int level) {
    const std::string file = engine::assetFile(levels::builtInDesignFile(r.restaurant, level));
    levels::LevelDesign design;
    std::string error;
    if (levels::loadLevelDesign(file, design, error)) r.build(world, design);
    else buildDesignError(world, error);
}

}  // namespace

void registerLevelScenes(engine::World& world) {
    for (const LevelScenes& r : kRestaurants)
        for (int level = 1; level <= levels::kMaxLevel; ++level)
            world.registerScene(r.firstScene + level - 1, sceneName(r.restaurant, level),
                                [&r, level](engine::World& w) { buildBuiltInLevel(w, r, level); });
}

// The builder holds its own copy of the design, so it does not depend on the caller's object,
// which in loadDesignScene is a local.
void loadDesign(engine::World& world, const levels::LevelDesign& design) {
    const LevelScenes& r = scenesOf(design.restaurant);
    world.loadSceneWith(r.firstScene + design.level - 1, sceneName(design.restaurant, design.level),
                        [&r, design](engine::World& w) { r.build(w, design); });
}

// A design that fails to load returns before the world is touched.
bool loadDesignScene(engine::World& world, const std::string& file, std::string& error) {
    levels::LevelDesign design;
    if (!levels::loadLevelDesign(file, design, error)) return false;
    loadDesign(world, design);
    return true;
}

}  // namespace scenes
