/*
 * Repeats step() until FinishScreen is active or the time limit passes, then copies the level's
 * shared counters into a LevelOutcome. A derived bot presses through tap and drag, which spend the
 * pace's reaction time on the driver before acting. Slow reaction times and slips draw from one
 * seeded generator, so the order of calls decides the outcome of a seed.
 */
#include "tools/bot/KitchenBot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/World.h"
#include "results/ClockCode.h"
#include "results/MoneyCollected.h"

namespace bot {
namespace {
constexpr double kSkilledReaction = 0.35;
constexpr double kCasualReaction = 0.8;
constexpr double kSlowReactionMin = 1.1;
constexpr double kSlowReactionMax = 1.9;
constexpr double kSlowCashDelay = 4.0;
constexpr double kFirstTimeGesture = 1.5;
}  // namespace

KitchenBot::KitchenBot(BotDriver& driver, Pace pace, uint32_t seed, LevelCounters counters)
    : driver_(driver), pace_(pace), rng_(seed), counters_(counters) {}

void KitchenBot::think() {
    if (pace_ != Pace::Slow) {
        driver_.wait(pace_ == Pace::Skilled  ? kSkilledReaction
                     : pace_ == Pace::Casual ? kCasualReaction
                                             : kFirstTimeGesture);
        return;
    }
    std::uniform_real_distribution<double> reaction(kSlowReactionMin, kSlowReactionMax);
    driver_.wait(reaction(rng_));
}

// The wait comes first, so readyToPress judges the screen as it is at the moment of the press. The
// action counts even when readyToPress withholds it.
void KitchenBot::tap(engine::Vec2 at) {
    think();
    if (readyToPress(at)) driver_.tap(at);
    ++actions_;
}

void KitchenBot::drag(engine::Vec2 from, engine::Vec2 to) {
    think();
    if (readyToPress(from)) driver_.drag(from, to);
    ++actions_;
}

// With percent 5, draws 0 to 4 slip. Other paces stop at the pace test and draw nothing.
bool KitchenBot::slips(int percent) {
    return pace_ == Pace::Slow && std::uniform_int_distribution<int>(0, 99)(rng_) < percent;
}

// A negative cashDueAt_ means no wait is running. The first call at 10 s sets it to 14 s; the
// first call from then on returns true and clears it, so the next pickup waits afresh.
bool KitchenBot::cashPickupDue() {
    if (pace_ != Pace::Slow) return true;
    if (cashDueAt_ < 0) cashDueAt_ = driver_.seconds() + kSlowCashDelay;
    if (driver_.seconds() < cashDueAt_) return false;
    cashDueAt_ = -1.0;
    return true;
}

void KitchenBot::trace(const char* what, const engine::SceneObject* on) const {
    if (std::getenv("FK_BOT_TRACE"))
        std::fprintf(stderr, "%7.2f %s %s\n", driver_.seconds(), what, on ? on->name.c_str() : "");
}

// A time of 30 with a baseTime of 120 gives 0.75. No clock, or no positive baseTime, gives 0.
double KitchenBot::clockUsed() const {
    const engine::SceneObject* clock = driver_.world().find(counters_.clockName);
    const auto* c = clock ? clock->getComponent<ClockCode>() : nullptr;
    if (!c || c->baseTime <= 0) return 0.0;
    return std::clamp(1.0 - static_cast<double>(c->time) / c->baseTime, 0.0, 1.0);
}

LevelOutcome KitchenBot::play(double maxSeconds) {
    LevelOutcome out;
    const double start = driver_.seconds();
    cashDueAt_ = -1.0;
    hintsFollowed_ = hintsInTheWay_ = 0;
    startLevel();
    while (driver_.seconds() - start < maxSeconds) {
        const engine::SceneObject* finish = driver_.world().find("FinishScreen");
        if (finish && finish->activeInHierarchy()) {
            out.finished = true;
            out.clockUsed = clockUsed();
            out.hintAtTheEnd = tutorialGoing();
            break;
        }
        // An idle step may spend no game time; without this wait the loop might never reach
        // maxSeconds.
        if (!step()) driver_.wait(0.1);
    }
    // Let the remaining cash piles collect themselves and the stars settle.
    driver_.wait(3.0);
    out.stars = MoneyCollected::score;
    out.money = static_cast<int>(MoneyCollected::Money);
    out.goal = static_cast<int>(MoneyCollected::LevelGoal);
    out.served = *counters_.served;
    out.lost = *counters_.lost;
    out.clockRanOut = ClockCode::clockTimeOut;
    out.seconds = driver_.seconds() - start;
    out.actions = actions_;
    out.hintsFollowed = hintsFollowed_;
    out.hintsInTheWay = hintsInTheWay_;
    return out;
}

}  // namespace bot
