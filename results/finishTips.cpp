#include "results/finishTips.h"

#include "engine/ClassValues.h"
#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

// The results screen's tips, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{finishTips::kTypeName, {{"todayTips", &finishTips::todayTips}}};

void finishTips::onCreate() {
    tipsNumbers = ownLabel(*this);
    bool fresh = true;
    showNumber(tipsNumbers.get(), todayTips, finisScreenNumbers::todayTips, fresh);
}
