// Every live label authored in Arabic, on the map and in both restaurant menus: in Arabic it
// shows presentation forms only (joined letters, no logical-order letters left for a renderer
// that cannot join them, no lam-alef fillers); in English the labels with a caption show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusMenu.h"
#include "scenes/WorldMap.h"
#include "tests/support/TestWorld.h"
#include "text/TextFixer.h"

namespace {

// Code points of a UTF-8 string (the texts here are well formed).
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const int n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t cp = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

class ArabicLabelsTest : public fktest::WorldTest {
protected:
    // The fixed labels of the scene `build` makes, with every object made active once so that
    // each label is created (the windows and pages open); those the scene hides again (a
    // locked restaurant's enter button, the other tab's buy button) are left out.
    template <class F>
    std::vector<const engine::Text*> labels(F build) {
        scene(build);
        std::vector<engine::SceneObject*> all;
        world.forEachObject([&](engine::SceneObject& o) { all.push_back(&o); });
        for (engine::SceneObject* o : all) o->setActive(true);
        frames(1);
        std::vector<const engine::Text*> out;
        world.forEachObject([&](engine::SceneObject& o) {
            if (o.getComponent<TextFixer>() && o.activeInHierarchy())
                out.push_back(o.getComponent<engine::Text>());
        });
        return out;
    }
};

TEST_F(ArabicLabelsTest, ArabicLabelsAreShapedAndEnglishOnesShowTheirCaptions) {
    struct Scene {
        const char* name;
        void (*build)(engine::World&);
        std::vector<std::string> names;
    } scenes[] = {
        {"map", scenes::buildWorldMap,
         {"FalafelText", "MashawiText", "MashawiText1", "MashawiText2", "GoToLevelsText"}},
        {"hummus menu", scenes::buildHummusMenu,
         {"LevelsBtn", "Upgrades", "BackToMap", "ChooseLevel", "KitchenUpgrades",
          "RestaurantUpgrades", "UpgradeBtn"}},
        {"grill menu", scenes::buildGrillMenu, {"LevelsBtn", "BackToMap"}},  // its page shows its title
    };
    for (const Scene& s : scenes) {
        prefs.setString("Language", "Arabic");
        const auto arabic = labels(s.build);
        std::vector<std::string> names;
        for (const engine::Text* t : arabic) names.push_back(t->object().name);
        for (const std::string& n : s.names)
            EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << s.name << " " << n;
        for (const engine::Text* t : arabic) {
            const std::string& name = t->object().name;
            EXPECT_FALSE(t->text().empty()) << s.name << " " << name;
            for (char32_t c : codePoints(t->text())) {
                const auto code = static_cast<unsigned>(c);
                // Joining letters must have become presentation forms; the hamza, punctuation
                // and digits have no joined forms and stay as they are.
                EXPECT_FALSE(code >= 0x0622 && code <= 0x064A) << name << ": unshaped U+" << std::hex << code;
                EXPECT_NE(code, 0xFEFFu) << name << ": a filler is left";
            }
        }
        prefs.setString("Language", "English");
        for (const engine::Text* t : labels(s.build)) {
            const TextFixer::Caption* caption = TextFixer::captionFor(t->object().name);
            ASSERT_NE(caption, nullptr) << t->object().name;
            EXPECT_EQ(t->text(), caption->english);
        }
    }
}

}  // namespace
