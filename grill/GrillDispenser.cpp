/*
 * Runs the steam and the unlocking that the dispensers share. putOn fills a place and starts its
 * steam; stepSteam then counts the timer down, ends the steam with the cooked signal and refills
 * the timer once the item has gone. The state lives in the dispenser's own fields, reached through
 * the references in DispenserPlace.
 */
#include "grill/GrillDispenser.h"

#include "core/ProgressKeys.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "grill/GrillCooking.h"
#include "grill/GrillOffers.h"

namespace grill {
namespace {
// The steam effect, and the sizzle its object may carry.
void steamOn(const engine::ObjectRef& steam, bool on) {
    engine::SceneObject* s = steam.get();
    if (!s) return;
    if (auto* p = s->getComponent<engine::ParticleSystem>()) on ? p->play() : p->stop();
    if (auto* a = s->getComponent<engine::AudioSource>()) on ? a->play() : a->stop();
}
}  // namespace

engine::SceneObject& putOn(engine::World& world, DispenserPlace& place, const engine::SceneObject& item,
                           engine::Vec2 at, std::string name, engine::AudioSource* placing) {
    engine::SceneObject& copy = core::putOn(world, place, item, at, std::move(name), placing);
    // The timer is not set here: the countdown starts from whatever it holds, normally the refill
    // from stepSteam.
    steamOn(place.steam, true);
    place.steaming = true;
    return copy;
}

void stepSteam(std::span<DispenserPlace> places, float dt, float originalTime, engine::AudioSource* done) {
    for (DispenserPlace& p : places) {
        if (!p.steaming) continue;
        p.steamTimer -= dt;
        // A timer that starts at 12 s gets past this line after about 11.9 s.
        if (p.steamTimer > kCookedAhead) continue;
        steamOn(p.steam, false);
        if (done) done->play();
        // Later steps now skip the place, so the signal sounds once per item.
        p.steaming = false;
    }
    for (DispenserPlace& p : places)
        if (core::emptied(p)) p.steamTimer = originalTime;
}

bool unlockByName(engine::Component& dispenser, const std::string& originalSprite) {
    engine::SceneObject& o = dispenser.object();
    const int from = dispenserFrom(o.name);
    // 0 is a real answer ("Kebab" is open from the start), so only a negative one means an unknown
    // name.
    if (from < 0) {
        engine::logLine(std::string(dispenser.typeName()) + ": no unlock rule for a dispenser named " + o.name);
        return false;
    }
    if (keys::read(dispenser.world().prefs(), keys::lastUnlocked(keys::MashawiRestaurant)) < from) return false;
    if (auto* r = o.getComponent<engine::SpriteRenderer>()) r->sprite = originalSprite;
    return true;
}

}  // namespace grill
