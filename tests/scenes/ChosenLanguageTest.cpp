// Every word and picture on screen is in the chosen language, in the frame after the choice and
// in every screen reached after it. Each row of the table is a walk a player can make: the
// language switched from the other one on the map's settings (or written while a window is
// open, or picked on a new save's first panel), then screens, windows and panels opened. After
// the walk every shown picture that exists in both languages must be the chosen one, and no
// label may carry the other language's letters.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "scenes/Scenes.h"
#include "tests/support/TestWorld.h"

namespace {

// The pictures drawn in both languages, by their Arabic and their English paths.
struct LocalizedPictures {
    std::set<std::string> arabic, english;
};

LocalizedPictures localizedPictures() {
    std::set<std::string> all;
    std::ifstream in(engine::assetFile("manifest.txt"));
    std::string kind, path;
    while (in >> kind >> path)
        if (kind == "sprite") all.insert(path);
    LocalizedPictures out;
    for (const std::string& p : all)
        if (std::string en = engine::englishVariant(p); all.count(en)) {
            out.arabic.insert(p);
            out.english.insert(en);
        }
    return out;
}

// Arabic letters, in their logical or presentation forms.
bool hasArabic(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if ((c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
            return true;
        i += n;
    }
    return false;
}

bool hasLatinLetters(std::string_view text) {
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

class ChosenLanguage : public fktest::WorldTest {
protected:
    void SetUp() override {
        registerGameScenes(world, nullptr);
        pictures = localizedPictures();
        ASSERT_GT(pictures.arabic.size(), 20u) << "no assets manifest at " << engine::assetFile("manifest.txt");
    }

    void tapObject(const std::string& name) {
        engine::SceneObject* o = world.find(name);
        ASSERT_NE(o, nullptr) << name;
        tap(o->position());
    }
    void clickObject(const std::string& name) {
        engine::SceneObject* o = world.find(name);
        ASSERT_NE(o, nullptr) << name << " is not on screen";
        std::string why;
        ASSERT_TRUE(world.click(*o, &why)) << name << ": " << why;
        frames(1);
    }

    // One step of a walk: "switch" (the settings' language row, then the language's button),
    // "choose" (the button of the language panel already open; "choose other" the other
    // language's), "store" (the choice written
    // while the screen stays as it is), "load SCENE", "tap OBJECT", "click BUTTON",
    // "wait SECONDS", "set KEY VALUE" (an int in the store), "unsaved" (the store stops saving),
    // "shown OBJECT" (checks that the walk reached it).
    void run(const std::string& step, const std::string& language) {
        std::istringstream in(step);
        std::string verb, arg;
        in >> verb >> arg;
        if (verb == "switch") {
            tapObject("openSettings");
            clickObject("LanguageButton");
            clickObject(language == "English" ? "SetEnglishLanguage" : "SetArabicLanguage");
        } else if (verb == "choose") {
            const bool english = (language == "English") == (arg != "other");
            clickObject(english ? "SetEnglishLanguage" : "SetArabicLanguage");
        } else if (verb == "store") {
            prefs.setString("Language", language);
            frames(1);
        } else if (verb == "load") {
            ASSERT_TRUE(world.loadScene(std::string_view(arg))) << arg;
            frames(2);
        } else if (verb == "tap") {
            tapObject(arg);
        } else if (verb == "click") {
            clickObject(arg);
        } else if (verb == "wait") {
            seconds(std::stof(arg));
        } else if (verb == "unsaved") {
            prefs.saving = false;
            frames(1);
        } else if (verb == "shown") {
            const engine::SceneObject* o = world.findAny(arg);
            ASSERT_TRUE(o && o->activeInHierarchy()) << arg << " is not shown";
        } else if (verb == "set") {
            int value = 0;
            in >> value;
            prefs.setInt(arg, value);
            frames(1);
        } else {
            FAIL() << "unknown step " << step;
        }
    }

    // The language panel asks in both languages and names each in its own script.
    static bool onLanguagePanel(const engine::SceneObject& o) {
        for (const engine::SceneObject* p = &o; p; p = p->parent())
            if (p->name == "LanguagePanel") return true;
        return false;
    }
    // What is shown in the other language than `language`: one line an object.
    std::vector<std::string> mixed(const std::string& language) const {
        const bool english = language == "English";
        const std::set<std::string>& wrong = english ? pictures.arabic : pictures.english;
        std::vector<std::string> out;
        world.forEachObject([&](const engine::SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            auto picture = [&](const std::string& path) {
                if (wrong.count(path)) out.push_back(o.name + " shows " + path);
            };
            if (auto* i = o.getComponent<engine::Image>(); i && i->color.a > 0.0f) picture(i->sprite);
            if (auto* s = o.getComponent<engine::SpriteRenderer>()) picture(s->sprite);
            if (auto* t = o.getComponent<engine::Text>(); t && !onLanguagePanel(o)) {
                const bool other = english ? hasArabic(t->text()) : hasLatinLetters(t->text());
                if (other) out.push_back(o.name + " reads \"" + t->text() + "\"");
            }
        });
        return out;
    }

    LocalizedPictures pictures;
};

struct Walk {
    const char* what;
    bool newSave;  // a new player's first launch; else the other language is stored, the map's
                   // tutorial seen, and the walk starts on the map
    std::vector<const char*> steps;
};

const Walk kWalks[] = {
    {"first launch: the map in the frame after the choice", true, {"choose", "shown WorldTut1"}},
    {"first launch: the map once the panel is closed", true, {"choose", "click CloseLangWin"}},
    {"first launch: the tutorial's second card", true,
     {"choose", "click CloseLangWin", "click WorldTut1", "shown WorldTut1"}},
    {"first launch: a second choice under the tutorial's card", true,
     {"choose", "click SetArabicLanguage", "click SetEnglishLanguage", "click SetArabicLanguage",
      "click SetEnglishLanguage", "choose"}},
    {"the settings with the language panel over them", false, {"switch"}},
    {"the settings after the language panel is closed", false, {"switch", "click CloseLangWin"}},
    {"the reset question", false, {"switch", "click CloseLangWin", "click ResetProgress"}},
    {"the map after the settings are closed", false, {"switch", "click CloseLangWin", "click CloseSettings"}},
    {"the hummus window, opened before and after", false,
     {"tap FalafelRest", "click FalafelRestClose", "switch", "click CloseLangWin", "click CloseSettings",
      "tap FalafelRest"}},
    {"the locked grill window, opened before and after", false,
     {"tap MashawiRest", "click MashawiRestClose", "switch", "click CloseLangWin", "click CloseSettings",
      "tap MashawiRest"}},
    {"the open grill window", false,
     {"set MashawiRestUnlocked 0", "switch", "click CloseLangWin", "click CloseSettings", "tap MashawiRest"}},
    {"the gold shop", false, {"switch", "click CloseLangWin", "click CloseSettings", "click OpenCoinsShop"}},
    {"the diamond shop", false, {"switch", "click CloseLangWin", "click CloseSettings", "click OpenDiamondsShop"}},
    {"a free-gold video after the choice", false,
     {"switch", "click CloseLangWin", "click CloseSettings", "click FreeCoins", "wait 2", "shown AdVideo"}},
    {"a free-gold video played out", false,
     {"switch", "click CloseLangWin", "click CloseSettings", "click FreeCoins", "wait 9", "shown AdVideoDone"}},
    {"the purchase dialog after the choice", false,
     {"switch", "click CloseLangWin", "click CloseSettings", "click OpenCoinsShop", "wait 1",
      "click Buy5KGold", "wait 0.5", "shown PurchaseDialog"}},
    {"a window open while the choice is written", false, {"tap FalafelRest", "store"}},
    {"a shop open while the choice is written", false, {"click OpenDiamondsShop", "store"}},
    {"the tutorial's card while the choice is written", true,
     {"choose other", "click CloseLangWin", "click WorldTut1", "store"}},
    {"the tutorial's first card when the choice changes under it", true,
     {"choose other", "choose"}},
    {"the notice that the progress cannot be saved", false, {"unsaved", "switch", "shown SaveWarningText"}},
    {"the notice on a screen reached after the choice", false,
     {"switch", "load HummusMenu", "unsaved", "shown SaveWarningText"}},
    {"the hummus level list", false, {"switch", "load HummusMenu"}},
    {"the hummus upgrades", false, {"switch", "load HummusMenu", "click ShowUpgrades"}},
    {"the hummus dining-room upgrades", false,
     {"switch", "load HummusMenu", "click ShowUpgrades", "click RestTab"}},
    {"the grill level list", false, {"switch", "load GrillMenu"}},
    {"the grill upgrades", false, {"switch", "load GrillMenu", "click ShowUpgrades", "click RestTab"}},
    {"the first hummus level with its tutorial", false, {"switch", "load HummusRestLevel1"}},
    {"a hummus level's pause", false, {"switch", "load HummusRestLevel12", "click PauseButton", "shown Panel"}},
    // The level waits while its first hints show: they are tapped on.
    {"a hummus level's results", false,
     {"switch", "load HummusRestLevel1", "wait 6", "click HumTut1", "click HumTut1", "wait 92", "shown FinishMenuButton"}},
    {"the first grill level", false, {"switch", "load MashawiRestLevel1"}},
    {"a grill level's pause", false, {"switch", "load MashawiRestLevel1", "click PauseButton", "shown Panel"}},
    {"a grill level's results", false, {"switch", "load MashawiRestLevel2", "wait 130", "shown FinishMenuButton"}},
    {"back on the map after a level", false, {"switch", "load HummusRestLevel1", "click PauseButton",
                                              "click BackToWorld", "wait 0.1"}},
};

TEST_F(ChosenLanguage, EveryScreenShowsOnlyTheChosenLanguageAfterASwitch) {
    for (const Walk& walk : kWalks) {
        for (const std::string language : {"English", "Arabic"}) {
            SCOPED_TRACE(std::string(walk.what) + ", to " + language);
            prefs.deleteAll();
            prefs.saving = true;
            if (!walk.newSave) {
                prefs.setString("Language", language == "English" ? "Arabic" : "English");
                prefs.setInt("WorldTut1", 1);
            }
            world.loadScene(0);
            frames(2);
            for (const char* step : walk.steps) {
                ASSERT_NO_FATAL_FAILURE(run(step, language)) << step;
            }
            std::string lines;
            for (const std::string& line : mixed(language)) lines += "\n  " + line;
            EXPECT_TRUE(lines.empty()) << walk.what << ", to " << language << ":" << lines;
        }
    }
}

}  // namespace
