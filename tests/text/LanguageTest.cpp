// The language choice: the panel on first launch and after, exact name matching of the
// translated images, and images that turn with every new choice while they are shown.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/WorldMap.h"
#include "tests/support/TestWorld.h"
#include "text/ChangeLang.h"
#include "text/TranslateImages.h"

namespace {

using engine::SceneObject;

class LanguageTest : public fktest::WorldTest {
protected:
    void map() {
        scene(scenes::buildWorldMap);
        frames(1);
    }
    bool panelShown() { return world.findAny("settingsPanel")->activeSelf(); }
    void click(const char* name) { ASSERT_TRUE(world.click(*world.find(name))) << name; }

    // Images named `name` with each component, made after `language` was stored.
    template <class T>
    std::string translated(const std::string& name, const char* language) {
        if (language) prefs.setString("Language", language);
        else prefs.deleteAll();
        scene([&](engine::World& w) {
            auto& o = w.createObject(name);
            o.addComponent<engine::Image>("Scene/Own", engine::Vec2{1, 1});
            o.addComponent<T>();
        });
        frames(1);
        return world.findAny(name)->getComponent<engine::Image>()->sprite;
    }
};

TEST_F(LanguageTest, ThePanelGreetsANewPlayerUntilALanguageIsChosen) {
    map();
    EXPECT_TRUE(panelShown());
    click("SetEnglishLanguage");
    EXPECT_EQ(prefs.getString("Language"), "English");
    EXPECT_TRUE(panelShown());  // choosing does not close it
    click("SetArabicLanguage");
    EXPECT_EQ(prefs.getString("Language"), "Arabic");
    click("CloseLangWin");
    EXPECT_FALSE(panelShown());

    map();  // the next load: a language exists, the panel stays shut
    EXPECT_FALSE(panelShown());
    // The settings object opens the settings menu, and the language panel is one row of it.
    world.pointerDown(world.find("openSettings")->position());
    frames(1);
    world.pointerUp();
    frames(1);
    EXPECT_FALSE(panelShown());
    click("LanguageButton");
    EXPECT_TRUE(panelShown());
}

TEST_F(LanguageTest, AnyStoredLanguageEvenAnEmptyOneCountsAsChosen) {
    prefs.setString("Language", "");
    map();
    EXPECT_FALSE(panelShown());
}

TEST_F(LanguageTest, TranslatedImagesByExactNameAndLanguage) {
    struct Case {
        const char* name;
        const char* language;  // null: never chosen
        const char* sprite;
    } cases[] = {
        {"Retry", nullptr, "GUI/MenuRetry"},
        {"Retry", "Arabic", "GUI/MenuRetry"},
        {"Retry", "english", "GUI/MenuRetry"},
        {"Retry", "English", "GUI/EnMenuRetry"},
        {"Panel", "English", "GUI/EnPauseMenu"},
        {"Resume", "", "GUI/MenuResume"},
        {"BackToWorld", "English", "GUI/EnWorldMap"},
        {"LvlUpgraded", "English", "GUI/EnLvlUp"},
        {"Image (1)", "Arabic", "GUI/GoalA"},
        {"Retry ", "English", "Scene/Own"},
        {"retry", "English", "Scene/Own"},
        {"GText", "English", "Scene/Own"},  // a shop label is not a level image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\" in " + (c.language ? c.language : "(none)"));
        EXPECT_EQ(translated<TranslateImages>(c.name, c.language), c.sprite);
    }
    EXPECT_EQ(translated<ChangeLang>("GText", "English"), "IAP/EnGoldWord");
    EXPECT_EQ(translated<ChangeLang>("FreeDiamond", "Arabic"), "IAP/FreeDiamond");
    EXPECT_EQ(translated<ChangeLang>("DText", nullptr), "IAP/DiamondsWord");
    EXPECT_EQ(translated<ChangeLang>("Retry", "English"), "Scene/Own");
}

TEST_F(LanguageTest, AnImageOnScreenFollowsEveryNewChoice) {
    EXPECT_EQ(translated<TranslateImages>("Retry", "Arabic"), "GUI/MenuRetry");
    const auto sprite = [&] { return world.find("Retry")->getComponent<engine::Image>()->sprite; };
    struct Step {
        const char* stored;  // null: the key erased
        const char* sprite;
    } steps[] = {
        {"English", "GUI/EnMenuRetry"}, {"Arabic", "GUI/MenuRetry"}, {"English", "GUI/EnMenuRetry"},
        {nullptr, "GUI/MenuRetry"},     {"english", "GUI/MenuRetry"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stored ? s.stored : "(erased)");
        if (s.stored) prefs.setString("Language", s.stored);
        else prefs.deleteAll();
        frames(1);
        EXPECT_EQ(sprite(), s.sprite);
        EXPECT_EQ(world.find("Retry")->getComponent<TranslateImages>()->language, s.stored ? s.stored : "");
    }

    // The map's shop words turn in the frame the language button is pressed.
    prefs.deleteAll();
    map();
    click("SetEnglishLanguage");
    EXPECT_EQ(world.find("GText")->getComponent<engine::Image>()->sprite, "IAP/GoldWord");  // before its update
    frames(1);
    EXPECT_EQ(world.find("GText")->getComponent<engine::Image>()->sprite, "IAP/EnGoldWord");
    EXPECT_EQ(world.find("FreeCoins")->getComponent<engine::Image>()->sprite, "IAP/EnFreeCoins");
}

}  // namespace

