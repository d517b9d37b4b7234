#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/MixerAudio.h"
#include "engine/Renderer.h"
#include "engine/SqlitePrefStore.h"
#include "engine/TtfTextService.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "engine/host/DataDir.h"
#include "engine/host/DrawingBackend.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Letterbox.h"
#include "engine/host/SaveFolder.h"

namespace engine {
namespace {
// Static initialisation runs right after the loader, before main(): close enough to the
// process start for the start-up figure the log reports.
const auto kProcessStart = std::chrono::steady_clock::now();
constexpr float kMaxFrameSeconds = 0.1f;  // after a stall the game slows down, it doesn't jump
constexpr Color kBackground{0.08f, 0.06f, 0.05f, 1};
constexpr double kFrameSeconds = 1.0 / 60.0;

double seconds(Uint64 ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The GL driver behind an accelerated GL renderer ("llvmpipe ..." when it draws on the CPU).
std::string glRendererName(const SDL_RendererInfo& info) {
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The renderer this machine draws fastest with; `vsync` says whether it claims to wait for the
// display when presenting.
SDL_Renderer* createRenderer(SDL_Window* window, bool& vsync) {
    const DrawingChoice choice = chooseDrawingBackend(probeMachineDrawing());
    SDL_Renderer* r = nullptr;
    if (choice.backend == DrawingBackend::Accelerated)
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        // Straight into the window's framebuffer (X shared memory), not through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) info = {};
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL only simulates vsync for its software renderer: the host paces those frames itself.
    vsync = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::string line = std::string("window: renderer ") + (info.name ? info.name : "?");
    if (const std::string gl = glRendererName(info); !gl.empty()) line += " on " + gl;
    line += software && choice.backend == DrawingBackend::Accelerated ? " (the accelerated one failed)"
                                                                      : " (" + choice.reason + ")";
    logLine(line);
    return r;
}

}  // namespace

struct WindowHost::Impl {
    GameHooks hooks;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SqlitePrefStore> prefs;
    TtfTextService text;
    MixerAudioDevice mixer;
    NullAudioDevice silent;
    std::unique_ptr<World> world;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Console> console;
    Letterbox box;
    bool quit = false;
    FramePacer pacer{kFrameSeconds, false};
    SDL_FingerID finger = -1;  // the one touch that drives the pointer
    bool fingerDown = false;
    bool firstFrameShown = false;
    Uint64 lastTicks = 0;

    ~Impl() {
        console.reset();
        renderer.reset();
        world.reset();
        prefs.reset();  // commits whatever is still pending
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

WindowHost::WindowHost(const HostOptions& options, const WindowOptions& win, GameHooks hooks)
    : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.hooks = std::move(hooks);
    const std::string& dataDir = options.dataDir;
    setLogFile(logFile(dataDir));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("window: cannot start video: ") + SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch is a touch, not also a mouse
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (win.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m.window = SDL_CreateWindow("Falafel & Kebab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                win.width, win.height, flags);
    if (!m.window) {
        logLine(std::string("window: cannot open a window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(m.window, 320, 180);
    bool vsync = false;
    m.sdl = createRenderer(m.window, vsync);
    if (!m.sdl) {
        logLine(std::string("window: no renderer: ") + SDL_GetError());
        return;
    }
    m.pacer = FramePacer(kFrameSeconds, vsync);

    m.prefs = std::make_unique<SqlitePrefStore>(prefsFile(dataDir));
    AudioDevice& audio = m.mixer.open() ? static_cast<AudioDevice&>(m.mixer) : m.silent;
    m.world = std::make_unique<World>(*m.prefs, m.text, audio);
    if (options.seed) m.world->seed(*options.seed);
    m.world->setDataFolder(dataDir);
    m.renderer = std::make_unique<Renderer>(m.sdl, m.text);
    m.console = std::make_unique<Console>(*m.world, *this);
    try {
        m.hooks.registerGame(*m.world, m.console.get());
        if (!m.world->loadScene(0)) logLine("window: the game has no scene 0");
    } catch (const std::exception& e) {
        logLine(std::string("window: scene 0 failed to build: ") + e.what());
    }
    m.lastTicks = SDL_GetPerformanceCounter();
}

WindowHost::~WindowHost() { setLogFile({}); }

bool WindowHost::ok() const { return impl_->world && impl_->renderer; }

bool WindowHost::windowToWorld(float wx, float wy, Vec2& out) const {
    return impl_->box.toWorld(wx, wy, out);
}

Vec2 WindowHost::worldToWindow(Vec2 p) const { return impl_->box.toWindow(p); }

void WindowHost::sendPointer(PointerAction action, Vec2 world) {
    // Scripts in the window go through the platform's event queue, as a player's mouse does.
    const Vec2 w = worldToWindow(world);
    SDL_Event e{};
    if (action == PointerAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(impl_->window);
        e.motion.x = static_cast<int>(w.x);
        e.motion.y = static_cast<int>(w.y);
        e.motion.state = impl_->world->pointerHeld() ? SDL_BUTTON_LMASK : 0;
    } else {
        e.type = action == PointerAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(impl_->window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == PointerAction::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(w.x);
        e.button.y = static_cast<int>(w.y);
    }
    SDL_PushEvent(&e);
}

namespace {
bool isFullscreenKey(const SDL_KeyboardEvent& k) {
    return k.keysym.sym == SDLK_F11 ||
           (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT) != 0);
}
}  // namespace

void WindowHost::runFrame() {
    Impl& m = *impl_;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(m.window, &ww, &wh);
    SDL_GetRendererOutputSize(m.sdl, &ow, &oh);
    m.box = Letterbox::fit(ww, wh, ow, oh);
    World& world = *m.world;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Vec2 p;
        switch (e.type) {
            case SDL_QUIT:
                m.quit = true;
                break;
            case SDL_KEYDOWN:
                if (isFullscreenKey(e.key) && !e.key.repeat) {
                    const bool full = SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(m.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            case SDL_WINDOWEVENT:
                if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     e.window.event == SDL_WINDOWEVENT_MINIMIZED) && m.hooks.onFocusLost)
                    m.hooks.onFocusLost(world);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (m.hooks.onFocusLost) m.hooks.onFocusLost(world);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // A press on a letterbox bar is outside the game.
                if (windowToWorld(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p))
                    world.pointerDown(p);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                windowToWorld(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p);
                world.pointerMove(p);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                windowToWorld(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p);
                world.pointerMove(p);
                world.pointerUp();
                break;
            case SDL_FINGERDOWN: {
                if (m.fingerDown) break;  // one pointer: later fingers are ignored
                // Touches come as fractions of the window.
                if (!windowToWorld(e.tfinger.x * static_cast<float>(m.box.windowW),
                                   e.tfinger.y * static_cast<float>(m.box.windowH), p))
                    break;
                m.finger = e.tfinger.fingerId;
                m.fingerDown = true;
                world.pointerDown(p);
                break;
            }
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!m.fingerDown || e.tfinger.fingerId != m.finger) break;
                windowToWorld(e.tfinger.x * static_cast<float>(m.box.windowW),
                              e.tfinger.y * static_cast<float>(m.box.windowH), p);
                world.pointerMove(p);
                if (e.type == SDL_FINGERUP) {
                    world.pointerUp();
                    m.fingerDown = false;
                }
                break;
            }
            default:
                break;
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - m.lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
    m.lastTicks = now;
    dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
    world.frame(dt, [&] {
        SDL_SetRenderDrawColor(m.sdl, 0, 0, 0, 255);
        SDL_RenderClear(m.sdl);
        m.renderer->draw(world, m.box.view, kBackground);
    });
    SDL_RenderPresent(m.sdl);
    if (!m.firstFrameShown) {
        m.firstFrameShown = true;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - kProcessStart);
        logLine("window: first frame on screen " + std::to_string(ms.count()) + " ms after start");
    }
    // Hold the pace near 60 frames a second where presenting does not wait for the display.
    const double wait = m.pacer.afterPresent(seconds(SDL_GetPerformanceCounter()));
    if (m.pacer.justFoundFakeVsync()) logLine("window: vsync does not hold here; pacing frames itself");
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

int WindowHost::run() {
    if (!ok()) return 2;
    while (!impl_->quit) runFrame();
    return 0;
}

int WindowHost::runScript(std::istream& in, std::ostream& out, bool interactive) {
    if (!ok()) return 2;
    return impl_->console->run(in, out, interactive);
}

bool WindowHost::saveScreenshot(const std::string& path, std::string& why) {
    // The same drawing code as the window, at the console's screenshot size.
    Canvas canvas(HeadlessHost::kWidth, HeadlessHost::kHeight);
    if (!canvas.ok()) {
        why = "cannot make a drawing canvas";
        return false;
    }
    Renderer renderer(canvas.renderer(), impl_->text);
    renderer.draw(*impl_->world);
    if (!canvas.savePng(path)) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}

int playInWindow(const HostOptions& options, const WindowOptions& window, const GameHooks& hooks,
                 const std::string& script) {
    const SaveFolder folder(options.dataDir);
    if (!folder.ok()) {
        std::cerr << "falafel-kebab: " << folder.problem() << '\n';
        // Shown without a window of the game's own; fails quietly where there is no display.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Falafel & Kebab", folder.problem().c_str(),
                                 nullptr);
        return 2;
    }
    HostOptions resolved = options;
    resolved.dataDir = folder.path();
    WindowHost host(resolved, window, hooks);
    if (!host.ok()) {
        std::cerr << "falafel-kebab: cannot open a window (see the log); try --headless\n";
        return 2;
    }
    if (script.empty()) return host.run();
    std::ifstream file;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << "falafel-kebab: cannot read the script " << script << '\n';
            return 2;
        }
    }
    return host.runScript(script == "-" ? std::cin : file, std::cout, script == "-");
}

}  // namespace engine
