// The command line: plays in a window, or runs an automation script headless.
#include "app/GameMain.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"
#include "scenes/AssetPacks.h"
#include "scenes/Scenes.h"

namespace {

// Turns the argument list into a CommandLine and hands its parts to one of two engine entry
// points, whose result becomes the return value. Parsing finishes before anything is acted on, so
// a bad option ends the run with 2 and the usage text on standard error, even next to --help. Help
// and version answers go to standard output and return 0 without starting the engine.
constexpr const char* kUsage =
    "usage:\n"
    "  falafel-kebab [options]                      play in a window\n"
    "  falafel-kebab --headless --script FILE|-     run an automation script, no window, no sound\n"
    "  falafel-kebab --script FILE|-                run an automation script in the window\n"
    "\n"
    "options:\n"
    "  --data-dir DIR   where saves and the log live (default: the platform's user data folder)\n"
    "  --seed N         seed of the game's random numbers (headless default: fixed)\n"
    "  --help           this text\n"
    "  --version        the version\n"
    "\n"
    "The automation console is described in docs/automation.md.\n";

struct CommandLine {
    // Fields that no option sets keep the defaults of HostOptions.
    engine::HostOptions host;
    bool headless = false;
    std::string script;
    bool help = false;
    bool version = false;
};

// Fills `cl`; false (with the reason in `why`) for a command line we don't understand.
bool parse(int argc, char** argv, CommandLine& cl, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string& out) {
            // Takes the next word whatever it looks like, which is how "-" gets through as a
            // script name. Advancing i here keeps the loop from reading the value as an option.
            if (i + 1 >= argc) {
                why = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--script") {
            if (!value(cl.script)) return false;
        } else if (arg == "--data-dir") {
            if (!value(cl.host.dataDir)) return false;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // from_chars stops at the first character it can't use, so "12x" gives 12 without an
            // error and only the end check rejects it. "-1" and an empty value fail as invalid,
            // 4294967296 as out of range.
            if (ec != std::errc{} || end != text.data() + text.size()) {
                why = "--seed needs a whole non-negative number, not " + text;
                return false;
            }
            cl.host.seed = seed;
        } else {
            why = "unknown option " + std::string(arg);
            return false;
        }
    }
    // Checked after the loop so that --script may come before or after --headless.
    if (cl.headless && cl.script.empty()) {
        why = "--headless needs --script FILE or --script -";
        return false;
    }
    return true;
}

}  // namespace

int runGame(int argc, char** argv, const engine::GameRegistrar& registerGame) {
    CommandLine cl;
    std::string why;
    if (!parse(argc, argv, cl, why)) {
        std::cerr << "falafel-kebab: " << why << "\n\n" << kUsage;
        return 2;
    }
    // Help wins when both --help and --version are given.
    if (cl.help) {
        std::cout << kUsage;
        return 0;
    }
    if (cl.version) {
        std::cout << "falafel-kebab " FK_VERSION "\n";
        return 0;
    }
    if (cl.headless) return engine::runHeadless(cl.host, cl.script, registerGame);
    return engine::playInWindow(cl.host, {}, {registerGame, onFocusLost, onBackKey, keepScreenOn, assetPackOfScene},
                                cl.script);
}
