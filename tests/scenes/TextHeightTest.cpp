// Every word and number on every screen reads on a phone: at 960x540 (a phone's share of a
// 1920x1080 screen) the drawn glyphs of each label shown stand at least 12 pixels tall. Each
// label is measured on the pixels it changes: the screen drawn with it and without it. A button's
// caption or words, a settings row's words and a panel's title also stay inside their picture,
// the upgrade side picture's words inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/MemoryPrefStore.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/TtfTextService.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "results/ClockCode.h"
#include "results/MoneyCollected.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kWidth = 960, kHeight = 540;
constexpr int kLeast = 12;

// What is done on a screen before it is measured, in order, a frame or more each.
struct Step {
    enum Kind { Click, Tap, Wait, Win, TimeUp } kind;
    const char* name = nullptr;  // the button clicked or the object tapped
    float seconds = 0.0f;        // Wait: played for this long
};
Step click(const char* name) { return {Step::Click, name}; }
Step tap(const char* name) { return {Step::Tap, name}; }
Step wait(float seconds) { return {Step::Wait, nullptr, seconds}; }
// The level's goal is met: every star is won by the time it ends.
const Step kWin{Step::Win};
// The level's clock runs out in its next frame.
const Step kTimeUp{Step::TimeUp};

struct Screen {
    const char* name;
    int scene;
    std::vector<Step> steps = {};
    std::vector<std::pair<const char*, int>> prefs = {};  // saved before it loads
    bool levelUp = false;  // the player is a few points short of a new level
    // A question over the screen: only its own labels are read (what it half covers is not).
    const char* only = nullptr;
};

// Enough gold and diamonds to buy the grill.
const std::vector<std::pair<const char*, int>> kRich{{"TotalGameMoney", 30000}, {"TotalDiamonds", 15}};

const Screen kScreens[] = {
    {"map", 0},
    {"map, hummus window", 0, {tap("FalafelRest")}},
    {"map, grill window", 0, {tap("MashawiRest")}},
    {"map, grill purchase asked", 0, {tap("MashawiRest"), click("buyRestaurants")}, kRich},
    {"map, gold shop", 0, {click("OpenCoinsShop")}},
    {"map, diamond shop", 0, {click("OpenDiamondsShop")}},
    {"map, a pack asked", 0, {click("OpenCoinsShop"), click("Buy5KGold")}, {}, false, "PurchaseDialog"},
    {"map, a rewarded video", 0, {click("OpenCoinsShop"), click("FreeCoins"), wait(1.5f)}},
    {"map, settings", 0, {tap("openSettings")}},
    {"map, language panel", 0, {tap("openSettings"), click("LanguageButton")}, {}, false, "settingsPanel"},
    {"map, reset asked", 0, {tap("openSettings"), click("ResetProgress")}, {}, false, "ResetConfirm"},
    {"hummus levels", 1},
    {"hummus kitchen upgrades", 1, {click("ShowUpgrades")}},
    {"hummus restaurant upgrades", 1, {click("ShowUpgrades"), click("RestTab")}},
    // The side picture's words of a selected upgrade: every kind of what an upgrade changes,
    // the longest titles, new and fully bought.
    {"hummus upgrades, fryer selected", 1, {click("ShowUpgrades"), click("FalafelPlace")}},
    {"hummus upgrades, tea stove selected", 1, {click("ShowUpgrades"), click("TeaCups")}, {{"TeaCups", 3}}},
    {"hummus upgrades, bread places selected", 1, {click("ShowUpgrades"), click("RegSlots")}},
    {"hummus upgrades, hummus price selected", 1, {click("ShowUpgrades"), click("HummusPrice")}},
    {"hummus upgrades, speakers selected", 1, {click("ShowUpgrades"), click("RestTab"), click("HummusSpeakers")}, {{"HummusSpeakers", 2}}},
    {"hummus upgrades, TV selected", 1, {click("ShowUpgrades"), click("RestTab"), click("HummusTV")}},
    {"hummus upgrades, lights selected", 1, {click("ShowUpgrades"), click("RestTab"), click("HummusLights")}},
    {"grill levels", 42},
    {"grill upgrades, meat grill selected", 42, {click("ShowUpgrades"), click("MangalMLevel")}},
    {"grill upgrades, plate places selected", 42, {click("ShowUpgrades"), click("PlateLevel")}, {{"PlateLevel", 3}}},
    {"grill kitchen upgrades", 42, {click("ShowUpgrades")}},
    {"grill restaurant upgrades", 42, {click("ShowUpgrades"), click("RestTab")}},
    {"hummus level 1", 2, {wait(4.0f)}},
    {"hummus level 20", 21, {wait(4.0f)}},
    {"grill level 1", 43, {wait(4.0f)}},
    {"pause", 2, {wait(4.0f), click("PauseButton")}},
    // The results once their numbers have counted up and the level-up card has come in.
    {"hummus results, won", 3, {wait(1.0f), kWin, kTimeUp, wait(4.0f)}},
    {"hummus results, lost, with a level-up", 3, {wait(1.0f), kTimeUp, wait(4.0f)}, {}, true},
    {"grill results, won", 44, {wait(1.0f), kWin, kTimeUp, wait(4.0f)}, {}, true},
    {"grill results, lost", 44, {wait(1.0f), kTimeUp, wait(4.0f)}},
    // Its buttons come in after the stars have landed.
    {"hummus results, its buttons", 3, {wait(1.0f), kWin, kTimeUp, wait(6.0f)}},
    {"grill results, its buttons", 44, {wait(1.0f), kTimeUp, wait(6.0f)}},
    {"level-up panel closed", 3, {wait(1.0f), kTimeUp, wait(4.0f), click("CloseLvlUp")}, {}, true},
};

