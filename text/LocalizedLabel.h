#pragma once
// A label written by the game in both languages (a notice, not a caption of the table): it shows
// `arabic` shaped into joined letters, or `english`, by the stored language, from its creation
// and in every frame after a new choice.
#include <string>

#include "engine/Component.h"

namespace text {

class LocalizedLabel : public engine::Behaviour<LocalizedLabel> {
public:
    static constexpr std::string_view kTypeName = "LocalizedLabel";

    std::string arabic;    // scene configuration: logical order, one line
    std::string english;   // scene configuration
    std::string language;  // the language shown
    // scene configuration: how far off its middle the label stands towards where the lines end
    // (right in English, left in Arabic), in world units; 0 leaves it where it was put
    float toReadingEnd = 0.0f;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("arabic", arabic);
        v.field("english", english);
        v.field("language", language);
        v.field("toReadingEnd", toReadingEnd);
    }

private:
    void show();
};

}  // namespace text
