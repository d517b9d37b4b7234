/*
 * Runs a text script against the World, one command per line. runLine splits a line into words,
 * finds the handler by the first word and passes it the rest; handlers act through the World and
 * the ConsoleHost, which supplies frames, pointer input and screenshots. Handlers report trouble
 * by throwing, and runLine turns that into a printed, counted error so the next line still runs. A
 * failed expectation is counted separately and does not throw.
 */
#include "engine/Console.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include "engine/ConsoleParse.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

using console::parseFloat;
using console::parseInt;

namespace {

// Handlers call this before they act, so a command with the wrong number of words changes nothing.
void needArgs(const Console::Args& a, size_t min, size_t max, const char* usage) {
    if (a.size() < min || a.size() > max) throw ConsoleError(std::string("usage: ") + usage);
}

int frameCount(const std::string& s) {
    const auto n = parseInt(s);
    // Zero is accepted here; cmdDrag, which needs at least one move, checks for that itself.
    if (!n || *n < 0) throw ConsoleError("not a frame count: " + s);
    return *n;
}

}  // namespace

// Splits at blanks and stops at a # outside quotes, even one that touches a word: `press a#b`
// gives press and a. Quotes keep blanks and # literal, and "" yields an empty word.
std::vector<std::string> tokenizeConsoleLine(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (true) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i == line.size() || line[i] == '#') return words;
        std::string word;
        while (i < line.size() && !blank(line[i]) && line[i] != '#') {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            // A quoted run joins the word it touches: a"b c"d is one word.
            ++i;
            while (true) {
                if (i == line.size()) throw ConsoleError("unterminated quote");
                const char c = line[i++];
                if (c == '"') break;
                // Inside quotes a backslash escapes only a quote or another backslash; before any
                // other character it stays in the word as typed.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                    continue;
                }
                word += c;
            }
        }
        words.push_back(std::move(word));
    }
}

// The built-in commands go in first, so a later registerCommand under the same name replaces one.
Console::Console(World& world, ConsoleHost& host) : world_(world), host_(host) { builtinCommands(); }

void Console::registerCommand(std::string name, Handler handler) {
    commands_[std::move(name)] = std::move(handler);
}

void Console::builtinCommands() {
    using Member = void (Console::*)(const Args&);
    const std::pair<const char*, Member> table[] = {
        {"load", &Console::cmdLoad},           {"frames", &Console::cmdFrames},
        {"wait", &Console::cmdWait},           {"press", &Console::cmdPress},
        {"move", &Console::cmdMove},           {"release", &Console::cmdRelease},
        {"drag", &Console::cmdDrag},           {"tap", &Console::cmdTap},
        {"click", &Console::cmdClick},         {"pref", &Console::cmdPref},
        {"print", &Console::cmdPrint},         {"expect", &Console::cmdExpect},
        {"screenshot", &Console::cmdScreenshot}, {"log", &Console::cmdLog},
    };
    for (const auto& entry : table) {
        const auto member = entry.second;
        // Wraps the member function so that built-in and registered commands share one Handler
        // type and one lookup.
        registerCommand(entry.first, [member](Console& c, const Args& a) { (c.*member)(a); });
    }
}

int Console::run(std::istream& in, std::ostream& out, bool interactive) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Editors on some systems start a text file with a byte-order mark.
        if (number == 0 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        // The number goes up only here, so the byte-order mark test above sees 0 on the first
        // line, while that line is reported as 1.
        runLine(line, ++number, out);
        if (interactive) out.flush();
    }
    out.flush();
    return exitCode();
}

void Console::runLine(std::string_view line, int lineNumber, std::ostream& out) {
    // say() writes to this stream, and cmdExpect quotes the saved line and its number, so all
    // three are set before any handler runs.
    out_ = &out;
    lineNumber_ = lineNumber;
    line_ = std::string(line);
    const auto fail = [&](std::string_view why) {
        ++errors_;
        out << "error line " << lineNumber << ": " << why << '\n';
    };
    try {
        Args words = tokenizeConsoleLine(line);
        // Blank lines and lines holding only a comment are no error.
        if (words.empty()) return;
        const auto it = commands_.find(words.front());
        if (it == commands_.end()) return fail("unknown command " + words.front());
        const Handler handler = it->second;  // a handler may replace itself
        // The command's name is dropped, so a handler's a[0] is its first argument.
        words.erase(words.begin());
        handler(*this, words);
    } catch (const ConsoleError& e) {
        fail(e.what());
    } catch (const std::exception& e) {
        fail(std::string("failed: ") + e.what());
    } catch (...) {
        fail("failed with an unknown exception");
    }
}

