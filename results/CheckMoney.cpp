#include "results/CheckMoney.h"

#include "core/ProgressKeys.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "results/CashPickupEffect.h"
#include "results/MoneyCollected.h"

void CheckMoney::onCreate() { levelComplete = false; }

void CheckMoney::update() {
    overallExp = keys::read(world().prefs(), keys::XPPoints);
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
