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
#include "scenes/HummusKitchen.h"
#include "scenes/TutorialScenes.h"

using engine::SceneObject;
using engine::Vec2;
using engine::World;

namespace scenes {
namespace {

using layouts::CustomerLook;

struct Sounds {
    engine::AudioSource *ring, *mHappy, *mSad, *fHappy, *fSad;
};

std::vector<std::string> bubblePictures(const CustomerLook& look) {
    std::vector<std::string> pictures;
    for (int n = 0; n < menu::kProductCount; ++n) pictures.push_back(look.bubblePicture + std::to_string(n));
    return pictures;
}

// Children 0 to 2: the bubbles, hidden until the customer sits down. An empty bubble has no
// picture at all, so it shows nothing when the bubbles appear.
void buildBubbles(World& w, SceneObject& customer, const levels::CustomerDesign& d,
                  const CustomerLook& look, const std::vector<std::string>& pictures) {
    for (int k = 0; k < levels::kMaxOrder; ++k) {
        SceneObject& b = w.createObject("ProductIDs", &customer);
        b.setLocalPosition(look.bubbles[k]);
        auto* ids = b.addComponent<ProductIDs>();
        ids->ProductID = d.order[k];
        ids->Products1 = pictures;
        if (d.order[k] >= 0) ids->rend = b.addComponent<engine::SpriteRenderer>(pictures[d.order[k]], look.bubbleSize);
        b.setActive(false);
    }
}

// Child 3: the patience bar, its fill over a frame of the same size.
engine::Image* buildPatienceBar(World& w, SceneObject& customer, const CustomerLook& look) {
    SceneObject& bar = w.createObject("serveBar", &customer);
    bar.setLocalPosition(look.patienceBar);
    bar.order = 1;
    auto* fill = bar.addComponent<engine::Image>(look.patienceFill, look.patienceBarSize);
    SceneObject& frame = w.createObject("PatienceBack", &bar);
    frame.order = 0;
    frame.addComponent<engine::Image>(look.patienceBack, look.patienceBarSize);
    bar.setActive(false);
    return fill;
}

void takeSeats(SeatSet& set, const Seats& seats) {
    set.firstPlace = seats.objects[0]->ref();
    set.secondPlace = seats.objects[1]->ref();
    set.thirdPlace = seats.objects[2]->ref();
    set.forthPlace = seats.objects[3]->ref();
    set.firstPlaceC = seats.first;
    set.secondPlaceC = seats.second;
    set.thirdPlaceC = seats.third;
    set.forthPlaceC = seats.forth;
}

SceneObject& buildCustomer(LevelBuild& b, int index, const levels::CustomerDesign& d, const Sounds& sounds,
                           const std::vector<std::string>& pictures) {
    const CustomerLook& look = b.layout.customer;
    SceneObject& o = b.world.createObject("Customer" + std::to_string(index + 1));
    o.setPosition({b.layout.seats[0] + CusomerManager::kEntranceOffsetX, dining::kEntranceY});
    o.order = -3;
    o.addComponent<engine::SpriteRenderer>(d.look, look.size);
    o.addComponent<engine::BoxCollider>(look.size)->enabled = false;
    auto* c = o.addComponent<CustomerHummusRest>();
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
    buildBubbles(b.world, o, d, look, pictures);
    c->serveBar = buildPatienceBar(b.world, o, look);
    return o;
}

void buildDiningRoom(LevelBuild& b, const levels::LevelDesign& design) {
    auto* driver = b.world.createObject("CusomerManager").addComponent<CusomerManager>();
    driver->RestaurantName = design.restaurant;
    driver->FinishScreen = b.hud.finishScreen;
    driver->upgradedScreen = b.hud.levelUpPanel;
    takeSeats(*driver, b.seats);

    const Sounds sounds{b.diningSound("RingSound"), b.diningSound("mHappySound"), b.diningSound("mSadSound"),
                        b.diningSound("fHappySound"), b.diningSound("fSadSound")};
    const std::vector<std::string> pictures = bubblePictures(b.layout.customer);
    for (size_t i = 0; i < design.customers.size(); ++i)
        driver->Customers.push_back(buildCustomer(b, static_cast<int>(i), design.customers[i], sounds, pictures).ref());
}

}  // namespace

const Restaurant kHummusRestaurant{"hummus", kHummusStationKinds, buildDiningRoom};

void buildHummusLevel(World& w, const levels::LevelDesign& design) {
    if (buildRestaurantLevel(w, kHummusRestaurant, design)) buildHummusTutorial(w, design.tutorial);
}

void buildHummusKitchen(World& w) { buildRestaurantStations(w, kHummusRestaurant); }

}  // namespace scenes