namespace {

// The chosen language's button is marked from the frame it is pressed, and on the next visit.
TEST_F(LanguageTest, TheChosenLanguageIsMarkedAtOnce) {
    map();
    auto marks = [&] {
        return std::pair{world.findAny("ArabicMark")->activeInHierarchy(),
                         world.findAny("EnglishMark")->activeInHierarchy()};
    };
    EXPECT_EQ(marks(), std::pair(false, false));
    ASSERT_TRUE(world.click(*world.find("SetEnglishLanguage")));
    EXPECT_EQ(marks(), std::pair(false, true));
    ASSERT_TRUE(world.click(*world.find("SetArabicLanguage")));
    EXPECT_EQ(marks(), std::pair(true, false));
    map();
    world.findAny("settingsPanel")->setActive(true);
    frames(1);
    EXPECT_EQ(marks(), std::pair(true, false));
}

}  // namespace

namespace {

// The settings' words turn with a choice made while they are open, and a row without a switch
// keeps its words off the icon, at the reading end's side in either language.
TEST_F(LanguageTest, TheSettingsWordsFollowAChoiceMadeOverThem) {
    prefs.setString("Language", "English");
    prefs.setInt("WorldTut1", 1);
    map();
    world.findAny("SettingsMenu")->setActive(true);
    frames(1);
    auto words = [&](const char* row) { return world.findAny(row)->child(0); };
    struct Case {
        const char* language;
        const char* title;
        float languageRowX;  // its words' place on the row
    } cases[] = {{"English", "Settings", 0.5f}, {"Arabic", nullptr, -0.5f}, {"English", "Settings", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        click("LanguageButton");
        click(std::string(c.language) == "English" ? "SetEnglishLanguage" : "SetArabicLanguage");
        frames(1);
        const std::string title = world.findAny("SettingsTitle")->getComponent<engine::Text>()->text();
        if (c.title) EXPECT_EQ(title, c.title);
        else EXPECT_NE(title.find("\xEF\xBA"), std::string::npos) << "joined Arabic letters: " << title;
        EXPECT_FLOAT_EQ(words("LanguageButton")->localPosition().x, c.languageRowX);
        EXPECT_FLOAT_EQ(words("SoundToggle")->localPosition().x, 0.0f) << "between the icon and the switch";
        click("CloseLangWin");
    }
}

}  // namespace
