#pragma once
// Plays one hummus and falafel level to its end, the way a player does: it looks at what is on
// screen (the seated customers' bubbles and patience bars, what lies on the counter, the fryer,
// the tea pots, the cash piles) and answers with taps and drags.
//
// The skilled pace plans like a good player: it serves the least patient customer first, builds
// each order along the shortest chain of toppings, keeps the fryer going, picks up cash between
// jobs and throws away what no one can use only when a pile needs the room. The slow pace is the
// same player with a reaction time before every action and some mistakes (a wrong spoon now and
// then, cash picked up late).
#include <random>
#include <string>

#include "tools/bot/BotDriver.h"

namespace engine {
class SceneObject;
}

namespace bot {

enum class Pace { Skilled, Slow };

struct LevelOutcome {
    bool finished = false;    // the results screen came up
    int stars = 0;
    int money = 0;            // gold picked up into the goal bar
    int goal = 0;             // the full bar's gold
    int served = 0;
    int lost = 0;
    double clockUsed = 0.0;   // fraction of the level clock gone when the level ended
    bool clockRanOut = false;
    double seconds = 0.0;     // game seconds from load to the results screen
    int actions = 0;
};

class HummusKitchenBot {
public:
    HummusKitchenBot(BotDriver& driver, Pace pace, uint32_t seed);

    // The current scene must be a hummus level, just loaded. Plays until the results screen
    // shows (or `maxSeconds` of game time pass) and reports.
    LevelOutcome play(double maxSeconds = 900.0);

private:
    struct Snapshot;
    void look(Snapshot& s) const;
    // One decision: does at most one action. False when there was nothing worth doing.
    bool act(const Snapshot& s);
    void think();
    bool clearHint(engine::Vec2 at);
    void tap(engine::Vec2 at);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void trace(const char* what, const engine::SceneObject* on) const;
    double clockUsed() const;

    BotDriver& driver_;
    Pace pace_;
    std::mt19937 rng_;
    int actions_ = 0;
    double cashDueAt_ = -1.0;  // slow pace: when the late pickup happens
    bool fryAhead_ = false;    // falafel has been ordered: keep the fryer going
};

// The topping (mover kind) that takes product `from` one step towards `to` along the shortest
// chain, 0 when `from` is `to`, -1 when `to` cannot be made from `from`.
int nextTopping(int from, int to);
// How many toppings separate `from` from `to`; -1 when unreachable.
int toppingDistance(int from, int to);

}  // namespace bot
