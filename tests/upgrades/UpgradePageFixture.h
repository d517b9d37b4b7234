#pragma once
// A restaurant menu built as the game builds it, opened on its upgrade page, with the lookups
// the upgrade page tests share.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "tests/support/TestWorld.h"

namespace fktest {

class UpgradePageTest : public WorldTest {
protected:
    void open(void (*build)(engine::World&)) {
        scene(build);
        frames(1);
        ASSERT_TRUE(world.click(*world.find("ShowUpgrades")));
        frames(1);
    }
    engine::SceneObject& obj(const std::string& name) {
        engine::SceneObject* o = world.findAny(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool usable(const std::string& upgrade) {
        return obj(upgrade).getComponent<engine::Button>()->interactable;
    }
    std::string sprite(const std::string& name, int child = -1) {
        engine::SceneObject* o = &obj(name);
        if (child >= 0) o = o->child(child);
        return o->getComponent<engine::Image>()->sprite;
    }
    // The label at `path` (child indexes) under `name`.
    std::string text(const std::string& name, std::initializer_list<int> path = {}) {
        engine::SceneObject* o = &obj(name);
        for (int i : path) o = o->child(i);
        return o->getComponent<engine::Text>()->text();
    }
};

}  // namespace fktest
