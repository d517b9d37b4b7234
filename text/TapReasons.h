#pragma once
// The reasons a tap did nothing, worded once for every screen that refuses one (shown by
// TapNotice). Restaurant levels are "المرحلة" in Arabic everywhere, the player level "المستوى".
#include "text/TapNotice.h"

namespace text {

// A station, an upgrade or a button that opens at restaurant level `level`.
Reason opensAtLevel(int level);
// A locked level: a star won in level `previous` opens it.
Reason winAStarIn(int previous);
// A purchase the balances do not cover: the gold and diamonds still missing (0: none missing),
// and the shop's "+" that gets more.
Reason missing(int gold, int diamonds);
// No rewarded video is ready.
Reason noVideo();
// The upgrade is bought in full.
Reason fullyUpgraded();
// The buy button with no upgrade chosen.
Reason chooseAnUpgrade();
// A step that is not sold at its level (it comes with its station).
Reason comesWithItsStation();
// An upgrade whose food is not served yet: it pays from restaurant level `level`.
Reason paysFromLevel(int level);

}  // namespace text
