/*
 * Each update reads the saved level and experience afresh, picks the threshold for that level,
 * saves it and fills the bar. Experience that a cash pile has saved is therefore noticed at the
 * next update. When the threshold is reached, levelUp saves the next level, zeroes the saved
 * experience and leaves the flag and gift in values shared through core::LevelCounters.
 */
#include "results/ExpCollected.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/Wiring.h"
#include "engine/World.h"

// The experience bar, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{ExpCollected::kTypeName,
                                              {{"ExpLvl", &ExpCollected::ExpLvl},
                                               {"maxToLevel", &ExpCollected::maxToLevel},
                                               {"LvlUpgraded", &ExpCollected::LvlUpgraded},
                                               {"moneyGift", &ExpCollected::moneyGift},
                                               {"diamondsGift", &ExpCollected::diamondsGift}}};

namespace {

constexpr std::array<ExpCollected::LevelStep, ExpCollected::kLastTabledLevel> kSteps{{
    {50, 100, 3},    {100, 150, 3},   {180, 275, 3},   {250, 300, 3},   {360, 325, 3},
    {510, 350, 3},   {700, 400, 3},   {860, 425, 3},   {1000, 450, 3},  {1150, 500, 5},
    {1300, 500, 5},  {1500, 500, 5},  {1700, 500, 5},  {1900, 500, 5},  {2200, 500, 5},
    {2400, 750, 5},  {2700, 750, 5},  {3000, 750, 5},  {3400, 750, 5},  {3800, 1000, 5},
    {4200, 1000, 5}, {4700, 1000, 5}, {5300, 1000, 5}, {5800, 1000, 5}, {6300, 1000, 5},
    {6800, 1250, 5}, {7700, 1250, 5}, {8500, 1250, 5}, {9400, 1250, 5},
}};

}  // namespace

const ExpCollected::LevelStep ExpCollected::kTopStep{10000, 1500, 7};

// Level 1 is row 0. `at` throws for a level outside 1 to 29, so update calls this only when
// `tabled` holds.
const ExpCollected::LevelStep& ExpCollected::step(int level) { return kSteps.at(level - 1); }

void ExpCollected::onCreate() {
    LvlUpgraded = false;
    moneyGift = 0;
    diamondsGift = 0;
    FK_WIRED(ExpBar, "its bar fill");
}

void ExpCollected::update() {
    engine::PrefStore& prefs = world().prefs();
    ExpLvl = keys::read(prefs, keys::UserLevel);
    Exp = keys::read(prefs, keys::XPPoints);
    maxToLevel = keys::read(prefs, keys::PointsToLevelUp);

    // The level is cast to int to find its row, so a fraction must not pass: 2.5 or a NaN falls
    // through to the last branch.
    const bool tabled = ExpLvl >= 1.0f && ExpLvl <= kLastTabledLevel && ExpLvl == std::floor(ExpLvl);
    if (ExpLvl >= kLastTabledLevel + 1) {
        maxToLevel = kTopStep.needs;
        keys::write(prefs, keys::PointsToLevelUp, maxToLevel);
        if (Exp >= maxToLevel) {
            // Zeroed before the fill is worked out, so at these levels the bar empties in the same
            // frame.
            Exp = 0.0f;
            levelUp(ExpLvl + 1.0f, kTopStep);
        }
    } else if (tabled) {
        // Level 3 with 180 experience meets its row {180, 275, 3}: level 4 is saved with a gift of
        // 275 gold and 3 diamonds. The saved threshold stays 180 until the next update writes 250.
        const LevelStep& s = step(static_cast<int>(ExpLvl));
        maxToLevel = s.needs;
        keys::write(prefs, keys::PointsToLevelUp, maxToLevel);
        // The bar shows full for this one frame; the saved experience starts again from 0.
        if (Exp >= maxToLevel) levelUp(ExpLvl + 1.0f, s);
    } else {
        // A new player (0.0) or a level that is not a whole number: treated as level 1, and the
        // first level-up pays nothing.
        maxToLevel = kNewPlayerNeeds;
        keys::write(prefs, keys::PointsToLevelUp, maxToLevel);
        // Changes the class-wide copy only; the saved level is not written here.
        ExpLvl = 1.0f;
        if (Exp >= maxToLevel) {
            // Written directly and not through levelUp, which would set LvlUpgraded and a gift.
            keys::write(prefs, keys::XPPoints, 0.0f);
            keys::write(prefs, keys::UserLevel, 2.0f);
        }
    }
    // Every branch above sets a threshold of at least 50, so the division is never by zero.
    if (ExpBar) ExpBar->fillAmount = std::clamp(Exp / maxToLevel, 0.0f, 1.0f);
}

void ExpCollected::levelUp(float newLevel, const LevelStep& gift) {
    engine::PrefStore& prefs = world().prefs();
    // Experience beyond the threshold is dropped.
    keys::write(prefs, keys::XPPoints, 0.0f);
    ExpLvl = newLevel;
    keys::write(prefs, keys::UserLevel, ExpLvl);
    LvlUpgraded = true;
    // A second level-up in the same level replaces the first one's gift.
    moneyGift = gift.gold;
    diamondsGift = gift.diamonds;
}

void ExpCollected::describe(engine::FieldVisitor& v) {
    v.field("Exp", Exp);
    v.field("ExpBar", ExpBar);
}