void Console::say(std::string_view text) {
    if (out_) *out_ << text << '\n';
}

void Console::runFrames(int n) {
    for (int i = 0; i < n; ++i) host_.runFrame();
}

// Reads "3,4.5" as a point. When either side of the comma is not a number, the whole word is
// looked up as an object name, so names with commas still work. An object that exists but is
// inactive gets its own error message.
Vec2 Console::target(const std::string& t) const {
    if (const size_t comma = t.find(','); comma != std::string::npos) {
        const auto x = parseFloat(t.substr(0, comma));
        const auto y = parseFloat(t.substr(comma + 1));
        if (x && y) return {static_cast<float>(*x), static_cast<float>(*y)};
    }
    if (const SceneObject* o = world_.find(t)) return o->position();
    if (world_.findAny(t)) throw ConsoleError("object " + t + " is inactive");
    throw ConsoleError("no object named " + t);
}

// ---- commands ------------------------------------------------------------------------------

void Console::cmdLoad(const Args& a) {
    needArgs(a, 1, 1, "load SCENE");
    const std::string& scene = a[0];
    bool known = false;
    try {
        const auto number = parseInt(scene);
        // A word that parses as an int selects the scene by number, any other by name.
        known = number ? world_.loadScene(*number) : world_.loadScene(std::string_view(scene));
    } catch (const std::exception& e) {
        throw ConsoleError("scene " + scene + " failed to build: " + e.what());
    }
    if (!known) throw ConsoleError("no scene " + scene);
    // The new scene gets one frame before the next command is read.
    runFrames(1);
}

void Console::cmdFrames(const Args& a) {
    needArgs(a, 1, 1, "frames N");
    runFrames(frameCount(a[0]));
}

void Console::cmdWait(const Args& a) {
    needArgs(a, 1, 1, "wait SECONDS");
    const auto seconds = parseFloat(a[0]);
    constexpr double kLongest = std::numeric_limits<int>::max() / double(kFramesPerSecond);
    // Caps the wait so that its frame count fits an int. The comparison is written negated so that
    // a NaN, which fails both tests, is rejected too.
    if (!seconds || !(*seconds >= 0 && *seconds <= kLongest))
        throw ConsoleError("not a number of seconds: " + a[0]);
    // The tolerance keeps 0.1 s at 6 frames despite 0.1 * 60 rounding up past 6.
    runFrames(static_cast<int>(std::ceil(*seconds * kFramesPerSecond - 1e-6)));
}

void Console::cmdPress(const Args& a) {
    needArgs(a, 1, 1, "press T");
    host_.sendPointer(PointerAction::Down, target(a[0]));
    // Each pointer event is followed by a frame, so the game handles it before the next command.
    runFrames(1);
}

void Console::cmdMove(const Args& a) {
    needArgs(a, 1, 1, "move T");
    host_.sendPointer(PointerAction::Move, target(a[0]));
    runFrames(1);
}

void Console::cmdRelease(const Args& a) {
    needArgs(a, 0, 0, "release");
    // Releases wherever the pointer was last, so a press or move normally comes first.
    host_.sendPointer(PointerAction::Up, world_.pointerPosition());
    runFrames(1);
}

void Console::cmdDrag(const Args& a) {
    needArgs(a, 2, 3, "drag T1 T2 [N]");
    // Both ends are resolved before the press: a bad second target sends no input at all, and an
    // object that moves during the drag does not shift the path.
    const Vec2 from = target(a[0]);
    const Vec2 to = target(a[1]);
    const int moves = a.size() == 3 ? frameCount(a[2]) : 10;
    if (moves < 1) throw ConsoleError("a drag needs at least one move");
    host_.sendPointer(PointerAction::Down, from);
    runFrames(1);
    for (int i = 1; i <= moves; ++i) {
        // Evenly spaced steps ending on the target: from x = 0 to x = 10 with 5 moves gives 2, 4,
        // 6, 8, 10. With the press and the release, a drag takes moves + 2 frames, 12 by default.
        host_.sendPointer(PointerAction::Move, from + (to - from) * (static_cast<float>(i) / moves));
        runFrames(1);
    }
    host_.sendPointer(PointerAction::Up, world_.pointerPosition());
    runFrames(1);
}

