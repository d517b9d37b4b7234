// Label wrapping with a real font: where lines break and where each starts in UTF-16 units.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/TtfTextService.h"

namespace {
using engine::TextLine;

// Each of these characters is one UTF-16 unit but three UTF-8 bytes, so the expected starts tell
// the two counts apart: after one word and a space the next word starts at unit 6, though at byte
// 16.
const std::string kArabicWord = "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E";  // 5 units, 15 bytes

// The two vectors run in parallel: starts[i] is where lines[i] begins in the whole text. A width
// of 0 means no limit, so only line feeds break the text.
struct LayoutCase {
    const char* name;
    std::string text;
    float width;  // world units, at the default label size 0.6
    std::vector<std::string> lines;
    std::vector<int> starts;
};

// Cuts each line out of the source by its byte offset and byte length, while start counts UTF-16
// units; mixing them up would split multi-byte characters. Spaces and line feeds at a break belong
// to no line, so they don't show up in the result.
std::vector<std::string> lineTexts(const std::string& text, const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(text.substr(l.bytes, l.length));
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndLineFeedsWithUtf16Starts) {
    // At 0.6 units DejaVu Sans makes "aaaa bbbb" about 3.1 units wide and "aaaa bbbb cccc" 4.6.
    const std::vector<LayoutCase> cases = {
        {"no width never wraps", "aaaa bbbb cccc", 0, {"aaaa bbbb cccc"}, {0}},
        {"wide enough", "aaaa bbbb cccc", 20, {"aaaa bbbb cccc"}, {0}},
        {"two words fit, the third wraps", "aaaa bbbb cccc", 4, {"aaaa bbbb", "cccc"}, {0, 10}},
        {"line feeds always break", "ab\n\ncd", 0, {"ab", "", "cd"}, {0, 3, 4}},
        {"line feed and wrapping", "aaaa bbbb cccc\nd", 4, {"aaaa bbbb", "cccc", "d"}, {0, 10, 15}},
        {"a word longer than the line stands alone", "a aaaaaaaaaaaaaaaa b", 1,
         {"a", "aaaaaaaaaaaaaaaa", "b"}, {0, 2, 19}},
        {"empty text is one empty line", "", 5, {""}, {0}},
        {"two-byte characters count once", "caf\u00e9 bar", 0.5f, {"caf\u00e9", "bar"}, {0, 5}},
        {"presentation-form Arabic", kArabicWord + " " + kArabicWord + " " + kArabicWord, 0.5f,
         {kArabicWord, kArabicWord, kArabicWord}, {0, 6, 12}},
        {"a surrogate pair counts twice", "\U0001F600 x", 0.2f, {"\U0001F600", "x"}, {0, 3}},
    };
    engine::TtfTextService text;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the surrogate case the emoji takes units 0 and 1 and the space unit 2, so "x" starts
        // at 3. In the long-word case 2 + 16 letters + 1 space gives 19.
        const auto lines = text.layout("fonts/DejaVuSans.ttf", 0.6f, c.text, c.width);
        EXPECT_EQ(lineTexts(c.text, lines), c.lines);
        std::vector<int> starts;
        for (const auto& l : lines) starts.push_back(l.start);
        EXPECT_EQ(starts, c.starts);
    }
}

TEST(TextLayout, WrapsTheSameAtTwiceTheSizeAndWidth) {
    // Twice the size and twice the width wrap the same way: layout is in world units.
    engine::TtfTextService text;
    const std::string s = "aaaa bbbb cccc dddd eeee";
    // Three words need about 4.6 of 4 units here and 9.2 of 8 below, so both calls must break
    // after the second word.
    const auto small = text.layout("fonts/DejaVuSans.ttf", 0.6f, s, 4);
    const auto large = text.layout("fonts/DejaVuSans.ttf", 1.2f, s, 8);
    EXPECT_EQ(lineTexts(s, small), lineTexts(s, large));
}

TEST(TextLayout, GlyphCoverage) {
    engine::TtfTextService text;
    EXPECT_TRUE(text.hasGlyphs("fonts/DejaVuSans.ttf", "Falafel 70"));
    EXPECT_TRUE(text.hasGlyphs("fonts/DejaVuSans.ttf", kArabicWord + " " + kArabicWord));
    EXPECT_FALSE(text.hasGlyphs("fonts/DejaVuSans.ttf", "\u4E2D"));
}

TEST(TextLayout, MissingFontLogsOnceAndFallsBack) {
    engine::TtfTextService text;
    // Empties the log first, so that only lines written by the calls below are counted.
    engine::takeRecentLogLines();
    const std::string s = "aaaa bbbb cccc";
    // Asks three times of the same service, since the single log line depends on it remembering
    // that the font failed.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lineTexts(s, text.layout("fonts/NoSuchFont.ttf", 0.6f, s, 4)),
                  (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    const auto log = engine::takeRecentLogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("fonts/NoSuchFont.ttf") != std::string::npos;
                            }),
              1);
    // Comes after the log was taken, so whatever this call may log can't upset the count above.
    EXPECT_FALSE(text.hasGlyphs("fonts/NoSuchFont.ttf", "\u4E2D"));
}

}  // namespace
