#pragma once
// Plays one grill level to its end as a player does: it reads the seated customers' bubbles
// (plate contents and cola), keeps the skewers and vegetables each order still needs on the
// grill, moves cooked items onto the plate it builds for the most urgent order, throws burnt
// ones away, pours cola, serves, and picks up the cash. The slow pace waits about 1.5 s before
// each action and picks cooked items up late now and then (they may burn).
#include <random>

#include "tools/bot/HummusKitchenBot.h"

namespace bot {

class GrillKitchenBot {
public:
    GrillKitchenBot(BotDriver& driver, Pace pace, uint32_t seed);

    // The current scene must be a grill level, just loaded.
    LevelOutcome play(double maxSeconds = 900.0);

private:
    struct Snapshot;
    void look(Snapshot& s) const;
    bool act(const Snapshot& s);
    void think();
    void tap(engine::Vec2 at);
    void drag(engine::Vec2 from, engine::Vec2 to);

    BotDriver& driver_;
    Pace pace_;
    std::mt19937 rng_;
    int actions_ = 0;
};

}  // namespace bot
