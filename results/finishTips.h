#pragma once
// The results screen's tips label. Its behaviour comes with the results work.
#include "engine/Component.h"

class finishTips : public engine::Behaviour<finishTips> {
public:
    static constexpr std::string_view kTypeName = "finishTips";

    // Copy of today's tips, taken when the results screen is shown.
    inline static int todayTips = 0;
};
