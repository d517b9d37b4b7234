#pragma once
// Plays one grill level to its end as a player does: it reads the seated customers' bubbles
// (plate contents and cola), keeps the skewers and vegetables each order still needs on the
// grill, moves cooked items onto the plate it builds for the most urgent order, throws burnt
// ones away, pours cola, serves, and picks up the cash. The slow pace waits about 1.5 s before
// each action, now and then puts the wrong vegetable on the grill and picks cash up late.
#include "tools/bot/KitchenBot.h"

namespace bot {

class GrillKitchenBot : public KitchenBot {
public:
    GrillKitchenBot(BotDriver& driver, Pace pace, uint32_t seed);

private:
    struct Snapshot;
    bool step() override;
    void look(Snapshot& s) const;
    bool act(const Snapshot& s);
};

}  // namespace bot
