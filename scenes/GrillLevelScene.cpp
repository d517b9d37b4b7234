#include "scenes/GrillLevelScene.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "grill/GrillProducts.h"
#include "grill/MashawiCustomerManager.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/itemsProductID.h"
#include "scenes/CustomerBuild.h"
#include "scenes/GrillKitchen.h"

using engine::SceneObject;
using layouts::CustomerLook;

namespace scenes {
namespace {

// The bubble pictures by picture index: the layout's bubble picture followed by the product
// number (the empty plate 0, every plate code, the cola 10).
std::vector<std::string> bubblePictures(const CustomerLook& look) {
    std::vector<std::string> pictures(grill::kBubblePictures);
    pictures[0] = look.bubblePicture + "0";
    pictures[grill::kColaBubble] = look.bubblePicture + std::to_string(grill::kCola);
    // Slot and file number differ: a plate's picture is stored at its bubble index but named by
    // its code. Slots that no product claims stay empty strings.
    for (const grill::PlateProduct& p : grill::kPlates)
        pictures[static_cast<size_t>(p.bubble)] = look.bubblePicture + std::to_string(p.code);
    return pictures;
}

// An empty bubble (its done mark) has no picture at all.
void makeBubble(SceneObject& b, int product, const CustomerLook& look) {
    auto* ids = b.addComponent<itemsProductID>();
    ids->ProductID = product;
    ids->RestName = std::string(itemsProductID::kGrillRestName);
    ids->Products1 = bubblePictures(look);
    // A product without a picture index gets no sprite renderer, so code that reaches for one,
    // such as the mirroring in buildCustomer, must check for null.
    if (const std::optional<int> picture = grill::bubblePicture(product))
        b.addComponent<engine::SpriteRenderer>(ids->Products1[static_cast<size_t>(*picture)], look.bubbleSize);
}

}  // namespace

const Restaurant kGrillRestaurant{"grill", kGrillStationKinds,
                                  buildDiningRoom<MashawiCustomerManager, MashawiRestaurantCustomer, makeBubble>};

void buildGrillLevel(engine::World& w, const levels::LevelDesign& design) {
    // When the shared builder reports failure, the tutorial check is skipped as well.
    if (!buildRestaurantLevel(w, kGrillRestaurant, design)) return;
    // A tutorial named in the design only produces a log line; the level stays built.
    if (!design.tutorial.empty())
        engine::logLine("level design: the grill has no tutorial \"" + design.tutorial + "\"; none shown");
}

}  // namespace scenes
