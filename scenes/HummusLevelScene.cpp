/*
 * Combines the hummus stations, level driver, customers and bubbles into one constant record that
 * the shared restaurant code builds from. A full level needs a design and gets its tutorial
 * afterwards; the kitchen alone takes just the record and the world.
 */
#include "scenes/HummusLevelScene.h"

#include <string>

#include "core/DiningRoom.h"
#include "core/SeatSet.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/MenuPrices.h"
#include "hummus/ProductIDs.h"
#include "scenes/CustomerBuild.h"
#include "scenes/HummusKitchen.h"
#include "scenes/TutorialScenes.h"

using engine::SceneObject;
using engine::Vec2;
using engine::World;

namespace scenes {
namespace {

using layouts::CustomerLook;

// One picture per product number, shared by every bubble of the level.
std::vector<std::string> bubblePictures(const CustomerLook& look) {
    std::vector<std::string> pictures;
    // The list index is the product number, so entry 3 is the look's bubble picture followed by
    // "3"; makeBubble relies on this.
    for (int n = 0; n < menu::kProductCount; ++n) pictures.push_back(look.bubblePicture + std::to_string(n));
    return pictures;
}

// An empty bubble has no picture at all, so it shows nothing when the bubbles appear.
void makeBubble(SceneObject& b, int product, const CustomerLook& look) {
    auto* ids = b.addComponent<ProductIDs>();
    ids->ProductID = product;
    ids->Products1 = bubblePictures(look);
    // The list holds kProductCount pictures, so -1 or kProductCount itself would index outside it.
    // For such a number `rend` is not assigned, though ProductID still keeps the number.
    if (product >= 0 && product < menu::kProductCount)
        ids->rend = b.addComponent<engine::SpriteRenderer>(ids->Products1[product], look.bubbleSize);
}

}  // namespace

const Restaurant kHummusRestaurant{"hummus", kHummusStationKinds,
                                  buildDiningRoom<CusomerManager, CustomerHummusRest, makeBubble>};

void buildHummusLevel(World& w, const levels::LevelDesign& design) {
    // The tutorial is added only once the level build reports success.
    if (buildRestaurantLevel(w, kHummusRestaurant, design)) buildHummusTutorial(w, design.tutorial, design.level);
}

void buildHummusKitchen(World& w) { buildRestaurantStations(w, kHummusRestaurant); }

}  // namespace scenes
