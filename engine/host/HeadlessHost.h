#pragma once
// The headless host: no window, no sound device, fixed frames of 1/60 s of unscaled time, and a
// 1920x1080 software canvas drawn only when the console asks for a screenshot.
//
// It builds the services (the preference store in the data folder, text measuring, a silent
// audio device), the World, lets the game register its scenes, loads scene 0 and then runs an
// automation script through the Console.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/Console.h"

namespace engine {

class World;

struct HostOptions {
    // Where saves and the log live; empty: the platform's user data folder. runHeadless and
    // playInWindow resolve and lock it (SaveFolder) and hand the hosts the folder itself.
    std::string dataDir;
    std::optional<uint32_t> seed;
};

// Registers the game's scenes (and, when a console runs, its own console commands).
using GameRegistrar = std::function<void(World&, Console*)>;

class HeadlessHost final : public ConsoleHost {
public:
    static constexpr uint32_t kDefaultSeed = 12345;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    HeadlessHost(const HostOptions& options, const GameRegistrar& registerGame);
    ~HeadlessHost() override;

    World& world();
    Console& console();
    // Runs the script and returns the console's exit code.
    int runScript(std::istream& in, std::ostream& out, bool interactive);

    void runFrame() override;
    void sendPointer(PointerAction action, Vec2 world) override;
    bool saveScreenshot(const std::string& path, std::string& why) override;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

// Runs `script` (a file, or "-" for standard input, interactive) headless; returns the exit code,
// 2 when the script cannot be read or the data folder cannot be used (another game holds it, it
// is a file), with one line on standard error.
int runHeadless(const HostOptions& options, const std::string& script, const GameRegistrar& registerGame);

}  // namespace engine
