#pragma once
// What both restaurants' dining rooms build the same way: a customer figure (its picture, its
// collider, its seats, sounds and cash pile, the speech bubbles as children 0 to 2, the
// patience bar as child 3, the target glow, the pleased hearts and the served-bubble sparkle as
// children 4 to 6), the level driver's seats, and the whole dining room of a level: the driver
// and the design's customers. The restaurant adds its own bubble component to each bubble.
#include <string>
#include <vector>

#include "core/DiningRoom.h"
#include "core/LevelLayers.h"
#include "core/SeatSet.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "scenes/LevelDesign.h"
#include "scenes/RestaurantLevel.h"

namespace scenes {

struct DiningSounds {
    engine::AudioSource *ring, *mHappy, *mSad, *fHappy, *fSad;
    static DiningSounds of(LevelBuild& b);
};

void takeSeats(SeatSet& set, const Seats& seats);

// Child 3: the patience bar, its fill over a frame of the same size.
engine::Image* buildPatienceBar(engine::World& w, engine::SceneObject& customer, const layouts::CustomerLook& look);

// The halo drawn behind `target` (a customer, a plate) while what the player holds would go to
// it; hidden until then. `at` is its middle, relative to the target.
engine::ObjectRef buildTargetGlow(engine::World& w, engine::SceneObject& target, engine::Vec2 at, engine::Vec2 size,
                                  int order);

// Children 4 to 6: the glow behind the customer while a product is held over it, the hearts
// that rise as it is fully served, and the sparkle where a bubble was as its product arrives.
struct ServingCues {
    engine::ObjectRef glow, hearts, sparkle;
};
ServingCues buildServingCues(engine::World& w, engine::SceneObject& customer, engine::Vec2 size);

// Adds the restaurant's bubble component to bubble `k` (0 to 2) of a customer ordering `order`.
using BubbleMaker = void (*)(engine::SceneObject& bubble, int product, const layouts::CustomerLook& look);

// Customer `index` (0 first, named "Customer1") of the design, waiting at the entrance, with its
// bubbles hidden until it sits down. `Customer` is the restaurant's customer component.
template <class Customer>
Customer& buildCustomer(LevelBuild& b, int index, const levels::CustomerDesign& d, const DiningSounds& sounds,
                        BubbleMaker makeBubble) {
    const layouts::CustomerLook& look = b.layout.customer;
    engine::SceneObject& o = b.world.createObject("Customer" + std::to_string(index + 1));
    o.setPosition({b.layout.seats[0] + dining::kEntranceOffsetX, dining::kEntranceY});
    o.order = core::layers::kWalkingCustomer;
    o.addComponent<engine::SpriteRenderer>(d.look, look.size);
    o.addComponent<engine::BoxCollider>(look.size)->enabled = false;
    auto* c = o.template addComponent<Customer>();
    c->time = d.patience;
    c->waitTime = d.waitTime;
    c->isMale = d.isMale;
    c->Coins = b.cashPile->ref();
    takeSeats(*c, b.seats);
    c->RingSound = sounds.ring;
    c->mHappySound = sounds.mHappy;
    c->mSadSound = sounds.mSad;
    c->fHappySound = sounds.fHappy;
    c->fSadSound = sounds.fSad;
    for (int k = 0; k < levels::kMaxOrder; ++k) {
        engine::SceneObject& bubble = b.world.createObject("ProductIDs", &o);
        bubble.setLocalPosition(look.bubbles[k]);
        makeBubble(bubble, d.order[k], look);
        // The bubble pictures' tails point down to the left: a bubble left of the customer is
        // mirrored so that its tail points at the customer too.
        if (auto* r = bubble.getComponent<engine::SpriteRenderer>(); r && look.bubbles[k].x < 0) r->flipX = true;
        bubble.setActive(false);
    }
    c->serveBar = buildPatienceBar(b.world, o, look);
    const ServingCues cues = buildServingCues(b.world, o, look.size);
    c->targetGlow = cues.glow;
    c->pleasedEffect = cues.hearts;
    c->servedBubbleEffect = cues.sparkle;
    return *c;
}

// The dining room of a level, after the shared part is built: the restaurant's level driver
// (`Driver`, on an object named as its type) with the results and level-up screens and the
// seats, then the design's customers in their order of arrival, each a `Customer` whose bubbles
// `makeBubble` completes. A restaurant names its own three (Restaurant::buildDiningRoom).
template <class Driver, class Customer, BubbleMaker makeBubble>
void buildDiningRoom(LevelBuild& b, const levels::LevelDesign& design) {
    auto* driver = b.world.createObject(std::string(Driver::kTypeName)).template addComponent<Driver>();
    driver->RestaurantName = design.restaurant;
    driver->FinishScreen = b.hud.finishScreen;
    driver->upgradedScreen = b.hud.levelUpPanel;
    takeSeats(*driver, b.seats);
    const DiningSounds sounds = DiningSounds::of(b);
    for (size_t i = 0; i < design.customers.size(); ++i)
        driver->Customers.push_back(
            buildCustomer<Customer>(b, static_cast<int>(i), design.customers[i], sounds, makeBubble).object().ref());
}

}  // namespace scenes
