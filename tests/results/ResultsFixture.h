#pragma once
// Fixtures for the scoring and results tests: the level HUD on its own, and a whole hummus level
// (driver, clock, HUD) built from a design written in the test.
#include <string>

#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "scenes/LevelHud.h"
#include "tests/support/TestWorld.h"

namespace fktest {

class ResultsTest : public WorldTest {
protected:
    static constexpr int kLevelScene = 2;  // hummus level 1

    scenes::LevelHud hud;

    // The HUD alone, in a scene the way the level builds it.
    void buildHud(float goal = 100.0f, std::string coins = "Coins", std::string restaurant = "Falafel") {
        scene([&](engine::World& w) { hud = scenes::buildLevelHud(w, {coins, restaurant, goal}); });
    }

    // Hummus level 1 from `design`, registered so that a restart by number rebuilds it.
    void loadLevel(levels::LevelDesign design) {
        design.restaurant = "HummusRestLevel";
        design.level = 1;
        world.registerScene(kLevelScene, "HummusRestLevel1", [this, design](engine::World& w) {
            scenes::buildHummusLevel(w, design);
        });
        world.loadScene(kLevelScene);
    }
    // With no customers a level ends in its first frame; a waiting customer (ordering a plain
    // bread nobody makes, with endless patience) keeps it running until the clock runs out.
    static levels::LevelDesign design(float goal = 100.0f, float clockSeconds = 60.0f,
                                      int waitingCustomers = 0) {
        levels::LevelDesign d;
        d.moneyGoal = goal;
        d.clockSeconds = clockSeconds;
        levels::CustomerDesign waiting;
        waiting.order = {1, -2, -3};
        waiting.patience = 10000.0f;
        d.customers.assign(waitingCustomers, waiting);
        return d;
    }


    engine::SceneObject& obj(std::string_view name) {
        engine::SceneObject* o = world.findAny(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : world.createObject("missing");
    }
    bool active(std::string_view name) { return obj(name).activeInHierarchy(); }
    std::string text(std::string_view name) {
        auto* label = obj(name).getComponent<engine::Text>();
        return label ? label->text() : "<no label>";
    }
    std::string sprite(engine::SceneObject* o) {
        auto* image = o ? o->getComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<no image>";
    }
    int plays(std::string_view soundObject) {
        auto* s = obj(soundObject).getComponent<engine::AudioSource>();
        return s ? s->playCount() : -1;
    }
    // What the level driver does when the level ends.
    void showResults() { hud.finishScreen.get()->setActive(true); }
    // Long enough for the results' numbers to have counted up and the gold to have flown in.
    void countedUp() { seconds(3.5f); }
};

}  // namespace fktest
