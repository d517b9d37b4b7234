// The level tutorials, one table of steps per tutorial: what the player (or the game) does,
// then the step, the hint picture and where the hint stands. The spots are the components' own
// presets; the hint starts at (0, 0). A tutorial that ends destroys its object.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/ProductIDs.h"
#include "hummus/TeaPot.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/instantiateIng.h"
#include "results/MoneyCollected.h"
#include "tests/support/TestWorld.h"
#include "tutorials/HumTut1.h"
#include "tutorials/HumTut2.h"
#include "tutorials/HumTut3.h"
#include "tutorials/HumTutLev12.h"
#include "tutorials/HumTutLev18.h"
#include "tutorials/HumTutLev8.h"

namespace {

using engine::Vec2;

enum class Do { Wait, Tap, Seat, Recipe, Gone, Delivered, Cash };

// The defaults let a row stop early: {Do::Tap, 0, -1} says that the tap ends the tutorial and
// needs no hint or spot.
struct Row {
    Do action;
    float arg = 0;                // seconds to wait, or the first product's recipe
    int step = 0;                 // -1: the tutorial has ended
    const char* hint = "";        // "" : no picture yet
    std::optional<Vec2> at = {};  // unset: not checked
};

class HumTutorialTest : public fktest::WorldTest {
protected:
    engine::Image* image = nullptr;
    CustomerHummusRest* cust = nullptr;
    ProductIDs* bubble = nullptr;

    void SetUp() override { MoneyCollected::Money = 0; }

    template <class T>
    void build(void (T::*tap)(), const char* language = nullptr) {
        if (language) prefs.setString("Language", language);
        scene([&](engine::World& w) {
            // A customer with the parts its builder gives it (bubbles 0 to 2, patience bar 3,
            // collider, cash pile, seats), seated by hand below.
            auto& c = w.createObject("Customer1");
            c.addComponent<engine::BoxCollider>(Vec2{2, 3});
            cust = c.addComponent<CustomerHummusRest>();
            cust->enabled = false;
            for (int k = 0; k < 3; ++k) {
                auto* b = w.createObject("ProductIDs", &c).addComponent<ProductIDs>();
                if (k == 0) bubble = b;
            }
            bubble->ProductID = 4;
            w.createObject("PatienceBar", &c);
            cust->Coins = w.createTemplate("Coins").ref();
            cust->firstPlace = w.createObject("Seat1").ref();
            cust->secondPlace = w.createObject("Seat2").ref();
            cust->thirdPlace = w.createObject("Seat3").ref();
            cust->forthPlace = w.createObject("Seat4").ref();
            auto& o = w.createObject(std::string(T::kTypeName));
            image = o.addComponent<engine::Image>(std::string(), Vec2{10, 5.6f});
            image->color = {1, 1, 1, 0};
            auto* t = o.addComponent<T>();
            t->TutImage = image;
            if constexpr (requires { t->cust; }) t->cust = cust;
            if constexpr (requires { t->orderReadyC; }) t->orderReadyC = bubble;
            o.addComponent<engine::Button>(Vec2{10, 5.6f})->addClick(t, tap);
        });
    }

    void recipe(int id) {
        engine::SceneObject* p = world.find("Track1 (1)");
        if (!p) {  // made as a pile makes it, counted
            ++instantiateIng::number;
            p = &world.createObject("Track1 (1)");
            p->addComponent<engine::SpriteRenderer>("Hummus/Product0");
            p->addComponent<detectCollHummusRest>()->enabled = false;
        }
        p->getComponent<detectCollHummusRest>()->ProductID = id;
    }

    void act(const Row& r) {
        switch (r.action) {
            case Do::Wait: return frames(static_cast<int>(r.arg * 60.0f + 0.5f));
            case Do::Tap: {
                engine::SceneObject* hint = image ? &image->object() : nullptr;
                if (hint) world.click(*hint);
                return frames(1);
            }
            case Do::Seat: cust->isSeated = true; return frames(1);
            case Do::Recipe: recipe(static_cast<int>(r.arg)); return frames(1);
            case Do::Gone:
                if (auto* p = world.find("Track1 (1)")) world.destroy(*p);
                return frames(2);  // gone at the end of the first
            case Do::Delivered: bubble->ProductID = -1; return frames(1);
            case Do::Cash: MoneyCollected::Money += 25; return frames(1);
        }
    }

