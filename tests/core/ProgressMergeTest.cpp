/*
 * Runs mergeProgress on one key at a time: the value the key had when the run started, the value
 * in the save and the value the run ended with go in, and one value comes out. The key's name
 * picks the rule: amounts add the run's change to the save, unlocks and bests keep the higher,
 * settings take the run's value, and unknown keys keep the save's. Each row passes all its inputs
 * as arguments, so a new key or rule needs only a new row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "core/ProgressMerge.h"

namespace {

using engine::PrefValue;

// A save that could not be read at the start meets the run that played without it: what the
// player had in the save is never lost, and what the run earned is kept where it adds.
TEST(ProgressMerge, TheSaveKeepsWhatItHadAndGainsWhatTheRunEarned) {
    struct Case {
        const char* what;
        std::string key;
        std::optional<PrefValue> started;  // empty: absent when the run started
        // The type of a literal matters in these columns: 5.0f against a saved 4505 is a mismatch
        // and leaves the save's value, where an int 5 would be added.
        PrefValue saved, run, merged;
    };
    // Amounts come out as saved + (run - started), an absent start counting as 0: 4505 + (40 -
    // 100) = 4445. Results are held in range, so 10 + (0 - 50) gives 0 experience. The
    // MashawiRestUnlocked rows count down and fit an absent start of 5: 4 - (5 - 3) = 2, while 1 -
    // (5 - 2) would be -2 and becomes 0.
    const Case cases[] = {
        {"gold earned is added", "TotalGameMoney", {}, 4505, 5, 4510},
        {"gold spent is taken off", "TotalGameMoney", 100, 4505, 40, 4445},
        {"the sum stops at the int range", "TotalGameMoney", {}, INT_MAX - 3, 10, INT_MAX},
        {"diamonds earned are added", "TotalDiamonds", 2, 40, 9, 47},
        {"experience earned is added", "XPPoints", {}, 30.0f, 12.5f, 42.5f},
        {"experience never goes below 0", "XPPoints", 50.0f, 10.0f, 0.0f, 0.0f},
        {"the last unlocked level keeps the higher", "HummusRestLevelLastUnlocked", {}, 20, 4, 20},
        {"a level the run unlocked stays unlocked", "MashawiRestLevel7", {}, 0, 1, 1},
        {"a locked level written by the list stays unlocked", "HummusRestLevel12", {}, 1, 0, 1},
        {"the best stars keep the higher", "HummusRestLevel3_score", {}, 2, 3, 3},
        {"the player level keeps the higher", "UserLevel", {}, 9.0f, 2.0f, 9.0f},
        {"an upgrade keeps the higher", "FalafelPlace", {}, 1, 2, 2},
        {"an upgrade's price keeps the higher", "KababPriceLevelPrice", {}, 25, 20, 25},
        {"a patience bonus keeps the higher", "MashawiCusTime", {}, 4.0f, 6.0f, 6.0f},
        {"the tutorial seen stays seen", "WorldTut1", {}, 1, 0, 1},
        {"videos watched take off the save's count", "MashawiRestUnlocked", {}, 4, 3, 2},
        {"more videos than left open it", "MashawiRestUnlocked", {}, 1, 2, 0},
        {"an open grill stays open", "MashawiRestUnlocked", {}, 0, 5, 0},
        {"purchases credited on both sides are all kept", "CreditedPurchases", {},
         std::string("a b"), std::string("b c"), std::string("a b c")},
        {"the language chosen in the run stands", "Language", {}, std::string("Arabic"),
         std::string("English"), std::string("English")},
        {"the sound as the run left it", "SoundOff", {}, 1, 0, 0},
        {"the upgrade picked in a menu is the save's", "SelectedKUpgrade", {},
         std::string("RegPrice"), std::string("TeaCups"), std::string("RegPrice")},
        {"a key the game does not know is the save's", "WindowWidth", {}, 1280, 800, 1280},
        {"a value of another type is the save's", "TotalGameMoney", {}, 4505, 5.0f, 4505},
        {"a name that only looks like a level is the save's", "HummusRestLevelX", {}, 1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null start means the key was absent when the run began, which is not the same as a
        // stored 0: the countdown rows above depend on the difference.
        const PrefValue merged =
            mergeProgress(c.key, c.started ? &*c.started : nullptr, c.saved, c.run);
        EXPECT_EQ(merged, c.merged);
    }
}

}  // namespace
