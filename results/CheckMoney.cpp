#include "results/CheckMoney.h"

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "results/CashPickupEffect.h"
#include "results/MoneyCollected.h"

// The level's outcome and the cash piles' takings, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{CheckMoney::kTypeName,
                                              {{"levelComplete", &CheckMoney::levelComplete},
                                               {"passMoney", &CheckMoney::passMoney},
                                               {"passExp", &CheckMoney::passExp}}};

void CheckMoney::onCreate() {
    levelComplete = false;
    FK_WIRED(object().getComponent<engine::SpriteRenderer>(), "its picture");
    FK_WIRED(object().getComponent<engine::BoxCollider>(), "its collider, so that only a release over it counts");
}

std::string_view CheckMoney::pilePicture(int gold) {
    if (gold < 15) return kSmallPilePicture;
    return gold < 40 ? kMediumPilePicture : kPilePicture;
}

void CheckMoney::update() {
    overallExp = keys::read(world().prefs(), keys::XPPoints);
    // The customer fills the pile after it is made, so its look follows here.
    if (auto* r = object().getComponent<engine::SpriteRenderer>();
        r && r->sprite.starts_with(kPilePicture) && r->sprite != pilePicture(totalMoney))
        r->sprite = std::string(pilePicture(totalMoney));
    if (levelComplete) pickUp();
}

// A release counts only over the pile, as a tap on it.
void CheckMoney::onPointerUp() {
    const auto* collider = object().getComponent<engine::BoxCollider>();
    if (collider && !collider->contains(world().pointerPosition())) return;
    pickUp();
}

// A pile tapped in the frame the level ends would otherwise be counted twice before it goes.
void CheckMoney::pickUp() {
    if (object().isDestroyed()) return;
    passMoney = static_cast<float>(totalMoney);
    passExp = static_cast<float>(totalExp);
    MoneyCollected::Money += passMoney;
    overallExp += passExp;
    keys::write(world().prefs(), keys::XPPoints, overallExp);
    if (auto* effect = CashPickupEffect::of(world())) effect->show(object().position(), totalMoney, totalExp);
    world().destroy(object());
}
