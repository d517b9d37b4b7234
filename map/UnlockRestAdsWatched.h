#pragma once
// The grill window's label of the rewarded videos still needed to open the restaurant.
#include "engine/Component.h"
#include "engine/Ui.h"

class UnlockRestAdsWatched : public engine::Behaviour<UnlockRestAdsWatched> {
public:
    static constexpr std::string_view kTypeName = "UnlockRestAdsWatched";

    int numberOfAdsLeft = 0;
    engine::Ref<engine::Text> Numbers;  // the label on the same object

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("numberOfAdsLeft", numberOfAdsLeft);
        v.field("Numbers", Numbers);
    }

private:
    bool fresh_ = true;
};
