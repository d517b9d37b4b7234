#include "scenes/HummusLevelScene.h"

#include <string>

#include "core/DiningRoom.h"
#include "core/ProgressKeys.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/MenuPrices.h"
#include "hummus/ProductIDs.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"
#include "scenes/Art.h"
#include "scenes/HummusKitchen.h"
#include "scenes/HummusLayout.h"
#include "scenes/LevelHud.h"
#include "scenes/TutorialScenes.h"

using engine::SceneObject;
using engine::Vec2;
using engine::World;

namespace scenes {
namespace {

constexpr int kBackgroundOrder = -10;
constexpr int kCounterOrder = -1;
constexpr int kCashPileOrder = 1;

struct Seats {
    SceneObject* objects[4];
    placeAvailability* first;
    placeAvailability2* second;
    placeAvailability3* third;
    placeAvailability4* forth;
};

struct Sounds {
    engine::AudioSource *ring, *mHappy, *mSad, *fHappy, *fSad;
};

void sprite(World& w, const char* name, std::string_view path, Vec2 at, Vec2 size, int order) {
    SceneObject& o = w.createObject(name);
    o.setPosition(at);
    o.order = order;
    o.addComponent<engine::SpriteRenderer>(std::string(path), size);
}

Seats buildSeats(World& w) {
    Seats s{};
    for (int i = 0; i < 4; ++i) {
        s.objects[i] = &w.createObject("Seat" + std::to_string(i + 1));
        s.objects[i]->setPosition(layout::kSeats[i]);
    }
    s.first = s.objects[0]->addComponent<placeAvailability>();
    s.second = s.objects[1]->addComponent<placeAvailability2>();
    s.third = s.objects[2]->addComponent<placeAvailability3>();
    s.forth = s.objects[3]->addComponent<placeAvailability4>();
    return s;
}

Sounds buildSounds(World& w) {
    SceneObject& root = w.createObject("Sounds");
    auto source = [&](const char* name, std::string_view clip) {
        return w.createObject(name, &root).addComponent<engine::AudioSource>(std::string(clip));
    };
    return {source("RingSound", art::kRingSound), source("mHappySound", art::kHappyMale),
            source("mSadSound", art::kSadMale), source("fHappySound", art::kHappyFemale),
            source("fSadSound", art::kSadFemale)};
}

SceneObject& buildCashPileTemplate(World& w) {
    SceneObject& coins = w.createTemplate("Coins");
    coins.order = kCashPileOrder;
    coins.addComponent<engine::SpriteRenderer>(std::string(art::kCashPile), layout::kCashPileSize);
    coins.addComponent<engine::BoxCollider>(layout::kCashPileSize);
    coins.addComponent<CheckMoney>();
    return coins;
}

std::vector<std::string> bubblePictures() {
    std::vector<std::string> pictures;
    for (int n = 0; n < menu::kProductCount; ++n) pictures.push_back(art::bubble(n));
    return pictures;
}

// Children 0 to 2: the bubbles, hidden until the customer sits down. An empty bubble has no
// picture at all, so it shows nothing when the bubbles appear.
void buildBubbles(World& w, SceneObject& customer, const levels::CustomerDesign& d,
                  const std::vector<std::string>& pictures) {
    for (int k = 0; k < levels::kMaxOrder; ++k) {
        SceneObject& b = w.createObject("ProductIDs", &customer);
        b.setLocalPosition(layout::kBubbleOffsets[k]);
        auto* ids = b.addComponent<ProductIDs>();
        ids->ProductID = d.order[k];
        ids->Products1 = pictures;
        if (d.order[k] >= 0) {
            ids->rend = b.addComponent<engine::SpriteRenderer>(art::bubble(d.order[k]), layout::kBubbleSize);
        }
        b.setActive(false);
    }
}

// Child 3: the patience bar, its fill over a frame of the same size.
engine::Image* buildPatienceBar(World& w, SceneObject& customer) {
    SceneObject& bar = w.createObject("serveBar", &customer);
    bar.setLocalPosition(layout::kPatienceBarOffset);
    bar.order = 1;
    auto* fill = bar.addComponent<engine::Image>(std::string(art::kPatienceFill), layout::kPatienceBarSize);
    SceneObject& frame = w.createObject("PatienceBack", &bar);
    frame.order = 0;
    frame.addComponent<engine::Image>(std::string(art::kPatienceBack), layout::kPatienceBarSize);
    bar.setActive(false);
    return fill;
}

SceneObject& buildCustomer(World& w, int index, const levels::CustomerDesign& d, const Seats& seats,
                           const Sounds& sounds, SceneObject& coins,
                           const std::vector<std::string>& pictures) {
    SceneObject& o = w.createObject("Customer" + std::to_string(index + 1));
    o.setPosition({layout::kSeats[0].x + CusomerManager::kEntranceOffsetX, dining::kEntranceY});
    o.order = -3;
    o.addComponent<engine::SpriteRenderer>(d.look, layout::kCustomerSize);
    o.addComponent<engine::BoxCollider>(layout::kCustomerSize)->enabled = false;
    auto* c = o.addComponent<CustomerHummusRest>();
    c->time = d.patience;
    c->waitTime = d.waitTime;
    c->isMale = d.isMale;
    c->Coins = coins.ref();
    c->firstPlace = seats.objects[0]->ref();
    c->secondPlace = seats.objects[1]->ref();
    c->thirdPlace = seats.objects[2]->ref();
    c->forthPlace = seats.objects[3]->ref();
    c->firstPlaceC = seats.first;
    c->secondPlaceC = seats.second;
    c->thirdPlaceC = seats.third;
    c->forthPlaceC = seats.forth;
    c->RingSound = sounds.ring;
    c->mHappySound = sounds.mHappy;
    c->mSadSound = sounds.mSad;
    c->fHappySound = sounds.fHappy;
    c->fSadSound = sounds.fSad;
    buildBubbles(w, o, d, pictures);
    c->serveBar = buildPatienceBar(w, o);
    return o;
}

void buildClock(World& w, float seconds) {
    SceneObject& face = w.createObject("ClockFace");
    face.setPosition(layout::kClock);
    face.addComponent<engine::Image>(std::string(art::kClockFace), layout::kClockSize);
    SceneObject& clock = w.createObject(std::string(ClockCode::kHummusClockName));
    clock.setPosition(layout::kClock);
    clock.order = 1;
    auto* gauge = clock.addComponent<engine::Image>(std::string(art::kClockGauge), layout::kClockSize);
    gauge->fillMethod = engine::FillMethod::Radial;
    auto* code = clock.addComponent<ClockCode>();
    code->ClockTimer = gauge;
    code->time = seconds;
}

}  // namespace

void buildHummusLevel(World& w, const levels::LevelDesign& design) {
    sprite(w, "Background", art::kHummusBackground, {0, 0}, layout::kScreen, kBackgroundOrder);
    sprite(w, "Counter", art::kHummusCounter, layout::kCounter, layout::kCounterSize, kCounterOrder);
    const Seats seats = buildSeats(w);
    const Sounds sounds = buildSounds(w);
    SceneObject& coins = buildCashPileTemplate(w);
    buildClock(w, design.clockSeconds);
    const LevelHud hud = buildLevelHud(w, {"Coins", "Falafel", design.moneyGoal});

    auto* driver = w.createObject("CusomerManager").addComponent<CusomerManager>();
    driver->RestaurantName = design.restaurant;
    driver->FinishScreen = hud.finishScreen;
    driver->upgradedScreen = hud.levelUpPanel;
    driver->firstPlace = seats.objects[0]->ref();
    driver->secondPlace = seats.objects[1]->ref();
    driver->thirdPlace = seats.objects[2]->ref();
    driver->forthPlace = seats.objects[3]->ref();
    driver->firstPlaceC = seats.first;
    driver->secondPlaceC = seats.second;
    driver->thirdPlaceC = seats.third;
    driver->forthPlaceC = seats.forth;

    const std::vector<std::string> pictures = bubblePictures();
    for (size_t i = 0; i < design.customers.size(); ++i)
        driver->Customers.push_back(
            buildCustomer(w, static_cast<int>(i), design.customers[i], seats, sounds, coins, pictures).ref());
    buildHummusKitchen(w);
    buildHummusTutorial(w, design.tutorial);
}

void buildDesignError(World& w, const std::string& error) {
    engine::logLine("level design: " + error);
    SceneObject& o = w.createObject("LevelDesignError");
    auto* label = o.addComponent<engine::Text>(error, 0.7f);
    label->width = 30.0f;
}

}  // namespace scenes
