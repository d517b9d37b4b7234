#pragma once
// One of the player's balances (gold or diamonds) on an upgrade page, on its label. When the
// stored value changes the label counts to it over `CountSeconds` of real time, so a purchase
// is seen taking its price; while it counts the label swells a little. What a purchase's coins
// or gems still carry (`flight`) is not counted yet.
#include <string>

#include "core/BalanceFlight.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

class UpgradeBalance : public engine::Behaviour<UpgradeBalance> {
public:
    static constexpr std::string_view kTypeName = "UpgradeBalance";

    // Scene configuration.
    std::string Key;  // "TotalGameMoney" or "TotalDiamonds"
    engine::Ref<engine::Text> Label;
    engine::Ref<core::BalanceFlight> flight;
    float CountSeconds = 0.6f;

    int shown = 0;  // the number on the label

    // The number shown `progress` (0..1) through a count from `from` to `to`.
    static int countedValue(int from, int to, float progress);

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    int target() const;  // what the label counts to
    void show(int value);

    int from_ = 0;
    int to_ = 0;
    float elapsed_ = 0.0f;
    float restSize_ = 0.0f;
};