    template <class T>
    void run(const std::vector<Row>& rows) {
        // The rows share one world and build on each other, so moving or removing one changes what
        // the later ones start from.
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            act(r);
            SCOPED_TRACE("row " + std::to_string(i));
            engine::SceneObject* o = world.findAny(T::kTypeName);
            if (r.step < 0) {
                EXPECT_EQ(o, nullptr);
                // The image went with the tutorial's object; clearing the pointer keeps act() from
                // using it.
                image = nullptr;
                continue;
            }
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->getComponent<T>()->step, r.step);
            // Picture and visibility go together: a named hint is fully opaque, and an empty one
            // means no sprite and alpha 0.
            EXPECT_EQ(image->sprite, *r.hint ? "Tutorials/" + std::string(r.hint) : "");
            EXPECT_EQ(image->color.a, *r.hint ? 1.0f : 0.0f);
            if (r.at) {
                EXPECT_FLOAT_EQ(o->position().x, r.at->x);
                EXPECT_FLOAT_EQ(o->position().y, r.at->y);
            }
        }
    }
};

TEST_F(HumTutorialTest, HumTut1) {
    build<HumTut1>(&HumTut1::changeSteps);
    run<HumTut1>({
        {Do::Seat, 0, 0, ""},
        {Do::Wait, 1, 0, ""},
        {Do::Tap, 0, 0, ""},  // too early: the hint is not shown yet
        {Do::Wait, 3, 1, "hummusTut11", Vec2{0, 0}},
        {Do::Tap, 0, 2, "hummusTut12", Vec2{8, 4.6f}},
        {Do::Tap, 0, 3, "hummusTut13", Vec2{2.5f, 2}},
        {Do::Tap, 0, 3, "hummusTut13"},  // no tap action at step 3
        {Do::Recipe, 0, 3, "hummusTut13"},
        {Do::Recipe, 2, 4, "hummusTut14", Vec2{2.5f, 2}},
        {Do::Tap, 0, 4, "hummusTut14"},
        {Do::Recipe, 4, 5, "hummusTut16", Vec2{-8.2f, 2}},
        {Do::Gone, 0, 5, "hummusTut16", Vec2{-8.2f, 2}},  // served: the flags stay
        {Do::Delivered, 0, 5, "hummusTut17", Vec2{-8.2f, 2}},
        {Do::Tap, 0, -1},
    });
}

TEST_F(HumTutorialTest, HumTut1InEnglishAndWithASandwichThatStopsAtFalafel) {
    build<HumTut1>(&HumTut1::changeSteps, "English");
    cust->isSeated = true;
    frames(241);
    EXPECT_EQ(image->sprite, "Tutorials/EnhummusTut11");
    EXPECT_EQ(image->color.a, 1.0f);
    run<HumTut1>({
        {Do::Recipe, 2, 4, "EnhummusTut14"},
        {Do::Gone, 0, 4, "EnhummusTut14"},
        {Do::Tap, 0, 4, "EnhummusTut14"},  // recipe 4 never came: the hint stays
    });
}

TEST_F(HumTutorialTest, HumTut2) {
    build<HumTut2>(&HumTut2::DeliverTheTea);
    // There is no sandwich in this one: seating, one tap and the delivery move it on. The tap
    // before seating must change nothing.
    run<HumTut2>({
        {Do::Tap, 0, 0, ""},
        {Do::Seat, 0, 1, "hummusTut21", Vec2{0, 0}},
        {Do::Tap, 0, 2, "hummusTut23", Vec2{-2.2f, 2}},
        {Do::Tap, 0, 2, "hummusTut23"},
        {Do::Delivered, 0, 3, "hummusTut17", Vec2{-2.2f, 2}},
        {Do::Tap, 0, -1},
    });
}

TEST_F(HumTutorialTest, HumTut3) {
    build<HumTut3>(&HumTut3::changeSteps);
    // The tap's own frame and 174 more make 175, short of the 180 in three seconds, so the hint
    // has not moved. Twelve more pass the mark, and it moves while the step stays 2.
    run<HumTut3>({
        {Do::Seat, 0, 1, "hummusTut11", Vec2{0, 0}},
        {Do::Tap, 0, 2, "hummusTut3", Vec2{-13, 0.5f}},
        {Do::Wait, 2.9f, 2, "hummusTut3", Vec2{-13, 0.5f}},
        {Do::Wait, 0.2f, 2, "hummusTut3", Vec2{-1, 2}},  // three seconds after the tap
        {Do::Recipe, 16, 2, "hummusTut3"},
        {Do::Tap, 0, 2, "hummusTut3"},
        {Do::Recipe, 19, 3, "hummusTut16", Vec2{-8, 2}},
        {Do::Delivered, 0, 4, "hummusTut17", Vec2{-8, 2}},
        {Do::Tap, 0, -1},
    });
}

