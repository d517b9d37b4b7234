#pragma once
// The bot's hands: runs the game headless (the real store in its own data folder, the real
// scenes) and acts on it only as a player could — pointer presses, moves and releases at world
// positions, and clicks on UI buttons — while the game time passes frame by frame.
#include <random>
#include <sstream>
#include <string>

#include "engine/Math.h"
#include "engine/host/HeadlessHost.h"

namespace bot {

class BotDriver {
public:
    BotDriver(const std::string& dataDir, uint32_t seed);

    engine::World& world() { return host_.world(); }

    // Unscaled seconds the game has run since start.
    double seconds() const { return frames_ / 60.0; }
    void frames(int n);
    void wait(double seconds);

    void tap(engine::Vec2 at);
    // Press at `from`, carry to `to` and let go there (the carried item is given a moment to
    // settle over its target, as a hand would).
    void drag(engine::Vec2 from, engine::Vec2 to);

    // A console line, as the automation scripts write them (`click Level3`, `load 1`). False
    // when the console reports an error; `why` gets its text.
    bool command(const std::string& line, std::string* why = nullptr);
    bool click(const std::string& name) { return command("click \"" + name + "\""); }

private:
    engine::HeadlessHost host_;
    long frames_ = 0;
    int lineNumber_ = 0;
    std::ostringstream out_;
};

}  // namespace bot
