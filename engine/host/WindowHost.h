#pragma once
// The window host: an SDL2 window that keeps the 16:9 view letterboxed at any size and pixel
// density, mouse and touch as one pointer, sound through SDL2_mixer (silent without a device),
// vsync, fullscreen on F11 and Alt+Enter (or the game's setting), the back key handed to the
// game, the screen saver held off while the game asks, the window's place, size and full
// screen remembered in the store (engine/host/WindowPrefs.h), its size held between 320x180 and
// 16384x16384 (live and when it reopens), and a clean quit that leaves the store sound. Scripts
// run in the window get two commands of its own: `key NAME` (Escape, F11) and `resize W H`.
//
// The game tells the host what to do when the window loses focus or goes to the background
// (in a level: open its own pause screen).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/host/HeadlessHost.h"

union SDL_Event;

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

struct GameHooks {
    GameRegistrar registerGame;
    std::function<void(World&)> onFocusLost;  // may be empty
    // The back key (Esc, or a phone's back button): the game decides what "back" means.
    std::function<void(World&)> onBack;  // may be empty
    // Polled every frame: while it says yes the screen saver is held off.
    std::function<bool(const World&)> keepScreenOn;  // may be empty
    // The pack of files a scene (by number) needs beyond the first screen's; "" for none. A web
    // page fetches the packs as they are needed: a scene waits for its own. May be empty.
    std::function<std::string(int scene)> scenePack;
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
    // Runs console lines and answers what the console printed (a failed `expect` or a bad line
    // says so in its own line). The web page's tests talk to the game through it.
    const std::string& runConsoleLine(const std::string& line);

    // ConsoleHost: one real frame (events, logic, drawing, present).
    void runFrame() override;
    bool saveScreenshot(const std::string& path, std::string& why) override;
    void sendPointer(PointerAction action, Vec2 world) override;

    // Maps between window coordinates (SDL's event units) and world units; false when the
    // point lies on a letterbox bar.
    bool windowToWorld(float wx, float wy, Vec2& out) const;
    Vec2 worldToWindow(Vec2 p) const;

private:
    // The steps of runFrame, in order.
    void fitView();
    void pumpEvents();
    void pointerEvent(const SDL_Event& e);
    double frameAndDraw(std::uint64_t frameStart);
    void noteFirstFrame();
    void holdPace();

    bool isFullscreen() const;
    void rememberPlacement();
    void followSettings();
    void addWindowCommands();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Opens the window and plays; 2 when no window can be opened or the data folder cannot be used
// (then a message box and a line on standard error say why).
int playInWindow(const HostOptions& options, const WindowOptions& window, const GameHooks& hooks,
                 const std::string& script = {});

}  // namespace engine