TEST_F(HumTutorialTest, HumTutLev8) {
    build<HumTutLev8>(&HumTutLev8::changeSteps);
    // Step 2 never shows: recipe 4 leads from 1 to 3. Its hint holds for two seconds, still there
    // after 1 + 114 frames and moved aside, with step 4, after 12 more.
    run<HumTutLev8>({
        {Do::Seat, 0, 1, "hummusTut11"},
        {Do::Tap, 0, 1, "TutHumSalad1", Vec2{2.5f, 2}},  // the step stays 1
        {Do::Recipe, 4, 3, "TutHumSalad2", Vec2{6, 3}},
        {Do::Wait, 1.9f, 3, "TutHumSalad2", Vec2{6, 3}},
        {Do::Wait, 0.2f, 4, "TutHumSalad2", Vec2{2.5f, 2}},
        {Do::Tap, 0, 4, "TutHumSalad2"},
        {Do::Recipe, 5, 5, "hummusTut16", Vec2{-8, 2}},
        {Do::Tap, 0, -1},
    });
}

TEST_F(HumTutorialTest, HumTutLev8JumpsToTheSaladWhenTheSandwichComesBeforeTheTap) {
    build<HumTutLev8>(&HumTutLev8::changeSteps);
    // The tap that would have shown TutHumSalad1 comes too late here and must not take the
    // tutorial back.
    run<HumTutLev8>({
        {Do::Seat, 0, 1, "hummusTut11"},
        {Do::Recipe, 4, 3, "TutHumSalad2", Vec2{6, 3}},
        {Do::Tap, 0, 3, "TutHumSalad2", Vec2{6, 3}},
    });
}

TEST_F(HumTutorialTest, HumTutLev12) {
    build<HumTutLev12>(&HumTutLev12::changeSteps);
    // Unlike in HumTutLev8, recipe 4 does not move step 1 on; the tap does.
    run<HumTutLev12>({
        {Do::Seat, 0, 1, "hummusTut11"},
        {Do::Recipe, 4, 1, "hummusTut11"},
        {Do::Tap, 0, 2, "TutHumHot1", Vec2{2.5f, 2}},
        {Do::Recipe, 5, 3, "TutHumHot2", Vec2{5, 5}},
        {Do::Wait, 2.1f, 4, "TutHumHot2", Vec2{2.5f, 2}},
        {Do::Recipe, 6, 5, "hummusTut16", Vec2{-8, 2}},
        {Do::Tap, 0, -1},
    });
}

// Recipe 5 counts only at step 2: made before the tap, it shows the hot sauce right after the
// tap. A step-aside that comes due after the last step began is put back the next frame.
TEST_F(HumTutorialTest, HumTutLev12EarlySandwichAndLateStepAside) {
    build<HumTutLev12>(&HumTutLev12::changeSteps);
    // Recipe 6 arrives at step 3, before the two seconds are up, and skips step 4. The long wait
    // then runs past the moment the step-aside is due. Rows are checked after their last frame, so
    // a hint displaced for a single frame in between goes unnoticed.
    run<HumTutLev12>({
        {Do::Seat, 0, 1, "hummusTut11"},
        {Do::Recipe, 5, 1, "hummusTut11"},
        {Do::Tap, 0, 3, "TutHumHot2", Vec2{5, 5}},
        {Do::Recipe, 6, 5, "hummusTut16", Vec2{-8, 2}},
        {Do::Wait, 2.1f, 5, "hummusTut16", Vec2{-8, 2}},
    });
}

