#include "scenes/HummusKitchen.h"

#include <string>

#include "core/Tags.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "hummus/CookingCue.h"
#include "hummus/FalafelMover.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/FalafelSpriteChanger.h"
#include "hummus/Hummus.h"
#include "hummus/HummusLevelSettings.h"
#include "hummus/HummusRestSettings.h"
#include "hummus/TeaPot.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "scenes/ParticleLooks.h"

using engine::SceneObject;
using engine::Vec2;
using layouts::StationLayout;

namespace scenes {
namespace {

// A pile's or a bowl's picture while it is locked: its picture followed by this.
constexpr std::string_view kLockedSuffix = "Locked";

std::string locked(const std::string& picture) { return picture + std::string(kLockedSuffix); }

SceneObject& steam(LevelBuild& b, SceneObject& parent, Vec2 offset, const std::string& picture) {
    SceneObject& s = b.world.createObject("Steam", &parent);
    s.setLocalPosition(offset);
    auto* p = s.addComponent<engine::ParticleSystem>();
    particles::apply(*p, particles::kStationSteam);
    p->sprite = picture;
    s.order = 20;
    return s;
}

// A station's first, second and third place, each with its own place class.
struct ThreePlaces {
    placeAvailability* first;
    placeAvailability2* second;
    placeAvailability3* third;
};

ThreePlaces threePlaces(LevelBuild& b, const StationLayout& s) {
    return {b.place<placeAvailability>(s.places[0]), b.place<placeAvailability2>(s.places[1]),
            b.place<placeAvailability3>(s.places[2])};
}

// A served product's template: what a pile, a stove or a pot makes. Products collide with
// everything but the kitchen's backdrop, which is what their own tag says.
void product(LevelBuild& b, const StationLayout& s) {
    SceneObject& t = b.sprite(s, true);
    t.tag = std::string(tag::kBackground);
    auto* p = t.addComponent<detectCollHummusRest>();
    p->ProductID = static_cast<int>(b.number(s, "product"));
    p->Products1 = b.texts(s, "pictures");
    p->isTea = b.flag(s, "tea");
    if (s.extras.contains("scale")) {
        const float scale = b.number(s, "scale");
        t.setLocalScale({scale, scale});
    }
}

// A bread or container pile with its three places; a tap puts its product on the first free one.
void breadPile(LevelBuild& b, const StationLayout& s) {
    if (!b.expect(s, s.places.size() == 3, "3 places")) return;
    SceneObject* product = b.built(b.text(s, "product"), s);
    if (!product) return;
    const ThreePlaces places = threePlaces(b, s);

    SceneObject& o = b.sprite(s.name, s.at, locked(s.picture), s.size, s.order);
    o.addComponent<engine::BoxCollider>(s.collider);
    auto* pile = o.addComponent<instantiateIng>();
    pile->Ing = product->ref();
    pile->OriginalSprite = s.picture;
    pile->firstPlace = places.first;
    pile->secondPlace = places.second;
    pile->thirdPlace = places.third;
    pile->InstanAudio = o.addComponent<engine::AudioSource>(b.text(s, "sound"));
    // While the pile is closed its places' mats fade with it and their padlocks do not show.
    std::vector<engine::ObjectRef> mats, padlocks;
    for (const layouts::PlaceLayout& at : s.places) {
        if (SceneObject* mat = b.world.find(at.name + "Mat")) mats.push_back(mat->ref());
        if (SceneObject* place = b.world.find(at.name)) padlocks.push_back(place->ref());
    }
    b.stationBadge(o, instantiateIng::unlockLevel(s.name), std::move(mats), std::move(padlocks));
}

// An ingredient bowl and its spoon (the bowl's one part, a template); the bowl's unlock rule
// goes by its name.
void bowl(LevelBuild& b, const StationLayout& s) {
    if (!b.expect(s, s.parts.size() == 1, "its spoon as its one part")) return;
    SceneObject& spoon = b.sprite(s.parts[0], true);

    SceneObject& o = b.sprite(s.name, s.at, locked(s.picture), s.size, s.order);
    o.addComponent<engine::BoxCollider>(s.collider);
    auto* bowl = o.addComponent<hummusBowl>();
    bowl->Spoon = spoon.ref();
    bowl->isSides = b.flag(s, "isSides");
    bowl->OriginalSprite = s.picture;
    bowl->locked = locked(s.picture);
    bowl->noSpoon = s.picture;
    bowl->withSpoon = s.picture + "Spoon";
    bowl->SpoonMoveAudio = b.sound(o, "SpoonMoveAudio", b.text(s, "pickSound"));
    bowl->SpoonDropAudio = b.sound(o, "SpoonDropAudio", b.text(s, "dropSound"));
    if (b.flag(s, "hummus")) o.addComponent<Hummus>();
    b.stationBadge(o, hummusBowl::unlockLevel(s.name), {});
}

// The fried portion the fryer puts on its places (a template).
void falafelPortion(LevelBuild& b, const StationLayout& s) {
    b.sprite(s, true).addComponent<FalafelMover>();
}

// The progress ring and ready tick over a station that cooks on a clock, at `at` from its middle.
CookingCue* cookingCue(LevelBuild& b, SceneObject& station, Vec2 at, std::string_view readyClip) {
    constexpr Vec2 kCue{1.1f, 1.1f};
    SceneObject& o = b.world.createObject("CookingCue", &station);
    o.setLocalPosition(at);
    o.order = station.order + 2;
    auto* cue = o.addComponent<CookingCue>();
    const auto part = [&](const char* name, const char* picture, int above) -> SceneObject& {
        SceneObject& p = b.world.createObject(name, &o);
        p.order = o.order + above;
        p.addComponent<engine::Image>(picture, kCue);
        return p;
    };
    cue->track = part("CookingTrack", "GUI/CookingTrack", 0).ref();
    cue->tick = part("ReadyTick", "GUI/ReadyTick", 0).ref();
    cue->ring = part("CookingRing", "", 1).getComponent<engine::Image>();
    cue->ringPictures = "GUI/ReadyRing";
    cue->readySound = b.sound(o, "ReadySound", readyClip);
    return cue;
}

// The falafel fryer and its three places.
void fryer(LevelBuild& b, const StationLayout& s) {
    if (!b.expect(s, s.places.size() == 3, "3 places")) return;
    SceneObject* portion = b.built(b.text(s, "portion"), s);
    if (!portion) return;
    const ThreePlaces places = threePlaces(b, s);

    SceneObject& o = b.sprite(s);
    auto* f = o.addComponent<FalafelProcessor>();
    f->Steam = steam(b, o, b.vec2(s, "steam"), b.text(s, "steamPicture")).ref();
    f->Ing = portion->ref();
    f->firstPlace = places.first->object().ref();
    f->secondPlace = places.second->object().ref();
    f->thirdPlace = places.third->object().ref();
    f->firstPlaceC = places.first;
    f->secondPlaceC = places.second;
    f->thirdPlaceC = places.third;
    f->FrySound = o.addComponent<engine::AudioSource>(b.text(s, "sound"), true);
    auto* pic = o.addComponent<FalafelSpriteChanger>();
    pic->emptyBowl = s.picture;
    pic->cookingBowl = b.text(s, "cooking");
    pic->CookingChecker = f;
    cookingCue(b, o, b.vec2(s, "cueAt"), b.text(s, "readySound"))->fryer = f;
}

// The tea stove (its picture by upgrade level) and its three pots (its parts), each on its
// burner with the place in front of it where it puts its cup down.
void teaStove(LevelBuild& b, const StationLayout& s) {
    const std::vector<std::string> levels = b.texts(s, "pictures");
    if (!b.expect(s, s.parts.size() == 3 && s.places.size() == 3, "3 pots and 3 places") ||
        !b.expect(s, levels.size() == 3, "3 \"pictures\", one an upgrade level"))
        return;
    SceneObject* cup = b.built(b.text(s, "cup"), s);
    if (!cup) return;

    SceneObject& so = b.sprite(s);
    auto* stove = so.addComponent<TeaStove>();
    stove->Lvl1 = levels[0];
    stove->Lvl2 = levels[1];
    stove->Lvl3 = levels[2];

    engine::Ref<placeAvailability>* slots[] = {&stove->firstTeaPot, &stove->SecondTeaPot, &stove->ThirdTeaPot};
    for (size_t k = 0; k < 3; ++k) {
        auto* p = b.place<placeAvailability>(s.places[k]);
        *slots[k] = p;

        const StationLayout& at = s.parts[k];
        SceneObject& po = b.sprite(at);
        auto* pot = po.addComponent<TeaPot>();
        pot->InstanCup = b.sound(po, "InstanCup", b.text(s, "cupSound"));
        pot->PouringSound = b.sound(po, "PouringSound", b.text(s, "pourSound"));
        pot->notWorking = at.picture;
        pot->working = b.text(s, "pouring");
        pot->Steam = steam(b, po, b.vec2(s, "steam"), b.text(s, "steamPicture")).ref();
        pot->Cup = cup->ref();
        pot->firstPlace = p->object().ref();
        pot->firstPlaceC = p;
        pot->TeaPotLevelSet = stove;
        cookingCue(b, po, b.vec2(s, "cueAt"), b.text(s, "readySound"))->pot = pot;
    }
}

void trash(LevelBuild& b, const StationLayout& s) { b.sprite(s).tag = std::string(tag::kTrash); }

void levelSettings(LevelBuild& b, const StationLayout& s) {
    b.world.createObject(s.name).addComponent<HummusLevelSettings>();
}
void restSettings(LevelBuild& b, const StationLayout& s) {
    b.world.createObject(s.name).addComponent<HummusRestSettings>();
}

}  // namespace

const StationKind kHummusStationKinds[kHummusStationKindCount] = {
    {"product", product},   {"breadPile", breadPile},         {"bowl", bowl},
    {"falafelPortion", falafelPortion}, {"fryer", fryer},     {"teaStove", teaStove},
    {"trash", trash},       {"levelSettings", levelSettings}, {"restSettings", restSettings},
};

}  // namespace scenes
