#pragma once
// On an upgrade button that opens at a later level of its restaurant: the badge saying from
// which level (`Badge`, a child the scene words in the chosen language) shows while the button
// is not usable yet, and goes once the selection has made it usable. A tap on the locked button
// says the same in a TapNotice.
#include "engine/Component.h"
#include "engine/Handle.h"

class UpgradeLockBadge : public engine::Behaviour<UpgradeLockBadge> {
public:
    static constexpr std::string_view kTypeName = "UpgradeLockBadge";

    // Scene configuration.
    engine::ObjectRef Badge;
    int openFrom = 0;  // the restaurant level from which the button is usable

    void onCreate() override;
    // Late, so a button the selection opens in this frame's updates loses its badge at once.
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;
};
