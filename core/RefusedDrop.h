#pragma once
// What a refused drop looks like: a product let go on a customer that did not order it flies
// back to its place, and this shows a red cross over that customer that shakes and fades, with
// a short sound. One per level (the object "RefusedDrop"); products find it by name.
#include "engine/Audio.h"
#include "engine/Component.h"

namespace core {

class RefusedDrop : public engine::Behaviour<RefusedDrop> {
public:
    static constexpr std::string_view kTypeName = "RefusedDrop";
    static constexpr std::string_view kObjectName = "RefusedDrop";
    static constexpr float kSeconds = 0.7f;

    engine::Ref<engine::AudioSource> sound;
    int shows = 0;  // how many refusals it has shown

    // Shows the cross at `at` (over the customer), from the start.
    void showAt(engine::Vec2 at);
    // The level's refused-drop effect, if it has one.
    static RefusedDrop* of(engine::World& world);

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("shows", shows); }

private:
    engine::Vec2 at_{};
    float age_ = kSeconds;
};

}  // namespace core
