#pragma once
// A line over every screen while the preference store cannot save (the save is read-only, the
// disk is full, another program holds it): the player must know that what they earn now may not
// be kept. It sits on an object that stays active and shows or hides its first child, the
// notice, each frame; the notice goes as soon as saving works again.
#include <string>

#include "engine/Component.h"

namespace engine {
class World;
}

class SaveWarning : public engine::Behaviour<SaveWarning> {
public:
    static constexpr std::string_view kTypeName = "SaveWarning";
    static constexpr int kOrder = 10000;  // over every window and panel

    void onCreate() override;
    void update() override;

    // Builds the warning (hidden) into the scene being built, its line ("SaveWarningText")
    // reading `text`; the game's builder puts the line in the chosen language.
    static void build(engine::World& world, const std::string& text);
};