class TextHeight : public ::testing::Test {
protected:
    engine::MemoryPrefStore prefs;
    engine::TtfTextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};
    engine::Canvas canvas{kWidth, kHeight};
    engine::Renderer renderer{canvas.renderer(), text};

    std::vector<engine::Canvas::Rgba> grab() {
        renderer.draw(world);
        std::vector<engine::Canvas::Rgba> px(static_cast<size_t>(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) px[static_cast<size_t>(y * kWidth + x)] = canvas.pixel(x, y);
        return px;
    }
    static bool within(const engine::SceneObject& o, std::string_view root) {
        for (const engine::SceneObject* p = &o; p; p = p->parent())
            if (p->name == root) return true;
        return false;
    }
    void play(const Step& step) {
        switch (step.kind) {
            case Step::Click: {
                engine::SceneObject* o = world.findAny(step.name);
                ASSERT_NE(o, nullptr) << step.name;
                EXPECT_TRUE(world.click(*o)) << step.name;
                break;
            }
            case Step::Tap: {
                engine::SceneObject* o = world.findAny(step.name);
                ASSERT_NE(o, nullptr) << step.name;
                world.pointerDown(o->position());
                world.frame(1.0f / 60.0f);
                world.pointerUp();
                break;
            }
            case Step::Wait:
                for (int i = 0; i < static_cast<int>(step.seconds * 60.0f); ++i) world.frame(1.0f / 60.0f);
                break;
            case Step::Win: MoneyCollected::Money = 1.0e6f; break;
            case Step::TimeUp:
                world.forEachObject([](engine::SceneObject& o) {
                    if (auto* clock = o.getComponent<ClockCode>()) clock->time = 0.0f;
                });
                break;
        }
        world.frame(1.0f / 60.0f);
    }
    // What the label changes on the screen: the tallest band of changed rows, in pixels (0 when
    // it shows nowhere), and the box around every changed pixel.
    struct Drawn {
        int height = 0;
        int left = kWidth, right = -1, top = kHeight, bottom = -1;
    };
    Drawn drawn(engine::Text& label, const std::vector<engine::Canvas::Rgba>& with) {
        label.enabled = false;
        const auto without = grab();
        label.enabled = true;
        Drawn d;
        int run = 0;
        for (int y = 0; y < kHeight; ++y) {
            bool changed = false;
            for (int x = 0; x < kWidth; ++x) {
                if (with[static_cast<size_t>(y * kWidth + x)] == without[static_cast<size_t>(y * kWidth + x)]) continue;
                changed = true;
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x);
            }
            run = changed ? run + 1 : 0;
            d.height = std::max(d.height, run);
            if (changed) d.top = std::min(d.top, y), d.bottom = y;
        }
        return d;
    }
    // The labels that stand on a picture of their own (a button, a row, a card) and stay inside it.
    static bool keptInside(std::string_view name) {
        for (std::string_view n : {"Caption", "Words", "Note", "SettingsTitle", "ResetTitle", "LanguageTitle"})
            if (name == n) return true;
        return false;
    }
    // An upgrade's caption stays inside its button: the picture's box on the screen, in pixels.
    static void expectInside(const Drawn& d, const engine::SceneObject& button) {
        const auto* image = button.getComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        constexpr float kPixelsPerUnit = kHeight / 20.0f;
        const engine::Vec2 at = button.position();
        const float left = (at.x - image->size.x / 2) * kPixelsPerUnit + kWidth / 2.0f;
        const float top = kHeight / 2.0f - (at.y + image->size.y / 2) * kPixelsPerUnit;
        EXPECT_GE(d.left, left) << button.name;
        EXPECT_LE(d.right, left + image->size.x * kPixelsPerUnit) << button.name;
        EXPECT_GE(d.top, top) << button.name;
        EXPECT_LE(d.bottom, top + image->size.y * kPixelsPerUnit) << button.name;
    }
};

