#pragma once
// The game's live labels authored in Arabic: each gets a `TextFixer` with its Arabic text, so it
// shows joined right-to-left lines (or its English caption, by its object name). The scenes
// call these after building the objects the labels stand on.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/World.h"

namespace scenes {

struct ArabicLabel {
    std::string_view name;     // the caption table's name
    std::string_view arabic;   // logical order; paragraphs split by line-feeds
    engine::Vec2 at;           // on its parent
    float size = 0.6f;         // line height in world units
    float width = 0.0f;        // wrapping width (0: one line a paragraph)
};

// A fixed label on `parent` (found by name, also while inactive); logs and adds nothing when
// there is no such object.
void addArabicLabel(engine::World& world, std::string_view parent, const ArabicLabel& label,
                    int order, engine::Color ink);

// The restaurant windows' words on the world map and the enter buttons' word.
void addMapLabels(engine::World& world);

// A restaurant menu's words: its top buttons, the level page's title, and (where the menu has
// them) the upgrade tabs and buy buttons.
void addMenuLabels(engine::World& world, bool pageTitle = true);

}  // namespace scenes
