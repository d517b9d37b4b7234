#pragma once
// A cash pile as the level builds it (its picture, its collider, CheckMoney), for tests that put
// one on the counter themselves.
#include <string>

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "results/CheckMoney.h"

namespace fktest {

inline CheckMoney* addCashPile(engine::SceneObject& pile, engine::Vec2 size = {2, 1.4f}) {
    pile.addComponent<engine::SpriteRenderer>(std::string(CheckMoney::kPilePicture), size);
    pile.addComponent<engine::BoxCollider>(size);
    return pile.addComponent<CheckMoney>();
}

}  // namespace fktest
