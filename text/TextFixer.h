#pragma once
// A live label authored in Arabic. On creation each paragraph of `EnterText` (split at
// line-feeds) is shaped into joined letter forms in display order, wrapped by the label, and
// its wrapped lines are stacked bottom line first: a renderer that draws lines top-down and
// glyphs left to right then reads right to left, first line at the top. Every line ends with
// a line-feed. In English a label whose object name has a caption shows the caption instead,
// set again every frame; any other label keeps its fixed Arabic text. The language is read
// again every frame, so a label on screen turns with a new choice, back to its fixed Arabic
// text too.
//
// A paragraph may wrap into more lines than the 30 the line store was made for: the store
// grows and the label keeps every line (a log line says so), since cutting would lose words.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

class TextFixer : public engine::Behaviour<TextFixer> {
public:
    static constexpr std::string_view kTypeName = "TextFixer";
    static constexpr int kLineStore = 30;

    struct Caption {
        std::string_view name;
        std::string_view english;
    };
    static const std::array<Caption, 14> kCaptions;

    engine::Ref<engine::Text> myText;
    int startIndex = 0;
    int endIndex = 0;
    int length = 0;
    std::string language;
    std::string Myname;
    std::string EnterText;  // scene configuration: logical order, paragraphs split by line-feeds
    std::vector<std::string> FixedText = std::vector<std::string>(kLineStore);
    std::vector<std::string> Holder = std::vector<std::string>(5);
    std::string TextHolder;

    void onCreate() override;
    void update() override;
    void FixText();
    void describe(engine::FieldVisitor& v) override;

    // The caption of an object name, or null.
    static const Caption* captionFor(std::string_view name);

private:
    void showLanguage();  // the caption of `language`, or the fixed Arabic text

    const Caption* caption_ = nullptr;  // this label's English caption, when it shows one
};
