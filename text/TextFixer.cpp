/*
 * Prepares a label's Arabic text once and then switches between it and an English caption.
 * onCreate() splits the authored text, and FixText() lets the label wrap each shaped paragraph,
 * reads the lines back and collects them in TextHolder. showLanguage() later picks between
 * TextHolder and the caption found by object name, so FixText() has to run before it.
 */
#include "text/TextFixer.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/ArabicShaper.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "text/Language.h"

// Names are compared whole, so "Upgrades" and "UpgradeBtn" are separate entries. The count 14 is
// repeated in the header and changes with the table.
const std::array<TextFixer::Caption, 14> TextFixer::kCaptions{{
    {"UpgradeBtn", "Upgrade"},
    {"BackToMap", "Back To Map"},
    {"LevelsBtn", "Levels"},
    {"Upgrades", "Upgrades"},
    {"KitchenUpgrades", "Kitchen"},
    {"RestaurantUpgrades", "Restaurant"},
    {"ChooseLevel", "Choose Level"},
    {"FalafelRest", "Falafel Restaurant"},
    {"MashawiRest", "Grill House"},
    {"FalafelText", "The Best Hummus & Falafel Restaurant in the World, and you are the new owner! "
                    "Start your journey and become the Tavern Master!"},
    {"MashawiText", "Become the new owner of the Grill House and become the king!"},
    {"MashawiText1", "You can buy the restaurant for 30000 Gold and 15 Diamonds"},
    {"MashawiText2", "Or watch ads to unlock for free!"},
    {"GoToLevelsText", "Start!"},
}};

namespace {

// Empty paragraphs are kept: "A\n\nB" gives "A", "" and "B", and an empty text gives one empty
// paragraph.
std::vector<std::string> splitParagraphs(std::string_view text) {
    std::vector<std::string> out;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('\n', begin);
        out.emplace_back(text.substr(begin, end == std::string_view::npos ? text.npos : end - begin));
        if (end == std::string_view::npos) return out;
        begin = end + 1;
    }
}

}  // namespace

const TextFixer::Caption* TextFixer::captionFor(std::string_view name) {
    auto it = std::find_if(kCaptions.begin(), kCaptions.end(),
                           [name](const Caption& c) { return c.name == name; });
    return it == kCaptions.end() ? nullptr : &*it;
}

void TextFixer::onCreate() {
    myText = object().getComponent<engine::Text>();
    Holder = splitParagraphs(EnterText);
    FixText();
    Myname = object().name;
    language = text::storedLanguage(world().prefs());
    showLanguage();  // a label shown in the middle of a frame reads right at once
}

void TextFixer::update() {
    // A label with a caption is checked every frame, so other text put on it is replaced; without
    // one, the label is touched only when the language changes.
    if (text::reread(language, world().prefs()) || caption_) showLanguage();
}

void TextFixer::showLanguage() {
    // Null covers both Arabic and an English label without a caption, and both show TextHolder.
    caption_ = text::isEnglish(language) ? captionFor(Myname) : nullptr;
    engine::Text* label = myText.get();
    if (!label) return;
    if (!caption_) {
        if (label->text() != TextHolder) label->setText(TextHolder);
    } else if (label->text() != caption_->english) {
        label->setText(std::string(caption_->english));
    }
}

// TextHolder is appended to and not cleared here, so this is meant to run once per label.
void TextFixer::FixText() {
    engine::Text* label = myText.get();
    if (!label) {
        engine::logLine("TextFixer: " + object().name + " has no text label");
        return;
    }
    for (const std::string& paragraph : Holder) {
        label->setText(engine::shapeArabic(paragraph, {.diacritics = false, .easternDigits = false}));
        // The line breaks read below must belong to the paragraph just set, hence the layout now.
        label->forceLayout();
        // Clears the previous paragraph's lines, which would otherwise be added again after a
        // shorter paragraph.
        std::fill(FixedText.begin(), FixedText.end(), std::string());
        const std::string& shaped = label->text();
        const auto& lines = label->lines();
        if (lines.size() > FixedText.size()) {
            engine::logLine("TextFixer: " + object().name + ": a paragraph wraps into " +
                            std::to_string(lines.size()) + " lines, more than " +
                            std::to_string(kLineStore) + "; all are kept");
            FixedText.resize(lines.size());
        }
        for (size_t k = 0; k < lines.size(); ++k) {
            const size_t from = static_cast<size_t>(lines[k].bytes);
            // A line ends where the next begins: with starts at bytes 0 and 12 in a text of 20
            // bytes, the lines are 0-12 and 12-20. The cut uses bytes, while endIndex below counts
            // UTF-16 units.
            const size_t to = k + 1 < lines.size() ? static_cast<size_t>(lines[k + 1].bytes) : shaped.size();
            startIndex = lines[k].start;
            endIndex = startIndex + engine::utf16Length(std::string_view(shaped).substr(from, to - from));
            length = endIndex - startIndex;
            FixedText[k] = shaped.substr(from, to - from);
            engine::logLine(FixedText[k]);
        }
        label->setText("");
        // Walks the store backwards, skipping unused slots: a paragraph wrapped as L1, L2 adds L2
        // and then L1, and the next paragraph follows after them.
        for (auto line = FixedText.rbegin(); line != FixedText.rend(); ++line)
            if (!line->empty() && *line != "\n") TextHolder += *line + '\n';
    }
    label->setText(TextHolder);
}

void TextFixer::describe(engine::FieldVisitor& v) {
    v.field("myText", myText);
    v.field("startIndex", startIndex);
    v.field("endIndex", endIndex);
    v.field("length", length);
    v.field("language", language);
    v.field("Myname", Myname);
    v.field("EnterText", EnterText);
    v.field("FixedText", FixedText);
    v.field("Holder", Holder);
    v.field("TextHolder", TextHolder);
}
