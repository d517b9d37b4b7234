// The text fixer: Arabic shaped into joined forms in display order, the label's wrapped lines
// stacked bottom line first, paragraph by paragraph, and the English captions by object name.
// Latin words pass through the shaper unchanged, so the stacking cases read plainly; the test
// text service wraps one character per size unit.
#include <gtest/gtest.h>

#include <string>

#include "engine/ArabicShaper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "tests/support/TestWorld.h"
#include "text/TextFixer.h"

namespace {

TEST(ArabicShaper, JoinsLettersAndOrdersThemForALeftToRightRenderer) {
    struct Case {
        const char* logical;
        const char* display;
    } cases[] = {
        // seen initial, lam-alef final ligature (no filler left behind), meem isolated; reversed
        {"سلام", "\uFEE1\uFEFC\uFEB3"},
        {"لا", "\uFEFB"},
        {"بَ", "\uFE8F"},             // the diacritic is dropped
        {"ب 15", "15 \uFE8F"},       // digits keep their own left-to-right order
        {"ب\nت", "\uFE8F\n\uFE95"},  // each line on its own
        {"Start", "Start"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::shapeArabic(c.logical), c.display) << c.logical;
    EXPECT_EQ(engine::shapeArabic("ب 15", {.easternDigits = true}), "\u0661\u0665 \uFE8F");
    EXPECT_EQ(engine::shapeArabic("بَ", {.diacritics = true}), "\uFE8F\u064E");
}

class TextFixerTest : public fktest::WorldTest {
protected:
    // A label `width` characters wide (the test text service counts bytes) named `name`,
    // fixed from `enterText`.
    std::string fixed(const std::string& name, const std::string& enterText, float width = 3.5f) {
        scene([&](engine::World& w) {
            auto& o = w.createObject(name);
            auto* label = o.addComponent<engine::Text>("authored", 1.0f);
            label->width = width;
            o.addComponent<TextFixer>()->EnterText = enterText;
        });
        return world.findAny(name)->getComponent<engine::Text>()->text();
    }
};

TEST_F(TextFixerTest, StacksEachParagraphsWrappedLinesBottomLineFirst) {
    struct Case {
        const char* enterText;
        const char* shown;
    } cases[] = {
        {"AAA BBB CCC", "CCC\nBBB \nAAA \n"},  // the wrap's spaces stay at the line ends
        {"AAA BBB\nCCC", "BBB\nAAA \nCCC\n"},  // paragraphs keep their order
        {"AAA", "AAA\n"},
        {"AAA\n\nBBB", "AAA\nBBB\n"},  // an empty paragraph gives nothing
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fixed("Title", c.enterText), c.shown) << c.enterText;
}

TEST_F(TextFixerTest, ShapesArabicAndLogsEveryWrappedLine) {
    engine::takeRecentLogLines();
    EXPECT_EQ(fixed("Title", "سلام", 20.0f), "\uFEE1\uFEFC\uFEB3\n");
    EXPECT_EQ(engine::takeRecentLogLines(), std::vector<std::string>{"\uFEE1\uFEFC\uFEB3"});
}

// Thirty lines is what the store was made for; a longer paragraph keeps every line.
TEST_F(TextFixerTest, AParagraphOfMoreThanThirtyLinesKeepsThemAll) {
    std::string words, expected;
    for (int i = 0; i < 35; ++i) {
        const std::string word = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i % 10);
        words += (i ? " " : "") + word;
        expected = word + (i == 34 ? "" : " ") + "\n" + expected;
    }
    engine::takeRecentLogLines();
    EXPECT_EQ(fixed("Title", words), expected);
    const auto log = engine::takeRecentLogLines();
    EXPECT_EQ(log.size(), 36u);  // the warning and one line per wrapped line
    EXPECT_NE(log.front().find("35 lines"), std::string::npos) << log.front();
}

TEST_F(TextFixerTest, EnglishShowsTheCaptionOfTheLabelsNameEveryFrame) {
    struct Case {
        const char* language;  // null: never chosen
        const char* name;
        const char* shown;
    } cases[] = {
        {"English", "BackToMap", "Back To Map"},
        {"English", "MashawiText1", "You can buy the restaurant for 30000 Gold and 15 Diamonds"},
        {"English", "Title", "AAA\n"},      // no caption: the fixed text stays
        {"English", "backtomap", "AAA\n"},  // names compare exactly
        {"Arabic", "UpgradeBtn", "AAA\n"},
        {nullptr, "UpgradeBtn", "AAA\n"},
    };
    for (const Case& c : cases) {
        if (c.language) prefs.setString("Language", c.language);
        else prefs.deleteAll();
        EXPECT_EQ(fixed(c.name, "AAA"), c.shown) << c.name;
        world.findAny(c.name)->getComponent<engine::Text>()->setText("changed");
        frames(1);
        EXPECT_EQ(world.findAny(c.name)->getComponent<engine::Text>()->text(),
                  std::string(c.shown) == "AAA\n" ? "changed" : c.shown)
            << c.name;
    }
}

// A label on screen turns with every new choice: to its caption, and back to its fixed Arabic
// text, in the frame after the choice; a label without a caption keeps its fixed text throughout.
TEST_F(TextFixerTest, ALabelOnScreenFollowsEveryNewChoice) {
    struct Step {
        const char* stored;  // null: the key erased
        const char* captioned;
    } steps[] = {{"English", "Start!"}, {"Arabic", "BBB\nAAA \n"}, {"English", "Start!"}, {nullptr, "BBB\nAAA \n"}};
    for (const char* name : {"GoToLevelsText", "Title"}) {
        prefs.setString("Language", "Arabic");
        fixed(name, "AAA BBB");
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(name) + " after " + (s.stored ? s.stored : "(erased)"));
            if (s.stored) prefs.setString("Language", s.stored);
            else prefs.deleteAll();
            frames(1);
            const bool captioned = std::string_view(name) == "GoToLevelsText";
            EXPECT_EQ(world.findAny(name)->getComponent<engine::Text>()->text(),
                      captioned ? s.captioned : "BBB\nAAA \n");
        }
    }
}

}  // namespace
