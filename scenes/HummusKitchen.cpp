#include "scenes/HummusKitchen.h"

#include <string>
#include <vector>

#include "core/ProgressKeys.h"
#include "core/Tags.h"
#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "hummus/FalafelMover.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/FalafelSpriteChanger.h"
#include "hummus/Hummus.h"
#include "hummus/HummusLevelSettings.h"
#include "hummus/HummusRestSettings.h"
#include "hummus/KitchenUnlocks.h"
#include "hummus/TeaPot.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "scenes/HummusKitchenArt.h"

using engine::SceneObject;
using engine::Vec2;
using engine::World;
namespace art = scenes::kitchen_art;

namespace scenes {
namespace {

// Layout, in world units. The counter's middle row holds the product places; the piles sit
// below their places, the bowls above them, fryer and stove on the right.
constexpr float kPlaceRowY = -3.0f;
constexpr float kPileRowY = -7.5f;
constexpr float kBowlRowY = 0.5f;
constexpr float kPlaceStep = 2.8f;
constexpr Vec2 kProductSize{2.4f, 1.7f};
constexpr Vec2 kPileSize{3.4f, 2.6f};
constexpr Vec2 kBowlSize{2.6f, 1.9f};
constexpr Vec2 kSpoonSize{1.6f, 1.2f};
constexpr Vec2 kPortionSize{2.0f, 1.2f};
constexpr Vec2 kFalafelRestingCollider{3.7f, 2.8f};

// Drawing orders: places under the stations, products over them, whatever is carried on top.
constexpr int kMatOrder = 0;
constexpr int kPlaceOrder = 1;
constexpr int kStationOrder = 2;
constexpr int kPotOrder = 3;
constexpr int kProductOrder = 4;
constexpr int kPortionOrder = 5;
constexpr int kSpoonOrder = 12;

std::string path(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    std::string s(a);
    s += b;
    s += c;
    return s;
}

SceneObject& sprite(World& w, std::string name, Vec2 at, std::string_view picture, Vec2 size, int order,
                    bool isTemplate = false) {
    SceneObject& o = isTemplate ? w.createTemplate(std::move(name)) : w.createObject(std::move(name));
    o.setPosition(at);
    o.order = order;
    o.addComponent<engine::SpriteRenderer>(std::string(picture), size);
    return o;
}

// A saved int and the value from which it opens a locked place.
struct Unlock {
    std::string key;
    int from = 0;
};

// A counter place: a mat shows where a product lands; the place's padlock covers it while locked.
template <class Place>
Place* place(World& w, std::string name, Vec2 at, bool locked, Unlock unlock = {}, bool withMat = true) {
    if (withMat) sprite(w, name + "Mat", at, art::kPlaceMat, kProductSize, kMatOrder);
    SceneObject& o = sprite(w, std::move(name), at, art::kPlaceLocked, kProductSize, kPlaceOrder);
    // The locked picture shows only while the place is locked (the place turns it on).
    o.getComponent<engine::SpriteRenderer>()->enabled = false;
    Place* p = o.addComponent<Place>();
    p->locked = locked;
    p->lockedS = std::string(art::kPlaceLocked);
    p->unlockKey = std::move(unlock.key);
    p->unlockFrom = unlock.from;
    return p;
}

SceneObject& steam(World& w, SceneObject& parent, Vec2 offset) {
    SceneObject& s = w.createObject("Steam", &parent);
    s.setLocalPosition(offset);
    auto* p = s.addComponent<engine::ParticleSystem>();
    p->sprite = std::string(art::kSteam);
    // Large soft clouds rising slowly: they shrink and fade as they go, so they start big.
    p->color = {1.0f, 1.0f, 1.0f, 0.75f};
    p->rate = 9;
    p->lifetime = 1.6f;
    p->speed = 1.1f;
    p->spread = 24.0f;
    p->size = 1.1f;
    s.order = 20;
    return s;
}

engine::AudioSource* sound(World& w, SceneObject& parent, std::string name, std::string_view clip,
                           bool loop = false) {
    return w.createObject(std::move(name), &parent).addComponent<engine::AudioSource>(std::string(clip), loop);
}

SceneObject& productTemplate(World& w, std::string name, int productId, std::string_view picture,
                             std::vector<int> pictureNumbers) {
    SceneObject& t = sprite(w, std::move(name), {}, picture, kProductSize, kProductOrder, true);
    t.tag = std::string(tag::kBackground);
    t.addComponent<engine::BoxCollider>(kProductSize);
    auto* p = t.addComponent<detectCollHummusRest>();
    p->ProductID = productId;
    for (int n : pictureNumbers) p->Products1.push_back(path(art::kProductPrefix, std::to_string(n)));
    return t;
}

struct PileLayout {
    const char* pile;
    const char* placeStem;  // "Pita" makes Pita1Place to Pita3Place
    std::string_view picture;
    float x;
    bool firstLocked;
    keys::IntKey slotsKey;  // the upgrade that opens the second and third places
    Unlock firstUnlock = {};
};

void breadPile(World& w, const PileLayout& at, const SceneObject& product) {
    const float left = at.x - kPlaceStep;
    const std::string stem = at.placeStem;
    const std::string slots(at.slotsKey.name);
    auto* p1 = place<placeAvailability>(w, stem + "1Place", {left, kPlaceRowY}, at.firstLocked, at.firstUnlock);
    auto* p2 = place<placeAvailability2>(w, stem + "2Place", {left + kPlaceStep, kPlaceRowY}, true, {slots, 2});
    auto* p3 = place<placeAvailability3>(w, stem + "3Place", {left + 2 * kPlaceStep, kPlaceRowY}, true, {slots, 3});

    SceneObject& o = sprite(w, at.pile, {at.x, kPileRowY}, path(at.picture, art::kLockedSuffix),
                            kPileSize, kStationOrder);
    o.addComponent<engine::BoxCollider>(kPileSize);
    auto* pile = o.addComponent<instantiateIng>();
    pile->Ing = product.ref();
    pile->OriginalSprite = std::string(at.picture);
    pile->firstPlace = p1;
    pile->secondPlace = p2;
    pile->thirdPlace = p3;
    pile->InstanAudio = o.addComponent<engine::AudioSource>(std::string(art::kBreadTakeSound));
}

void breadPiles(World& w) {
    // Pictures by topping index: hummus, fool, falafel, falafel and hummus, tahini salad,
    // regular salad, regular salad and hot sauce, tahini salad and hot sauce.
    const SceneObject& bread = productTemplate(w, "RegularBread", 0, path(art::kProductPrefix, "0"),
                                               {1, 3, 2, 4, 7, 5, 6, 8});
    const SceneObject& hamam = productTemplate(w, "HamamBread", 16, path(art::kProductPrefix, "16"),
                                               {17, 19, 18, 20, 23, 21, 22, 24});
    // Containers: hummus, fool, fool with sour, hummus with mint, with chickpeas and mint, with
    // chickpeas.
    const SceneObject& container = productTemplate(w, "Container", 9, path(art::kProductPrefix, "9"),
                                                   {12, 10, 11, 14, 15, 13});
    breadPile(w, {"AllBread", "Pita", art::kBreadPile, -13.4f, false, keys::RegSlots}, bread);
    // The first hamam place opens with the level that offers hamam bread.
    breadPile(w, {"AllBreadHamam", "Hamam", art::kHamamPile, -4.6f, true, keys::HamamSlots,
                  {keys::lastUnlocked(keys::HummusRestaurant).name, kitchen::kHamamBreadFrom}},
              hamam);
    breadPile(w, {"HummusContainer", "Cont", art::kContainerPile, 4.2f, false, keys::ContPortions}, container);
}

struct BowlLayout {
    const char* name;  // the bowl's unlock rule goes by it
    const char* stem;  // picture stem
    const char* tag;   // the spoon's ingredient tag
    bool isSides;
};

void bowls(World& w) {
    // Bread toppings first, then the containers' sides above the containers.
    const BowlLayout kinds[] = {
        {"Hummus", "Hummus", "Hummus", false},
        {"FoolBowl", "Fool", "Fool", false},
        {"RegularSalad", "RegularSalad", "rSalad", false},
        {"TahiniSalad", "TahiniSalad", "tSalad", false},
        {"HotSauce", "HotSauce", "hSauce", true},
        {"ChickPea", "ChickPea", "Chickpea", true},
        {"Mint", "Mint", "Mint", true},
        {"Sour", "Sour", "Sour", true},
    };
    float x = -16.0f;
    for (const BowlLayout& b : kinds) {
        SceneObject& spoon = sprite(w, std::string(b.stem) + "Spoon", {}, path(art::kSpoonPrefix, b.stem),
                                    kSpoonSize, kSpoonOrder, true);
        spoon.tag = b.tag;
        spoon.addComponent<engine::BoxCollider>(Vec2{1.2f, 0.8f});

        SceneObject& o = sprite(w, b.name, {x, kBowlRowY}, path(art::kBowlPrefix, b.stem, art::kLockedSuffix),
                                kBowlSize, kStationOrder);
        o.addComponent<engine::BoxCollider>(kBowlSize);
        auto* bowl = o.addComponent<hummusBowl>();
        bowl->Spoon = spoon.ref();
        bowl->isSides = b.isSides;
        bowl->OriginalSprite = path(art::kBowlPrefix, b.stem);
        bowl->locked = path(art::kBowlPrefix, b.stem, art::kLockedSuffix);
        bowl->noSpoon = path(art::kBowlPrefix, b.stem);
        bowl->withSpoon = path(art::kBowlPrefix, b.stem, "Spoon");
        bowl->SpoonMoveAudio = sound(w, o, "SpoonMoveAudio", art::kSpoonPickSound);
        bowl->SpoonDropAudio = sound(w, o, "SpoonDropAudio", art::kSpoonDropSound);
        if (std::string_view(b.name) == "Hummus") o.addComponent<Hummus>();
        x += 2.9f;
    }
}

void fryer(World& w) {
    constexpr float kPlacesY = -4.6f;
    const std::string slots(keys::FalafelPlace.name);
    auto* p1 = place<placeAvailability>(w, "Falafel1Place", {10.3f, kPlacesY}, false);
    auto* p2 = place<placeAvailability2>(w, "Falafel2Place", {13.4f, kPlacesY}, true, {slots, 2});
    auto* p3 = place<placeAvailability3>(w, "Falafel3Place", {16.5f, kPlacesY}, true, {slots, 3});

    SceneObject& portion = sprite(w, "FalafelPortion", {}, art::kFalafelPortion, kPortionSize, kPortionOrder, true);
    portion.tag = "Falafel";
    portion.addComponent<engine::BoxCollider>(kFalafelRestingCollider);
    portion.addComponent<FalafelMover>();

    constexpr Vec2 kFryerSize{3.8f, 2.85f};
    SceneObject& o = sprite(w, "FalafelFryer", {13.4f, -8.0f}, art::kFryerEmpty, kFryerSize, kStationOrder);
    o.addComponent<engine::BoxCollider>(kFryerSize);
    auto* f = o.addComponent<FalafelProcessor>();
    f->Steam = steam(w, o, {0, 1.0f}).ref();
    f->Ing = portion.ref();
    f->firstPlace = p1->object().ref();
    f->secondPlace = p2->object().ref();
    f->thirdPlace = p3->object().ref();
    f->firstPlaceC = p1;
    f->secondPlaceC = p2;
    f->thirdPlaceC = p3;
    f->FrySound = o.addComponent<engine::AudioSource>(std::string(art::kFryingSound), true);
    auto* pic = o.addComponent<FalafelSpriteChanger>();
    pic->emptyBowl = std::string(art::kFryerEmpty);
    pic->cookingBowl = std::string(art::kFryerCooking);
    pic->CookingChecker = f;
}

void teaStation(World& w) {
    // The pots stand on the stove's burners; each puts its cup down in front of it, on the stove.
    constexpr Vec2 kStove{12.6f, -1.2f};
    constexpr Vec2 kStoveSize{6.6f, 2.0f};
    constexpr float kBurnerStep = 2.2f;
    constexpr float kPotY = 0.5f;
    constexpr float kCupY = -1.5f;
    constexpr Vec2 kPotSize{2.2f, 2.2f};
    constexpr float kCupScale = 0.9f;

    SceneObject& cup = productTemplate(w, "TeaCup", 25, art::kCupEmpty, {25});
    cup.getComponent<detectCollHummusRest>()->isTea = true;
    cup.setLocalScale({kCupScale, kCupScale});

    SceneObject& so = sprite(w, "TeaStove", kStove, art::kTeaStove[0], kStoveSize, kStationOrder);
    auto* stove = so.addComponent<TeaStove>();
    stove->Lvl1 = std::string(art::kTeaStove[0]);
    stove->Lvl2 = std::string(art::kTeaStove[1]);
    stove->Lvl3 = std::string(art::kTeaStove[2]);

    engine::Ref<placeAvailability>* slots[] = {&stove->firstTeaPot, &stove->SecondTeaPot, &stove->ThirdTeaPot};
    for (int k = 1; k <= 3; ++k) {
        const float x = kStove.x + (k - 2) * kBurnerStep;
        // The stove decides which pots are usable; until it has, only the first is.
        auto* p = place<placeAvailability>(w, "TeaPot" + std::to_string(k) + "Place", {x, kCupY}, k > 1, {},
                                           false);
        *slots[k - 1] = p;

        SceneObject& po = sprite(w, "TeaPot" + std::to_string(k), {x, kPotY}, art::kTeaPot, kPotSize, kPotOrder);
        po.addComponent<engine::BoxCollider>(kPotSize);
        auto* pot = po.addComponent<TeaPot>();
        pot->InstanCup = sound(w, po, "InstanCup", art::kCupDownSound);
        pot->PouringSound = sound(w, po, "PouringSound", art::kPouringSound);
        pot->notWorking = std::string(art::kTeaPot);
        pot->working = std::string(art::kTeaPotPouring);
        pot->Steam = steam(w, po, {0, 1.2f}).ref();
        pot->Cup = cup.ref();
        pot->firstPlace = p->object().ref();
        pot->firstPlaceC = p;
        pot->TeaPotLevelSet = stove;
    }
}

void trash(World& w) {
    constexpr Vec2 kTrashSize{1.8f, 2.1f};
    SceneObject& t = sprite(w, "Trash", {-0.2f, -7.8f}, art::kTrash, kTrashSize, kStationOrder);
    t.tag = std::string(tag::kTrash);
    t.addComponent<engine::BoxCollider>(kTrashSize);
}

}  // namespace

void buildHummusKitchen(World& w) {
    breadPiles(w);
    bowls(w);
    fryer(w);
    teaStation(w);
    trash(w);
    w.createObject("HummusLevelSettings").addComponent<HummusLevelSettings>();
    w.createObject("HummusRestSettings").addComponent<HummusRestSettings>();
}

}  // namespace scenes
