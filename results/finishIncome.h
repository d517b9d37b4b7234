#pragma once
// The results screen's income label. Its behaviour comes with the results work.
#include "engine/Component.h"

class finishIncome : public engine::Behaviour<finishIncome> {
public:
    static constexpr std::string_view kTypeName = "finishIncome";

    // Copy of today's income, taken when the results screen is shown.
    inline static int todayIncome = 0;
};
