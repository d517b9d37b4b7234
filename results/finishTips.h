#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Results screen: the tips paid in this level. Keeps its own class-wide copy.
// Read once, when the results screen is shown at the end of the level.
class finishTips : public engine::Behaviour<finishTips> {
public:
    static constexpr std::string_view kTypeName = "finishTips";

    // Class-wide: copied when the results screen is shown.
    static inline int todayTips = 0;
    engine::Ref<engine::Text> tipsNumbers;

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("todayTips", todayTips);
        v.field("tipsNumbers", tipsNumbers);
    }
};
