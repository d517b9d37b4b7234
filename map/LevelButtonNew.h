#pragma once
// One button of a restaurant's level list: its number and caption labels, its lock state and
// its three stars (inactive until the level list shows the best result). `Lock` is the padlock
// picture laid over a locked button: it follows `unlocked` every frame, so whoever opens or
// closes a level only sets the state. `StarSlots` (three empty stars under the stars) shows on
// an open button, so a level shows the stars still to win.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

class LevelButtonNew : public engine::Behaviour<LevelButtonNew> {
public:
    static constexpr std::string_view kTypeName = "LevelButtonNew";
    static constexpr engine::Color kLockedTint{0.58f, 0.55f, 0.52f, 1.0f};
    static constexpr float kLockedNumberAlpha = 0.55f;

    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> JustText;
    int unlocked = 0;
    engine::ObjectRef Star1;
    engine::ObjectRef Star2;
    engine::ObjectRef Star3;
    engine::ObjectRef Lock;
    engine::ObjectRef StarSlots;

    void lateUpdate() override;

    void describe(engine::FieldVisitor& v) override {
        v.field("LevelText", LevelText);
        v.field("JustText", JustText);
        v.field("unlocked", unlocked);
        engine::numberedFields(v, "Star", "", Star1, Star2, Star3);
        v.field("Lock", Lock);
        v.field("StarSlots", StarSlots);
    }
};