void Console::cmdTap(const Args& a) {
    needArgs(a, 1, 1, "tap T");
    host_.sendPointer(PointerAction::Down, target(a[0]));
    // The frame between press and release keeps the two events from landing in the same frame.
    runFrames(1);
    host_.sendPointer(PointerAction::Up, world_.pointerPosition());
    runFrames(1);
}

void Console::cmdClick(const Args& a) {
    needArgs(a, 1, 1, "click NAME");
    // Inactive objects are found as well, so a refusal comes with the reason click() gives, not as
    // a missing object.
    SceneObject* o = world_.findAny(a[0]);
    if (!o) throw ConsoleError("no object named " + a[0]);
    std::string why;
    if (!world_.click(*o, &why)) throw ConsoleError("cannot click " + a[0] + ": " + why);
    runFrames(1);
}

void Console::cmdPref(const Args& a) {
    if (a.size() == 1 && a[0] == "clear") {
        world_.prefs().deleteAll();
        return;
    }
    if (a.size() != 4 || a[0] != "set")
        throw ConsoleError("usage: pref set TYPE KEY VALUE | pref clear");
    // The type matters as much as the value: a CachedPrefStore returns the fallback when a key is
    // read as another type than it holds. Each value is parsed before it is stored, so a malformed
    // one leaves the preference as it was.
    const std::string &type = a[1], &key = a[2], &value = a[3];
    if (type == "int") {
        const auto v = parseInt(value);
        if (!v) throw ConsoleError("not an int: " + value);
        world_.prefs().setInt(key, *v);
    } else if (type == "float") {
        const auto v = parseFloat(value);
        if (!v) throw ConsoleError("not a float: " + value);
        world_.prefs().setFloat(key, static_cast<float>(*v));
    } else if (type == "string") {
        world_.prefs().setString(key, value);
    } else {
        throw ConsoleError("unknown pref type " + type + " (int, float or string)");
    }
}

void Console::cmdPrint(const Args& a) {
    size_t used = 0;
    const Query q = query(a, used);
    // query() reports how many words it consumed; leftovers mean the line was malformed.
    if (used != a.size()) throw ConsoleError("usage: print QUERY");
    say(console::joinWords(a) + " = " + q.text);
}

void Console::cmdExpect(const Args& a) {
    size_t used = 0;
    const Query q = query(a, used);
    // Exactly two words, the operator and the value, must follow the query.
    if (used + 2 != a.size()) throw ConsoleError("usage: expect QUERY OP VALUE");
    const std::string& op = a[used];
    const std::string& expected = a[used + 1];
    // An absent preference reads as the absent value of the type being compared with.
    const bool numeric = parseFloat(expected).has_value();
    // An absent preference compared with 5 reads as "0", compared with abc as an empty string.
    const std::string got = q.absentPref ? (numeric ? "0" : "") : q.text;
    const auto holds = console::compare(got, op, expected);
    // No result means the operator is unknown, which is an error in the script, not a failed
    // expectation.
    if (!holds) throw ConsoleError("unknown comparison " + op + " (== != < <= > >=)");
    if (*holds) return;
    ++failures_;
    std::string shown = line_;
    while (!shown.empty() && (shown.back() == '\r' || shown.back() == ' ')) shown.pop_back();
    // Trimmed at both ends, so an indented line or one with a carriage return still prints as one
    // tidy message.
    shown.erase(0, shown.find_first_not_of(" \t"));
    // Shows the query's own text, not the substituted "0" or empty string, so an absent preference
    // can be told from a stored one.
    say("FAIL line " + std::to_string(lineNumber_) + ": " + shown + " (got " + q.text + ")");
}

void Console::cmdScreenshot(const Args& a) {
    needArgs(a, 1, 1, "screenshot FILE.png");
    std::string why;
    if (!host_.saveScreenshot(a[0], why)) throw ConsoleError("cannot write " + a[0] + ": " + why);
}

void Console::cmdLog(const Args& a) {
    needArgs(a, 0, 0, "log");
    for (const std::string& line : takeRecentLogLines()) say("log: " + line);
}

}  // namespace engine
