#pragma once
// The restaurant menu's page buttons (levels, upgrades) as tabs: the one whose page is showing is
// drawn full and a little larger, the other muted.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class PageTabs : public engine::Behaviour<PageTabs> {
public:
    static constexpr std::string_view kTypeName = "PageTabs";
    static constexpr engine::Color kMuted{0.62f, 0.6f, 0.58f, 1.0f};
    static constexpr float kSelectedScale = 1.08f;
    static constexpr float kMutedScale = 0.92f;

    engine::ObjectRef levelsPage;             // showing: the levels tab is the selected one
    engine::ObjectRef levelsTab, upgradesTab; // the upgrades tab may be absent (the grill)

    void onCreate() override;
    void lateUpdate() override;
};
