#pragma once
// The automation console: drives a World from a script, one command a line, for tests, replays,
// benchmarks and level checks. docs/automation.md is its reference.
//
// The console knows no game rule. It reaches the frame loop and the drawing through a small
// ConsoleHost; the game adds its own commands (`design FILE`, ...) with registerCommand().
//
// Every line is handled in isolation: a bad line prints `error line N: ...`, a failing expect
// prints `FAIL line N: ...`, and nothing a line does (a throwing scene builder included) stops
// the script. run() returns the exit code: 0, 1 if any expect failed, 2 if any line was bad.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class SceneObject;

enum class PointerAction { Down, Move, Up };

// What the console needs from the program that runs it.
class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    // Feeds one pointer action at a world position to the game, before the next frame: the
    // headless host hands it to the World, the window host sends it through the platform's
    // event queue as a mouse would.
    virtual void sendPointer(PointerAction action, Vec2 world) = 0;
    // Runs one frame of 1/60 s of unscaled time.
    virtual void runFrame() = 0;
    // Draws the current frame (without running one) to a PNG file; false and why if it can't.
    virtual bool saveScreenshot(const std::string& path, std::string& why) = 0;
};

// Thrown by a command handler to report a bad line; the console prints `error line N: what()`.
class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Console {
public:
    static constexpr int kFramesPerSecond = 60;

    using Args = std::vector<std::string>;
    // A command's handler gets the arguments after the command name. It reports a bad line by
    // throwing ConsoleError and runs frames through runFrames().
    using Handler = std::function<void(Console&, const Args&)>;

    Console(World& world, ConsoleHost& host);

    // Adds (or replaces) a command.
    void registerCommand(std::string name, Handler handler);

    // Runs every line of `in`, writing answers to `out`, and returns the exit code. Interactive:
    // flushes `out` after each line, so a driving program reads an answer before it sends the
    // next line.
    int run(std::istream& in, std::ostream& out, bool interactive);
    // Runs one line (number `lineNumber` in messages), writing to `out`.
    void runLine(std::string_view line, int lineNumber, std::ostream& out);
    int exitCode() const { return errors_ ? 2 : failures_ ? 1 : 0; }

    // ---- for command handlers ----------------------------------------------------------------
    World& world() { return world_; }
    void runFrames(int n);
    // A target: an active object's name (its world position) or "x,y" in world units.
    Vec2 target(const std::string& t) const;
    // Prints an answer line.
    void say(std::string_view text);

private:
    struct Query {
        std::string text;      // as printed
        bool absentPref = false;  // a `pref KEY` with no value: compares as 0 or "" by VALUE
    };

    void builtinCommands();
    void cmdLoad(const Args& a);
    void cmdFrames(const Args& a);
    void cmdWait(const Args& a);
    void cmdPress(const Args& a);
    void cmdMove(const Args& a);
    void cmdRelease(const Args& a);
    void cmdDrag(const Args& a);
    void cmdTap(const Args& a);
    void cmdClick(const Args& a);
    void cmdPref(const Args& a);
    void cmdPrint(const Args& a);
    void cmdExpect(const Args& a);
    void cmdScreenshot(const Args& a);
    void cmdLog(const Args& a);

    // Reads the query at the front of `a`; sets `used` to its word count.
    Query query(const Args& a, size_t& used) const;
    std::string prefValue(const std::string& key, bool& absent) const;
    std::string objectValue(const std::string& path, const std::string& prop) const;
    SceneObject* objectAt(const std::string& path) const;

    World& world_;
    ConsoleHost& host_;
    std::map<std::string, Handler, std::less<>> commands_;
    std::ostream* out_ = nullptr;
    int lineNumber_ = 0;
    std::string line_;
    int errors_ = 0;
    int failures_ = 0;
};

// Splits a console line into words: blanks separate, double quotes group (with \" and \\ inside),
// `#` outside quotes starts a comment. Throws ConsoleError on an unterminated quote.
std::vector<std::string> tokenizeConsoleLine(std::string_view line);

}  // namespace engine