TEST_F(TextHeight, EveryLabelOnEveryScreenIsAtLeastTwelvePixelsTallAtPhoneSize) {
    registerGameScenes(world, nullptr);
    for (const char* language : {"English", "Arabic"}) {
        for (const Screen& s : kScreens) {
            SCOPED_TRACE(std::string(s.name) + " in " + language);
            prefs.deleteAll();
            prefs.setString("Language", language);
            prefs.setInt("WorldTut1", 1);
            // A new player: the lock badges and the stations that open later show.
            prefs.setInt("MashawiRestUnlocked", 5);
            for (const auto& [key, value] : s.prefs) prefs.setInt(key, value);
            if (s.levelUp) {
                prefs.setFloat("UserLevel", 1.0f);
                prefs.setFloat("XPPoints", 60.0f);
            }
            world.loadScene(s.scene);
            world.frame(1.0f / 60.0f);
            for (const Step& step : s.steps) play(step);
            world.frame(1.0f / 60.0f);
            std::vector<engine::Text*> labels;
            world.forEachObject([&](engine::SceneObject& o) {
                auto* t = o.getComponent<engine::Text>();
                if (s.only && !within(o, s.only)) return;
                if (t && t->enabled && o.activeInHierarchy() &&
                    t->text().find_first_not_of(" \n") != std::string::npos && t->color.a > 0.0f)
                    labels.push_back(t);
            });
            grab();  // the first drawing of a scene decodes its pictures
            const auto with = grab();
            ASSERT_EQ(grab(), with) << "a steady screen draws the same twice";
            int measured = 0;
            for (engine::Text* t : labels) {
                const Drawn d = drawn(*t, with);
                if (d.height == 0) continue;  // covered: not seen
                ++measured;
                if (getenv("FK_SHOW_HEIGHTS")) printf("%s | %s: %d\n", s.name, t->object().name.c_str(), d.height);
                EXPECT_GE(d.height, kLeast) << t->object().name << " \"" << t->text() << "\"";
                const std::string& name = t->object().name;
                if (keptInside(name)) expectInside(d, *t->object().parent());
                // The side picture's words stay on its card (their group's parent).
                if (name == "SideTitle" || name == "SideEffect" || name == "SideFrom" || name == "SideTo" ||
                    name == "SideGold" || name == "SideDiamonds")
                    expectInside(d, *t->object().parent()->parent());
                if (name == "SideMax") expectInside(d, *t->object().parent());
            }
            EXPECT_GT(measured, 0) << "labels seen on the screen";
        }
    }
}

}  // namespace
