/*
 * Turns a player's actions into host calls, each followed by frames so the game can react before
 * the next. A press and its release thus never share a frame, and `frames_` keeps the game time.
 */
#include "tools/bot/BotDriver.h"

#include <cmath>

#include "engine/World.h"
#include "scenes/Scenes.h"

namespace bot {

BotDriver::BotDriver(const std::string& dataDir, uint32_t seed)
    : host_(engine::HostOptions{dataDir, seed}, registerGameScenes) {}

void BotDriver::frames(int n) {
    for (int i = 0; i < n; ++i) {
        host_.runFrame();
        ++frames_;
    }
}

void BotDriver::wait(double seconds) {
    // The tiny subtraction stops rounding error from adding a frame: 0.35 s is 21 frames. Zero
    // still runs one.
    frames(std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-9))));
}

void BotDriver::tap(engine::Vec2 at) {
    host_.sendPointer(engine::PointerAction::Down, at);
    frames(1);
    host_.sendPointer(engine::PointerAction::Up, at);
    frames(1);
}

void BotDriver::drag(engine::Vec2 from, engine::Vec2 to) {
    host_.sendPointer(engine::PointerAction::Down, from);
    frames(1);
    host_.sendPointer(engine::PointerAction::Move, to);
    frames(6);
    host_.sendPointer(engine::PointerAction::Up, to);
    frames(6);
}

bool BotDriver::command(const std::string& line, std::string* why) {
    // Emptied first, so the error test sees only this command's output.
    out_.str({});
    host_.console().runLine(line, ++lineNumber_, out_);
    // Frames run by the console count as game time too; every command the bot sends is a
    // one-frame command.
    ++frames_;
    const std::string said = out_.str();
    if (said.rfind("error", 0) == 0) {
        if (why) *why = said;
        return false;
    }
    return true;
}

}  // namespace bot
