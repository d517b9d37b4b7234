#pragma once
// What both restaurants' level bots share: the pace of the hand (a reaction time before every
// action), the loop that plays a level until its results screen shows, and the outcome read from
// the level's own counters, clock and goal bar. A restaurant's bot says what it sees and what it
// does next (`step`).
#include <random>
#include <string_view>

#include "tools/bot/BotDriver.h"

namespace bot {

// Skilled (0.35 s before every gesture), Casual (0.8 s) and Slow (1.1 to 1.9 s, now and then a
// wrong ingredient, cash picked up late) play as they plan; FirstTime is a player new to the
// game: 1.5 s of game time before every gesture, and while a tutorial hint shows it does what the
// hint says (the hummus bot's hint reading) instead of planning.
enum class Pace { Skilled, Casual, Slow, FirstTime };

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
    int hintsFollowed = 0;    // hint cards seen and done as they ask
    int hintsInTheWay = 0;    // hint cards that stood over what the bot was about to press
    bool hintAtTheEnd = false;  // a tutorial was still going when the level ended
};

// The level driver's counters and the clock of one restaurant.
struct LevelCounters {
    const int* served;
    const int* lost;
    std::string_view clockName;
};

class KitchenBot {
public:
    virtual ~KitchenBot() = default;

    // The current scene must be a level of the bot's restaurant, just loaded. Plays until the
    // results screen shows (or `maxSeconds` of game time pass: longer than any level clock,
    // Relaxed included) and reports.
    LevelOutcome play(double maxSeconds = 1800.0);

protected:
    KitchenBot(BotDriver& driver, Pace pace, uint32_t seed, LevelCounters counters);

    // One decision: looks at the kitchen and does at most one action. False when there was
    // nothing worth doing.
    virtual bool step() = 0;
    // Called before each level.
    virtual void startLevel() {}
    // A press at `at` may first need the way cleared (a hint over it); false when the bot did
    // that instead of pressing.
    virtual bool readyToPress(engine::Vec2 /*at*/) { return true; }
    // Whether a tutorial of the level is still going.
    virtual bool tutorialGoing() const { return false; }

    void tap(engine::Vec2 at);
    void drag(engine::Vec2 from, engine::Vec2 to);
    // A slow player's slip: true about `percent` times in a hundred, never for a skilled one.
    bool slips(int percent);
    // The slow player picks cash up late: true once the pile has waited long enough.
    bool cashPickupDue();
    // Before a gesture: the player's reaction time.
    void think();
    void trace(const char* what, const engine::SceneObject* on) const;

    BotDriver& driver_;
    Pace pace_;
    std::mt19937 rng_;

    int hintsFollowed_ = 0;
    int hintsInTheWay_ = 0;

private:
    double clockUsed() const;

    LevelCounters counters_;
    int actions_ = 0;
    double cashDueAt_ = -1.0;
};

}  // namespace bot