TEST_F(HumTutorialTest, HumTutLev18) {
    build<HumTutLev18>(&HumTutLev18::changeSteps);
    // Recipe 9 is a sandwich on the way and changes nothing; recipe 12 is the one that counts.
    run<HumTutLev18>({
        {Do::Seat, 0, 1, "TutHumCon1", Vec2{0, 0}},
        {Do::Tap, 0, 2, "TutHumCon2", Vec2{-4.75f, 1.75f}},
        {Do::Tap, 0, 2, "TutHumCon2"},  // no tap action at step 2
        {Do::Recipe, 9, 2, "TutHumCon2"},
        {Do::Recipe, 12, 3, "TutHumCon3", Vec2{-8, 2}},
        {Do::Tap, 0, -1},
    });
}

// A hint whose words no longer fit what happened goes: "tap the bread pile" once there is a
// bread, "tap the cash" once cash has been picked up, "serve it" once the dish is gone.
TEST_F(HumTutorialTest, HumTut1HintsThatHaveBeenFollowedGo) {
    build<HumTut1>(&HumTut1::changeSteps);
    run<HumTut1>({
        {Do::Wait, 4, 0, ""},  // the customer has not sat down: its bubble is not there yet
        {Do::Seat, 0, 0, ""},
        {Do::Wait, 0.3f, 1, "hummusTut11"},
        {Do::Cash, 0, 1, "hummusTut11"},  // someone else's cash: not the cash hint's
        {Do::Tap, 0, 2, "hummusTut12"},
        {Do::Recipe, 0, 3, "hummusTut13", Vec2{2.5f, 2}},
        {Do::Recipe, 4, 5, "hummusTut16"},
        {Do::Delivered, 0, 5, "hummusTut17"},
        {Do::Wait, 1, 5, "hummusTut17"},
        {Do::Cash, 0, -1},
    });
}

TEST_F(HumTutorialTest, TheTeaHintGoesOnOnceThePotBrews) {
    build<HumTut2>(&HumTut2::DeliverTheTea);
    // A pot the test sets brewing by hand: its object stays inactive, so the pot is never
    // created (it would need a whole stove).
    engine::SceneObject& potObject = world.createObject("TeaPot1");
    potObject.setActive(false);
    auto* pot = potObject.addComponent<TeaPot>();
    world.findAny("HumTut2")->getComponent<HumTut2>()->pot = pot;
    run<HumTut2>({{Do::Seat, 0, 1, "hummusTut21"}, {Do::Wait, 1, 1, "hummusTut21"}});
    pot->isCooking = true;
    run<HumTut2>({{Do::Wait, 0.02f, 2, "hummusTut23"}});
}

TEST_F(HumTutorialTest, TheTeaAndFoolCashHintsGoOnceCashIsPickedUp) {
    build<HumTut2>(&HumTut2::DeliverTheTea);
    run<HumTut2>({{Do::Seat, 0, 1, "hummusTut21"}, {Do::Delivered, 0, 3, "hummusTut17"}, {Do::Cash, 0, -1}});
    build<HumTut3>(&HumTut3::changeSteps);
    run<HumTut3>({{Do::Seat, 0, 1, "hummusTut11"}, {Do::Delivered, 0, 4, "hummusTut17"}, {Do::Cash, 0, -1}});
}

TEST_F(HumTutorialTest, TheServingHintGoesOnceTheDishIsGone) {
    build<HumTutLev8>(&HumTutLev8::changeSteps);
    run<HumTutLev8>({{Do::Seat, 0, 1, "hummusTut11"}, {Do::Recipe, 5, 5, "hummusTut16"}, {Do::Gone, 0, -1}});
    build<HumTutLev12>(&HumTutLev12::changeSteps);
    run<HumTutLev12>({{Do::Seat, 0, 1, "hummusTut11"}, {Do::Recipe, 6, 5, "hummusTut16"}, {Do::Gone, 0, -1}});
    build<HumTutLev18>(&HumTutLev18::changeSteps);
    run<HumTutLev18>({{Do::Seat, 0, 1, "TutHumCon1"}, {Do::Recipe, 12, 3, "TutHumCon3"}, {Do::Gone, 0, -1}});
}

// Until its first hint shows, a tutorial's image is see-through and lets taps pass.
TEST_F(HumTutorialTest, AHiddenHintTakesNoTaps) {
    build<HumTut1>(&HumTut1::changeSteps);
    cust->isSeated = true;
    frames(1);
    auto* button = image->object().getComponent<engine::Button>();
    EXPECT_FALSE(button->enabled);
    frames(240);
    EXPECT_TRUE(button->enabled);
}

}  // namespace
