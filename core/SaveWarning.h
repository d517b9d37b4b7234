#pragma once
// What the player is told about their save, over every screen, in their language:
// - a bar along the bottom while the preference store cannot save (the save is read-only, the
//   disk is full, another program holds it): what they earn now may not be kept; it goes as soon
//   as saving works again;
// - a notice when something happened to the save (engine::PrefEvent): it was damaged and is
//   kept aside while a new game begins, or it could not be read at first and has since been
//   read, with what the run earned added to it. The notice stays until the player presses its
//   button or it has been on screen for kNoticeSeconds, across scene loads; it lets the pointer
//   through everywhere but on its button.
// Both sit on an object that stays active and shows or hides its children each frame.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class World;
}

class SaveWarning : public engine::Behaviour<SaveWarning> {
public:
    static constexpr std::string_view kTypeName = "SaveWarning";
    static constexpr int kOrder = 10000;  // over every window and panel
    static constexpr float kNoticeSeconds = 12.0f;

    // What the player has seen of the store's events: one for the whole run, shared by the
    // notices of every scene.
    struct Told {
        std::string arabic, english;  // logical order; lines break at '\n'
    };
    struct Seen {
        size_t events = 0;   // the events shown and done with
        float seconds = 0;   // how long the current notice has been on screen
        std::optional<Told> told;  // the game's own news, shown before the store's events
    };
    // The labels, built empty: the game's builder gives each its words in the chosen language
    // ("SaveWarningText" the bar's; "SaveNoticeSetAside": the save was damaged, is kept aside
    // and a new game began; "SaveNoticeReadLate": it could not be read at first and has been
    // since, with what the run earned added; "SaveNoticeTold": Seen::told's words;
    // "SaveNoticeOkText" the button's).
    static constexpr std::array<std::string_view, 5> kLabels{
        "SaveWarningText", "SaveNoticeSetAside", "SaveNoticeReadLate", "SaveNoticeTold", "SaveNoticeOkText"};

    std::shared_ptr<Seen> seen;

    void onCreate() override;
    void update() override;
    // The notice's button: the notice goes, with every event before it.
    void Dismiss();

    // Builds the bar and the notice (both hidden) into the scene being built. `fromTheRight`
    // puts the notice's button at the end of a right-to-left line.
    static void build(engine::World& world, std::shared_ptr<Seen> seen, bool fromTheRight);

    // Shows what is due, without counting time: on creation, before the first frame, and as soon
    // as the game has told something, whatever ran first in the frame.
    void refresh();

};
