/*
 * Turns level numbers and design files into loadable scenes. The registered scenes capture just
 * their level number and read the design when built, while `loadDesignScene` parses first and
 * touches the world only once the design is accepted. Both compute scene number and name the same
 * way, which is how a loaded design takes the place of the built-in one.
 */
#include "scenes/HummusLevels.h"

#include "core/ProgressKeys.h"
#include "core/SceneNumbers.h"
#include "engine/Resources.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/RestaurantLevel.h"
#include "scenes/LevelDesign.h"

namespace scenes {
namespace {

std::string sceneName(std::string_view restaurant, int level) {
    return std::string(restaurant) + std::to_string(level);
}

// Read when the scene is built, so an edited design shows on the next load.
void buildBuiltInLevel(engine::World& world, int level) {
    const std::string file =
        engine::assetFile(levels::builtInDesignFile(keys::HummusRestaurant, level));
    levels::LevelDesign design;
    std::string error;
    // A design that fails to load still gives a scene, one built from the error text.
    if (levels::loadLevelDesign(file, design, error)) buildHummusLevel(world, design);
    else buildDesignError(world, error);
}

}  // namespace

void registerHummusLevels(engine::World& world) {
    for (int level = 1; level <= levels::kMaxLevel; ++level)
        world.registerScene(scene::kFirstHummusLevel + level - 1, sceneName(keys::HummusRestaurant, level),
                            [level](engine::World& w) { buildBuiltInLevel(w, level); });
}

bool loadDesignScene(engine::World& world, const std::string& file, std::string& error) {
    levels::LevelDesign design;
    if (!levels::loadLevelDesign(file, design, error)) return false;
    // The parser also accepts grill designs, so they must be turned away here before the hummus
    // builder gets them.
    if (design.restaurant != keys::HummusRestaurant) {
        error = file + ": restaurant: " + design.restaurant + " levels cannot be built yet";
        return false;
    }
    // The design is captured by value, so the builder does not depend on this function's local.
    world.loadSceneWith(scene::kFirstHummusLevel + design.level - 1,
                        sceneName(design.restaurant, design.level),
                        [design](engine::World& w) { buildHummusLevel(w, design); });
    return true;
}

}  // namespace scenes
