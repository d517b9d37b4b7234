#pragma once
// A fixture for the hummus kitchen: the whole kitchen scene (optionally with something more),
// pointer gestures that run frames the way a finger does, and a clean slate of class-wide
// values before every test.
#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "scenes/HummusKitchen.h"
#include "tests/support/TestWorld.h"

namespace fktest {

class KitchenTest : public WorldTest {
protected:
    void SetUp() override {
        detectCollHummusRest::objectName.clear();
        detectCollHummusRest::typeOfMover = 0;
        CustomerHummusRest::objectName.clear();
        CustomerHummusRest::PassedID1 = CustomerHummusRest::PassedID2 = CustomerHummusRest::PassedID3 = 0;
        hummusBowl::toDestroy = false;
        FalafelMover::toDestroy = false;
    }

    template <class F>
    void kitchen(F&& extra) {
        scene([&](engine::World& w) {
            scenes::buildHummusKitchen(w);
            extra(w);
        });
    }
    void kitchen() {
        kitchen([](engine::World&) {});
    }

    engine::SceneObject& obj(std::string_view name) {
        engine::SceneObject* o = world.findAny(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool exists(std::string_view name) const { return world.find(name) != nullptr; }
    engine::Vec2 at(std::string_view name) { return obj(name).position(); }
    template <class T>
    T& comp(std::string_view name) {
        T* c = obj(name).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + std::string(name));
        return *c;
    }

    void press(engine::Vec2 p) {
        world.pointerDown(p);
        frames(1);
    }
    void tap(engine::Vec2 p) {
        press(p);
        release();
    }
    void tap(std::string_view name) { tap(at(name)); }
    void moveTo(engine::Vec2 p, int steps = 10) {
        const engine::Vec2 from = world.pointerPosition();
        for (int i = 1; i <= steps; ++i) {
            world.pointerMove(from + (p - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
    }
    void release() {
        world.pointerUp();
        frames(1);
    }
    // A finger rests a moment over the target before it lets go: touches seen in a frame's
    // physics reach the components' copies in that frame's updates.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, int hold = 2) {
        press(from);
        moveTo(to, steps);
        frames(hold);
        release();
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace fktest
