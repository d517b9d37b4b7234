/*
 * Animates the results numbers from one clock, seconds_, which runs on unscaled time and so keeps
 * going when the game's time is stopped. Creation copies the targets once, then each update works
 * out every row, the gold balance and the flying coins afresh from that clock. Once all have
 * finished, done_ stops the work, but the saved gold is still watched and a change starts another
 * flight.
 */
#include "results/ResultsCountUp.h"

#include <algorithm>
#include <iterator>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "results/CelebrationTimeline.h"
#include "results/FinishScreenTotalMoney.h"
#include "results/NumberLabel.h"
#include "results/finisScreenNumbers.h"

namespace {

// `from` + the share `p` of the way to `to`, exactly `to` at the end; no overflow on the way.
int between(int from, int to, float p) {
    // Returning `to` outright keeps float rounding from ending one short. Before that the fraction
    // is cut off: from 0 to 25 at p = 0.5 gives 12.
    if (p >= 1.0f) return to;
    return static_cast<int>(from + static_cast<long long>((static_cast<double>(to) - from) * p));
}

}  // namespace

void ResultsCountUp::onCreate() {
    FK_WIRED(std::all_of(std::begin(rows), std::end(rows), [](const auto& r) { return static_cast<bool>(r); }) && gold,
             "its number rows and the gold balance");
    // The order must match rows[]: each target is paired with the label of the same index.
    const int targets[kRows] = {finisScreenNumbers::todayIncome, finisScreenNumbers::todayTips,
                                finisScreenNumbers::todayTotalIncome, finisScreenNumbers::HappyCustomer,
                                finisScreenNumbers::SadCustomers};
    for (int i = 0; i < kRows; ++i) {
        targets_[i] = targets[i];
        // -1 differs from any count of 0 or more, so the first show() writes even a row that stays
        // at 0.
        shownRows_[i] = -1;
    }
    if (const FinishScreenTotalMoney* balance = gold.get()) {
        oldGold_ = balance->totalGameMoney;
        newGold_ = balance->totalGameIncome;
    }
    seconds_ = 0.0f;
    flightStart_ = celebration::kGoldFlightStart;
    show();
}

void ResultsCountUp::update() {
    // Must come before the done_ test, or gold saved after the animation ended would not be
    // noticed.
    followSavedGold();
    if (done_) return;
    seconds_ += world().time().unscaledDeltaTime;
    show();
}

void ResultsCountUp::followSavedGold() {
    if (!gold) return;
    const int saved = keys::read(world().prefs(), keys::TotalGameMoney);
    if (saved == newGold_) return;
    // Counts on from the number now on screen, so the balance doesn't jump back; a negative
    // shownGold_ means nothing has been shown yet.
    oldGold_ = shownGold_ < 0 ? oldGold_ : shownGold_;
    newGold_ = saved;
    // A change before the planned start keeps that start; a later one launches the coins at once.
    flightStart_ = std::max(seconds_, celebration::kGoldFlightStart);
    soundPlayed_ = false;
    done_ = false;
}

bool ResultsCountUp::done() const { return done_; }

void ResultsCountUp::show() {
    using namespace celebration;
    bool counting = false;
    for (int i = 0; i < kRows; ++i) {
        const float p = easedProgress(seconds_, kCountStart + kCountStagger * i, kCountSeconds);
        // Noted before the unchanged-value skip below, since a row can show the same number for
        // several frames and still be counting.
        counting |= p < 1.0f;
        const int value = between(0, targets_[i], p);
        if (value == shownRows_[i]) continue;
        shownRows_[i] = value;
        if (engine::Text* label = rows[i].get()) label->setText(numberText(value));
    }
    const float p = easedProgress(seconds_, flightStart_, kGoldFlightSeconds);
    const int value = between(oldGold_, newGold_, p);
    if (value != shownGold_) {
        shownGold_ = value;
        if (const FinishScreenTotalMoney* balance = gold.get())
            if (engine::Text* label = balance->totalGameIncomeNum.get()) label->setText(numberText(value));
    }
    // Called on its own line rather than inside the && below, which could skip it and leave coins
    // unmoved.
    const bool flying = flyCoins();
    done_ = !counting && p >= 1.0f && !flying;
}

// Each coin leaves the day's total in turn and arcs into the balance; none when nothing is earned.
// True while a coin is still to land.
bool ResultsCountUp::flyCoins() {
    const engine::SceneObject* from = flightFrom.get();
    const engine::SceneObject* to = gold ? &gold->object() : nullptr;
    const bool earned = newGold_ > oldGold_ && from && to;
    const float start = flightStart_;
    if (earned && !soundPlayed_ && seconds_ >= start) {
        soundPlayed_ = true;
        if (coinSound) coinSound->play();
    }
    bool pending = false;
    for (int k = 0; k < object().childCount(); ++k) {
        engine::SceneObject* coin = object().child(k);
        if (!coin) continue;
        // Each coin runs its own 0 to 1, kCoinGap behind the one before. At 0.325 s into the
        // flight coin 0 is at 0.72, coin 1 at 0.5, and coin 4 is still negative, so hidden.
        const float t = (seconds_ - start - kCoinGap * static_cast<float>(k)) / kCoinSeconds;
        const bool flying = earned && t >= 0.0f && t < 1.0f;
        pending |= earned && t < 1.0f;
        if (coin->activeSelf() != flying) coin->setActive(flying);
        if (!flying) continue;
        // The arc bows out towards the panel's edge, beside the rows' numbers, not over them.
        const engine::Vec2 a = from->position(), b = to->position();
        // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the coin leaves and lands exactly on
        // its marks and swings the full kCoinArc halfway.
        const float outwards = (a.x >= object().position().x ? 1.0f : -1.0f) * kCoinArc * 4.0f * t * (1.0f - t);
        coin->setPosition({a.x + (b.x - a.x) * t + outwards, a.y + (b.y - a.y) * t});
    }
    return pending;
}
