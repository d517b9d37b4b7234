#pragma once
// A piece of the dining room that a restaurant upgrade pays for: a lamp, a plant, a chair, a
// speaker, the television, a table. It shows the picture of the upgrade's step (the level saved
// under `upgrade`, 0 to 3): `picture` followed by the digit 1 to 4, from step `from` on; below
// `from` the piece is not there at all. So the room the player sees grows with what was bought.
// (What a new restaurant has, plain lamps, chairs and tables, is part of its background picture,
// under the places of the pieces that replace it: a bare room costs no drawing.)
//
// A step bought since the restaurant last showed it is shown with a short moment (core/NewStep):
// a second after the level opens the piece pops in.
#include <string>
#include <string_view>

#include "core/NewStep.h"
#include "engine/Component.h"

namespace core {

class DiningDecor : public engine::Behaviour<DiningDecor> {
public:
    static constexpr std::string_view kTypeName = "DiningDecor";
    static constexpr float kPopDelay = NewStep::kDelay;
    static constexpr float kPopSeconds = NewStep::kSeconds;

    std::string upgrade;  // the upgrade's key: "HummusLights"
    std::string picture;  // the stem: "Decor/Lamp" gives "Decor/Lamp1" at step 0
    int from = 0;         // the first step the piece appears at

    int step = 0;          // the step shown (read on creation)
    bool isNew = false;    // the step is shown for the first time: the moment plays

    static int stepOf(int level) { return NewStep::stepOf(level); }
    // The picture shown at `step`, or "" when the piece is not there yet.
    static std::string pictureAt(std::string_view stem, int from, int step);
    // The scale of the piece `t` seconds after the level opened, while its moment plays.
    static float popScale(float t) { return NewStep::popScale(t); }

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    NewStep moment_;
};

}  // namespace core
