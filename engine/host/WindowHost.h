#pragma once
// The window host: an SDL2 window that keeps the 16:9 view letterboxed at any size and pixel
// density, mouse and touch as one pointer, sound through SDL2_mixer (silent without a device),
// vsync, fullscreen on F11 and Alt+Enter, and a clean quit that leaves the store sound.
//
// The game tells the host what to do when the window loses focus or goes to the background
// (in a level: open its own pause screen).
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/host/HeadlessHost.h"

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

struct GameHooks {
    GameRegistrar registerGame;
    std::function<void(World&)> onFocusLost;  // may be empty
};

class WindowHost final : public ConsoleHost {
public:
    WindowHost(const HostOptions& options, const WindowOptions& window, GameHooks hooks);
    ~WindowHost() override;

    bool ok() const;
    // Plays until the player closes the window. Returns the process exit code.
    int run();
    // Runs a console script in the window: its pointer commands go through the real event
    // queue. Returns the console's exit code.
    int runScript(std::istream& in, std::ostream& out, bool interactive);

    // ConsoleHost: one real frame (events, logic, drawing, present).
    void runFrame() override;
    bool saveScreenshot(const std::string& path, std::string& why) override;
    void sendPointer(PointerAction action, Vec2 world) override;

    // Maps between window coordinates (SDL's event units) and world units; false when the
    // point lies on a letterbox bar.
    bool windowToWorld(float wx, float wy, Vec2& out) const;
    Vec2 worldToWindow(Vec2 p) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opens the window and plays; 2 when no window can be opened or the data folder cannot be used
// (then a message box and a line on standard error say why).
int playInWindow(const HostOptions& options, const WindowOptions& window, const GameHooks& hooks,
                 const std::string& script = {});

}  // namespace engine
