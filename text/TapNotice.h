#pragma once
// Why a tap did nothing, told in the player's language: a short line on a dark pill over the
// lower middle of the screen ("You need 200 more gold", "Opens at level 4"), shown for
// kSeconds of real time (it also reads while a level is paused) and then hidden. A new tap's
// reason replaces the one on screen. The pill lets every press through.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace text {

// A reason in both languages; the Arabic in logical order, numbers written in Western digits.
struct Reason {
    std::string english;
    std::string arabic;
    bool operator==(const Reason&) const = default;
};

class TapNotice : public engine::Behaviour<TapNotice> {
public:
    static constexpr std::string_view kTypeName = "TapNotice";
    static constexpr std::string_view kObjectName = "TapNotice";
    static constexpr float kSeconds = 2.6f;
    static constexpr int kOrder = 9000;  // over the windows and panels, under the save notice

    // Shows `reason` in the scene, building the notice the first time.
    static void say(engine::World& world, const Reason& reason);
    // Hides a reason still showing (a tap that then went through).
    static void dismiss(engine::World& world);

    Reason reason;
    float age = 0.0f;
    std::string language;  // the language shown

    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("english", reason.english);
        v.field("arabic", reason.arabic);
        v.field("age", age);
    }

private:
    void show();
};

}  // namespace text
