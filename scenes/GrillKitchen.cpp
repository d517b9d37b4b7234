#include "scenes/GrillKitchen.h"

#include <string>

#include "core/Tags.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "grill/GrillOffers.h"
#include "grill/GrillProducts.h"
#include "grill/MangalAva1.h"
#include "grill/MangalAva2.h"
#include "grill/MangalAva3.h"
#include "grill/MangalAva4.h"
#include "grill/MashawiIns.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiPlates.h"
#include "grill/PepsiIns.h"
#include "grill/ReadyMark.h"
#include "grill/destroyMet.h"
#include "scenes/CustomerBuild.h"
#include "scenes/ParticleLooks.h"

using engine::SceneObject;
using engine::Vec2;
using layouts::StationLayout;

namespace scenes {
namespace {

// How far under a dispenser's middle its "level N" / "new" badge sits.
constexpr float kBadgeDrop = -0.7f;
// A plate's glow, in plate sizes.
constexpr float kPlateGlowWidth = 1.6f;
constexpr float kPlateGlowHeight = 2.0f;
// The ready mark's size.
constexpr float kReadyMark = 1.15f;

// A dispenser's picture while it is locked: its picture followed by this.
std::string locked(const std::string& picture) { return picture + "Locked"; }

// Embers rising from an open grill place.
void embers(LevelBuild& b, SceneObject& place, engine::ObjectRef& into) {
    SceneObject& e = b.world.createObject("Embers", &place);
    e.setLocalPosition({0.0f, 0.3f});
    e.order = place.order + 1;
    particles::apply(*e.addComponent<engine::ParticleSystem>(), particles::kEmbers);
    into = e.ref();
}

// The steam and sizzle over a place while its item cooks (the dispenser plays it).
engine::ObjectRef steam(LevelBuild& b, SceneObject& dispenser, const SceneObject& place, const std::string& picture,
                        const std::string& sizzle) {
    SceneObject& s = b.world.createObject("Steam", &dispenser);
    s.setPosition(place.position() + Vec2{0.0f, 0.6f});
    s.order = 20;
    auto* p = s.addComponent<engine::ParticleSystem>();
    particles::apply(*p, particles::kGrillSteam);
    p->sprite = picture;
    s.addComponent<engine::AudioSource>(sizzle, true);
    return s.ref();
}

// "M1" to "M4", "V1" to "V3": the place number is the name's digit.
template <class Place>
void fitPlace(LevelBuild& b, const StationLayout& s, SceneObject& o) {
    auto* p = o.addComponent<Place>();
    p->locked = b.flag(s, "locked");
    p->FireOn = b.text(s, "fireOn");
    embers(b, o, s.name[0] == 'M' ? p->Steam1 : p->Steam2);
}

void grillPlace(LevelBuild& b, const StationLayout& s) {
    const bool meat = s.name.size() == 2 && s.name[0] == 'M' && s.name[1] >= '1' && s.name[1] <= '4';
    const bool veg = s.name.size() == 2 && s.name[0] == 'V' && s.name[1] >= '1' && s.name[1] <= '3';
    if (!b.expect(s, meat || veg, "a name M1 to M4 or V1 to V3")) return;
    SceneObject& o = b.sprite(s);
    switch (s.name[1]) {
        case '1': return fitPlace<MangalAva1>(b, s, o);
        case '2': return fitPlace<MangalAva2>(b, s, o);
        case '3': return fitPlace<MangalAva3>(b, s, o);
        default: return fitPlace<MangalAva4>(b, s, o);
    }
}

// The tick and, over its track, the countdown ring of a grill item while it is done.
void readyMark(LevelBuild& b, SceneObject& item, Vec2 at) {
    SceneObject& mark = b.world.createObject("ReadyMark", &item);
    mark.setLocalPosition(at);
    mark.order = item.order + 1;
    auto* m = mark.addComponent<ReadyMark>();
    SceneObject& tick = b.world.createObject("ReadyTick", &mark);
    tick.order = mark.order;
    tick.addComponent<engine::Image>("GUI/ReadyTick", Vec2{kReadyMark, kReadyMark});
    SceneObject& ring = b.world.createObject("ReadyRing", &mark);
    ring.order = mark.order + 1;
    m->ring = ring.addComponent<engine::Image>("", Vec2{kReadyMark, kReadyMark});
    m->ringPictures = "GUI/ReadyRing";
}

// A grill item's template: its picture is the raw look, followed by "2" cooked and "3" burned;
// its ready mark stands at `readyMarkAt` from its middle.
void item(LevelBuild& b, const StationLayout& s) {
    const int kind = static_cast<int>(b.number(s, "itemKind"));
    if (!b.expect(s, kind >= 1 && kind <= grill::kItemKinds, "a kind 1 to 6")) return;
    if (!b.expect(s, MashawiPlates::itemKindOfTag(s.tag) == kind, "the tag of its kind")) return;
    SceneObject& t = b.sprite(s, true);
    auto* d = t.addComponent<destroyMet>();
    d->ingType = kind;
    d->isVeg = !grill::isMeat(kind);
    d->burnedAudio = b.sound(t, "burnedAudio", b.text(s, "burnSound"));
    readyMark(b, t, b.vec2(s, "readyMarkAt"));
}

// The places a dispenser serves, by name, with their place components.
template <class Place>
Place* placeNamed(LevelBuild& b, const StationLayout& s, const std::vector<std::string>& names, size_t i) {
    if (i >= names.size()) return nullptr;
    SceneObject* o = b.built(names[i], s);
    Place* p = o ? o->getComponent<Place>() : nullptr;
    if (o && !p) b.report(s, "\"" + names[i] + "\" is no grill place of its number");
    return p;
}

template <class Dispenser>
Dispenser* dispenser(LevelBuild& b, const StationLayout& s, size_t places) {
    SceneObject* tmpl = b.built(b.text(s, "item"), s);
    const std::vector<std::string> names = b.texts(s, "grillPlaces");
    if (!tmpl || !b.expect(s, names.size() == places, std::to_string(places) + " places")) return nullptr;
    SceneObject& o = b.sprite(s);
    o.getComponent<engine::SpriteRenderer>()->sprite = locked(s.picture);
    auto* d = o.addComponent<Dispenser>();
    d->Ing = tmpl->ref();
    d->OriginalSprite = s.picture;
    d->DoneAudio = b.sound(o, "DoneAudio", b.text(s, "doneSound"));
    d->InstanAudio = b.sound(o, "InstanAudio", b.text(s, "placeSound"));
    // A dispenser that opens at a later level waits as a silhouette with its level on a badge;
    // the grill places it shares with the others keep their own (upgrade) padlocks. The badge
    // sits on the dispenser's front rim, so that on the level it opens "new" does not hide what
    // it gives.
    b.stationBadge(o, grill::dispenserFrom(s.name), {}).setLocalPosition({0.0f, kBadgeDrop});
    return d;
}

void stickDispenser(LevelBuild& b, const StationLayout& s) {
    const std::vector<std::string> names = b.texts(s, "grillPlaces");
    auto* d = dispenser<MashawiInsStick>(b, s, 4);
    if (!d) return;
    d->firstPlace = placeNamed<MangalAva1>(b, s, names, 0);
    d->secondPlace = placeNamed<MangalAva2>(b, s, names, 1);
    d->thirdPlace = placeNamed<MangalAva3>(b, s, names, 2);
    d->forthPlace = placeNamed<MangalAva4>(b, s, names, 3);
    const std::string picture = b.text(s, "steam"), sizzle = b.text(s, "sizzle");
    engine::ObjectRef* steams[] = {&d->Steam1, &d->Steam2, &d->Steam3, &d->Steam4};
    SceneObject* places[] = {d->firstPlace ? &d->firstPlace->object() : nullptr,
                             d->secondPlace ? &d->secondPlace->object() : nullptr,
                             d->thirdPlace ? &d->thirdPlace->object() : nullptr,
                             d->forthPlace ? &d->forthPlace->object() : nullptr};
    for (int i = 0; i < 4; ++i)
        if (places[i]) *steams[i] = steam(b, d->object(), *places[i], picture, sizzle);
}

void vegDispenser(LevelBuild& b, const StationLayout& s) {
    const std::vector<std::string> names = b.texts(s, "grillPlaces");
    auto* d = dispenser<MashawiInsVeg>(b, s, 3);
    if (!d) return;
    d->firstPlace = placeNamed<MangalAva1>(b, s, names, 0);
    d->secondPlace = placeNamed<MangalAva2>(b, s, names, 1);
    d->thirdPlace = placeNamed<MangalAva3>(b, s, names, 2);
    const std::string picture = b.text(s, "steam"), sizzle = b.text(s, "sizzle");
    engine::ObjectRef* steams[] = {&d->Steam1, &d->Steam2, &d->Steam3};
    SceneObject* places[] = {d->firstPlace ? &d->firstPlace->object() : nullptr,
                             d->secondPlace ? &d->secondPlace->object() : nullptr,
                             d->thirdPlace ? &d->thirdPlace->object() : nullptr};
    for (int i = 0; i < 3; ++i)
        if (places[i]) *steams[i] = steam(b, d->object(), *places[i], picture, sizzle);
}

// The plate template: the empty plate's picture; a plate's look is `looks` followed by its code.
// Its glow, wider than the plate so that its rim shows all round (and short of the next place),
// draws just under it.
void plate(LevelBuild& b, const StationLayout& s) {
    SceneObject& t = b.sprite(s, true);
    t.tag = std::string(tag::kBackground);
    auto* p = t.addComponent<MashawiPlates>();
    p->targetGlow = buildTargetGlow(b.world, t, {}, {s.size.x * kPlateGlowWidth, s.size.y * kPlateGlowHeight}, t.order - 1);
    p->ProductID = grill::kEmptyPlate;
    p->Products1.assign(grill::kPlateLooks, std::string());
    const std::string stem = b.text(s, "looks");
    for (const grill::PlateProduct& plate : grill::kPlates)
        p->Products1[static_cast<size_t>(plate.plateLook)] = stem + std::to_string(plate.code);
}

void plateDispenser(LevelBuild& b, const StationLayout& s) {
    if (!b.expect(s, s.places.size() == 4, "4 places")) return;
    SceneObject* tmpl = b.built(b.text(s, "plate"), s);
    if (!tmpl) return;
    SceneObject& o = b.sprite(s);
    o.getComponent<engine::SpriteRenderer>()->sprite = locked(s.picture);
    auto* d = o.addComponent<MashawiIns>();
    d->Ing = tmpl->ref();
    d->OriginalSprite = s.picture;
    d->InstanAudio = b.sound(o, "InstanAudio", b.text(s, "sound"));
    d->firstPlace = b.place<MashawiPlateAva>(s.places[0]);
    d->secondPlace = b.place<MashawiPlateAva2>(s.places[1]);
    d->thirdPlace = b.place<MashawiPlateAva3>(s.places[2]);
    d->forthPlace = b.place<MashawiPlateAva4>(s.places[3]);
}

// The cola cup's template and, after it, the dispenser that pours it.
void cola(LevelBuild& b, const StationLayout& s) {
    if (!b.expect(s, s.parts.size() == 1, "the cup as its part")) return;
    SceneObject& cup = b.sprite(s.parts[0], true);
    cup.tag = std::string(tag::kBackground);
    auto* c = cup.addComponent<MashawiPlates>();
    c->ProductID = grill::kCola;
    c->isPepsi = true;
    SceneObject& o = b.sprite(s);
    o.getComponent<engine::SpriteRenderer>()->sprite = locked(s.picture);
    auto* d = o.addComponent<PepsiIns>();
    d->Spoon = cup.ref();
    d->OriginalSprite = s.picture;
    d->SpoonMoveAudio = b.sound(o, "SpoonMoveAudio", b.text(s, "sound"));
}

void trash(LevelBuild& b, const StationLayout& s) { b.sprite(s).tag = std::string(tag::kTrash); }

}  // namespace

const StationKind kGrillStationKinds[kGrillStationKindCount] = {
    {"grillPlace", grillPlace}, {"item", item},   {"stickDispenser", stickDispenser},
    {"vegDispenser", vegDispenser}, {"plate", plate}, {"plateDispenser", plateDispenser},
    {"cola", cola},             {"trash", trash},
};

}  // namespace scenes
