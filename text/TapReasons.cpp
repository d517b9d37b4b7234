/*
 * Builds the sentences that explain a refused tap. Each function returns a new Reason with the
 * English first and the Arabic second, matching the field order of the struct, and keeps no state.
 * Numbers go through n(), which writes Western digits as Reason asks.
 */
#include "text/TapReasons.h"

#include <string>

namespace text {
namespace {
std::string n(int v) { return std::to_string(v); }
}  // namespace

Reason opensAtLevel(int level) {
    return {"Opens at level " + n(level), "تفتح في المرحلة " + n(level)};
}

Reason winAStarIn(int previous) {
    return {"Win a star in level " + n(previous) + " to open it",
            "اربح نجمة في المرحلة " + n(previous) + " لتفتحها"};
}

Reason missing(int gold, int diamonds) {
    // The shop is one tap away: the "+" beside the balances.
    static constexpr const char* kShopEnglish = ". Tap + for more";
    static constexpr const char* kShopArabic = ". اضغط + للمزيد";
    // Both words appear only when both are short: missing(200, 0) passes this test and the next
    // and ends as "You need 200 more gold". Callers should pass at least one positive amount,
    // because the last line names gold even at 0.
    if (gold > 0 && diamonds > 0)
        return {"You need " + n(gold) + " more gold and " + n(diamonds) + " more diamonds" + kShopEnglish,
                "ينقصك " + n(gold) + " من الذهب و " + n(diamonds) + " من الألماس" + kShopArabic};
    if (diamonds > 0)
        return {"You need " + n(diamonds) + (diamonds == 1 ? " more diamond" : " more diamonds") + kShopEnglish,
                "ينقصك " + n(diamonds) + " من الألماس" + kShopArabic};
    return {"You need " + n(gold) + " more gold" + kShopEnglish, "ينقصك " + n(gold) + " من الذهب" + kShopArabic};
}

Reason noVideo() { return {"No video right now, try again later", "لا يوجد فيديو الآن، حاول لاحقًا"}; }

Reason fullyUpgraded() { return {"Fully upgraded", "اكتمل هذا التطوير"}; }

Reason chooseAnUpgrade() { return {"Choose an upgrade first", "اختر تطويرًا أولًا"}; }

Reason comesWithItsStation() {
    return {"Comes with its station at a later level", "يأتي مع ركنه في مرحلة لاحقة"};
}

Reason paysFromLevel(int level) {
    return {"Pays from level " + n(level),
            "يربح من المرحلة " + n(level)};
}

}  // namespace text
