#pragma once
// Plays one hummus and falafel level to its end, the way a player does: it looks at what is on
// screen (the seated customers' bubbles and patience bars, what lies on the counter, the fryer,
// the tea pots, the cash piles) and answers with taps and drags.
//
// The skilled pace plans like a good player: it serves the least patient customer first, builds
// each order along the shortest chain of toppings, keeps the fryer going, picks up cash between
// jobs and throws away what no one can use only when a pile needs the room. The slow pace is the
// same player with a reaction time before every action and some mistakes (a wrong spoon now and
// then, cash picked up late). The first-time pace reads the tutorial's hint cards: a card to
// read is read and tapped, a card that asks for something gets it done for the customer it is
// about, the first one, along the way the card shows (tools/bot/HummusKitchenBot.cpp).
#include <string>

#include "tools/bot/KitchenBot.h"

namespace bot {

class HummusKitchenBot : public KitchenBot {
public:
    HummusKitchenBot(BotDriver& driver, Pace pace, uint32_t seed);
    // The first-time player takes a screenshot into `dir` of every hint card as it comes
    // (SCENE_HINT.png); "" takes none.
    void screenshotHints(std::string dir) { shotsDir_ = std::move(dir); }

private:
    struct Snapshot;
    bool step() override;
    void startLevel() override {
        fryAhead_ = false;
        hintVia_ = -1;
    }
    bool followHint(Snapshot& s);
    bool tapWaitingHint();
    bool tutorialGoing() const override;
    bool readyToPress(engine::Vec2 at) override;
    void look(Snapshot& s) const;
    bool act(const Snapshot& s);
    int towards(int from, int want) const;

    bool fryAhead_ = false;  // falafel has been ordered: keep the fryer going
    int hintVia_ = -1;       // the dish a hint asks for on the way to the first order; -1 none
    std::string shotsDir_;
    std::string lastSeen_;  // the level and hint last seen
    std::string lastShot_;
    engine::Vec2 lastShotAt_{};
};

// The topping (mover kind) that takes product `from` one step towards `to` along the shortest
// chain, 0 when `from` is `to`, -1 when `to` cannot be made from `from`.
int nextTopping(int from, int to);
// How many toppings separate `from` from `to`; -1 when unreachable.
int toppingDistance(int from, int to);

}  // namespace bot
