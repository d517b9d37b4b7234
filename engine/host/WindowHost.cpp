#include "engine/host/WindowHost.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "engine/CrashReport.h"
#include "engine/FileExchange.h"
#include "engine/Log.h"
#include "engine/MixerAudio.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefStore.h"
#include "engine/TtfTextService.h"
#include "engine/World.h"
#include "engine/host/BrowserPage.h"
#include "engine/host/Canvas.h"
#include "engine/host/DataDir.h"
#include "engine/host/ProcessMemory.h"
#include "engine/host/DrawingBackend.h"
#include "engine/host/FramePacer.h"
#include "engine/host/FrameTimes.h"
#include "engine/host/Letterbox.h"
#include "engine/host/SaveFolder.h"
#include "engine/host/WindowPrefs.h"

namespace engine {
namespace {
// Static initialisation runs right after the loader, before main(): close enough to the
// process start for the start-up figure the log reports.
const auto kProcessStart = std::chrono::steady_clock::now();
constexpr float kMaxFrameSeconds = 0.1f;  // after a stall the game slows down, it doesn't jump
constexpr Color kBackground{0.08f, 0.06f, 0.05f, 1};
constexpr double kFrameSeconds = 1.0 / 60.0;
// A fingertip's width in window units (CSS pixels in a page): the least a touch may aim at.
constexpr float kFingerWidth = 44.0f;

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

// Black over the output outside the view (the bars of a window that is not 16:9).
void fillBars(SDL_Renderer* r, const Letterbox& box) {
    const Renderer::Viewport& v = box.view;
    const int ow = box.outputW, oh = box.outputH;
    const SDL_Rect bars[] = {{0, 0, ow, v.y},
                             {0, v.y + v.h, ow, oh - v.y - v.h},
                             {0, v.y, v.x, v.h},
                             {v.x + v.w, v.y, ow - v.x - v.w, v.h}};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r, &bar);
}

// The renderer this machine draws fastest with; `vsync` says whether it claims to wait for the
// display when presenting.
SDL_Renderer* createRenderer(SDL_Window* window, bool& vsync) {
    const DrawingChoice choice = chooseDrawingBackend(probeMachineDrawing());
    SDL_Renderer* r = nullptr;
    if (choice.backend == DrawingBackend::Accelerated)
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software one draws straight into the window's framebuffer (X shared memory), not
    // through a GL texture: the WindowHost sets that hint before anything else.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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

struct Placement {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = 0, h = 0;
    bool fullscreen = false;
};

// The sizes the window can take, live and when it reopens. Past the largest, the software
// renderer's window surface no longer fits SDL's sizes (32767 a side asks for more memory than
// there is; 40000 wraps round and draws outside its pixels).
constexpr int kMinWidth = 320, kMinHeight = 180;
constexpr int kMaxSide = 16384;

// Where the window was last time, if that still fits a display; else the default, centred.
Placement rememberedPlacement(const PrefStore& prefs, const WindowOptions& win) {
    namespace wp = windowprefs;
    Placement p;
    p.w = win.width;
    p.h = win.height;
    p.fullscreen = win.fullscreen || prefs.getInt(wp::kFullscreen) != 0;
    const int w = prefs.getInt(wp::kWidth), h = prefs.getInt(wp::kHeight);
    if (w >= kMinWidth && h >= kMinHeight && w <= kMaxSide && h <= kMaxSide) {
        p.w = w;
        p.h = h;
        logLine("window: opening at the remembered " + std::to_string(w) + "x" + std::to_string(h));
    }
    if (prefs.hasKey(wp::kX) && prefs.hasKey(wp::kY)) {
        const SDL_Point corner{prefs.getInt(wp::kX), prefs.getInt(wp::kY)};
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
                p.x = corner.x;
                p.y = corner.y;
            }
        }
    }
    return p;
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
    FrameTimes times;
    SDL_FingerID finger = -1;  // the one touch that drives the pointer
    bool fingerDown = false;
    bool firstFrameShown = false;
    bool screenKeptOn = false;
#ifdef __EMSCRIPTEN__
    bool pageFullscreen = false;   // the page's state at the last frame
    bool fullscreenAsked = false;  // the setting last acted on
#endif
    Uint64 lastTicks = 0;
    std::string consoleAnswer;  // the page's last console answer (see fk_console)

    ~Impl() {
        if (times.frames() > 0) logLine("window: " + times.summary());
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
    keepBigBlocksOutOfTheHeap();
    setLogFile(logFile(dataDir));
    installCrashReports(dataDir, FK_VERSION);
    logLine("assets: " + assetsDir());
    // The save opens on its own thread while SDL starts its video (tens of milliseconds each: a
    // first launch creates the database, its journal and its WAL); the window waits for it, as
    // its remembered place and size are in it. (A page opens it in turn.)
#ifdef __EMSCRIPTEN__
    m.prefs = std::make_unique<SqlitePrefStore>(prefsFile(dataDir));
#else
    std::exception_ptr prefsFailed;
    std::jthread prefsOpening([&] {
        try {
            m.prefs = std::make_unique<SqlitePrefStore>(prefsFile(dataDir));
        } catch (...) {
            prefsFailed = std::current_exception();
        }
    });
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("window: cannot start video: ") + SDL_GetError());
        return;
    }
    // Every hint is set here, before the sound device starts opening on its own thread (SDL's
    // hints have no lock). The framebuffer one only matters to the software renderer: an
    // accelerated renderer draws without the window's framebuffer.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL holds the screen saver off for as long as a window is open; we hold it off only while
    // the game asks (a level is running).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch is a touch, not also a mouse
    // The sound system's probing takes tens of milliseconds: it runs while the save opens and
    // the window appears, and is waited for before the world needs the device. Nothing on this
    // thread touches SDL's audio meanwhile. (A page has no threads to spare: it opens in turn.)
    std::string audioNote;
    bool audioOpened = false;
#ifdef __EMSCRIPTEN__
    audioOpened = m.mixer.openQuietly(audioNote);  // (emscripten's C++ library has no jthread)
#else
    std::jthread audioOpening([&] { audioOpened = m.mixer.openQuietly(audioNote); });
#endif
#ifndef __EMSCRIPTEN__
    prefsOpening.join();
    if (prefsFailed) std::rethrow_exception(prefsFailed);
#endif
    const Placement at = rememberedPlacement(*m.prefs, win);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (at.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = at.w, height = at.h;
#ifdef __EMSCRIPTEN__
    browser::pageSize(width, height);  // the canvas fills the page; SDL follows its resizes
    flags &= ~SDL_WINDOW_FULLSCREEN_DESKTOP;  // a page always opens as it is, never full screen
    m.prefs->setInt(windowprefs::kFullscreen, 0);
#endif
    m.window = SDL_CreateWindow("Falafel & Kebab", at.x, at.y, width, height, flags);
    if (!m.window) {
        logLine(std::string("window: cannot open a window: ") + SDL_GetError());
        return;
    }
    // SDL holds scripted resizes to these and hands them to the window manager for the player's.
    SDL_SetWindowMinimumSize(m.window, kMinWidth, kMinHeight);
    SDL_SetWindowMaximumSize(m.window, kMaxSide, kMaxSide);
    bool vsync = false;
    m.sdl = createRenderer(m.window, vsync);
    if (!m.sdl) {
        logLine(std::string("window: no renderer: ") + SDL_GetError());
        return;
    }
    m.pacer = FramePacer(kFrameSeconds, vsync);

#ifdef __EMSCRIPTEN__
    // The page's files live in memory: each saved frame is copied on to the browser's storage.
    m.prefs->onSaved(browser::syncSaves);
#endif
#ifndef __EMSCRIPTEN__
    if (audioOpening.joinable()) audioOpening.join();
#endif
    if (!audioNote.empty()) logLine(audioNote);
    AudioDevice& audio = audioOpened ? static_cast<AudioDevice&>(m.mixer) : m.silent;
    m.world = std::make_unique<World>(*m.prefs, m.text, audio);
    if (options.seed) m.world->seed(*options.seed);
    m.world->setDataFolder(dataDir);
    m.world->addPlatformService(std::make_unique<FileExchange>(FileExchange::playerFolder(dataDir)));
    m.renderer = std::make_unique<Renderer>(m.sdl, m.text);
    // SDL's software renderer draws into the window's framebuffer, which keeps its pixels from
    // one present to the next: a frame draws only what changed. (An accelerated renderer's
    // back buffer holds nothing known after a present.)
    SDL_RendererInfo info;
    m.renderer->setKeepsPixels(SDL_GetRendererInfo(m.sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    m.console = std::make_unique<Console>(*m.world, *this);
    addWindowCommands();
#ifdef __EMSCRIPTEN__
    if (m.hooks.scenePack)
        m.world->setSceneGate([&m](const std::string& name) {
            const std::string pack = m.hooks.scenePack(m.world->sceneNumberOf(name));
            return pack.empty() || browser::packReady(pack);
        });
#endif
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

// One real frame, in the order of World::frame: the view fitted to the window, the platform's
// events taken (keys, window changes, the pointer in world units), the settings followed, the
// world's frame with its drawing, the present, then the pace held.
void WindowHost::runFrame() {
    fitView();
    pumpEvents();
    followSettings();
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const double drawSeconds = frameAndDraw(frameStart);
    const Uint64 frameEnd = SDL_GetPerformanceCounter();
    SDL_RenderPresent(impl_->sdl);
    impl_->times.add(seconds(frameEnd - frameStart) - drawSeconds, drawSeconds,
                     seconds(SDL_GetPerformanceCounter() - frameEnd));
    noteFirstFrame();
    holdPace();
}

// The letterboxed view for the window's size and pixel density this frame (in a page, kept clear
// of the phone's notch and rounded corners).
void WindowHost::fitView() {
    Impl& m = *impl_;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(m.window, &ww, &wh);
    SDL_GetRendererOutputSize(m.sdl, &ow, &oh);
    ViewInsets keepClear;
#ifdef __EMSCRIPTEN__
    float safe[4];
    browser::safeAreaInsets(safe);
    keepClear = {safe[0], safe[1], safe[2], safe[3]};
#endif
    m.box = Letterbox::fit(ww, wh, ow, oh, keepClear);
}

void WindowHost::pumpEvents() {
    Impl& m = *impl_;
    World& world = *m.world;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m.quit = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (isFullscreenKey(e.key)) {
                    // The setting is the one truth; the window follows it in followSettings().
                    m.prefs->setInt(windowprefs::kFullscreen, isFullscreen() ? 0 : 1);
                } else if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                           m.hooks.onBack) {
                    m.hooks.onBack(world);
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                m.renderer->forgetPixels();
                break;
            case SDL_WINDOWEVENT:
                // Shown, exposed, resized, restored: the framebuffer may be new or written over.
                m.renderer->forgetPixels();
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    rememberPlacement();
                // A page's hidden tab comes as HIDDEN (its animation frames stop, so the loop
                // stands still until the tab shows again).
                if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                     e.window.event == SDL_WINDOWEVENT_HIDDEN) && m.hooks.onFocusLost)
                    m.hooks.onFocusLost(world);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (m.hooks.onFocusLost) m.hooks.onFocusLost(world);
                break;
            case SDL_DROPFILE:  // a file the player dropped on the window: the game takes it
                if (e.drop.file) {
                    if (auto* files = world.platformService<FileExchange>()) files->handIn(e.drop.file);
                    SDL_free(e.drop.file);
                }
                break;
            default:
                pointerEvent(e);
                break;
        }
    }
}

// The mouse and one finger as the game's one pointer, in world units.
void WindowHost::pointerEvent(const SDL_Event& e) {
    Impl& m = *impl_;
    World& world = *m.world;
    Vec2 p;
    switch (e.type) {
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
        case SDL_FINGERDOWN:
            if (m.fingerDown) break;  // one pointer: later fingers are ignored
            // Touches come as fractions of the window.
            if (!windowToWorld(e.tfinger.x * static_cast<float>(m.box.windowW),
                               e.tfinger.y * static_cast<float>(m.box.windowH), p))
                break;
            m.finger = e.tfinger.fingerId;
            m.fingerDown = true;
            world.fingerDown(p, m.box.toWorldLength(kFingerWidth));
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!m.fingerDown || e.tfinger.fingerId != m.finger) break;
            windowToWorld(e.tfinger.x * static_cast<float>(m.box.windowW),
                          e.tfinger.y * static_cast<float>(m.box.windowH), p);
            world.pointerMove(p);
            if (e.type == SDL_FINGERUP) {
                world.pointerUp();
                m.fingerDown = false;
            }
            break;
        default:
            break;
    }
}

// The world's frame on the time since the last one, drawn into the view; answers the seconds
// its drawing took.
double WindowHost::frameAndDraw(std::uint64_t frameStart) {
    Impl& m = *impl_;
    World& world = *m.world;
    float dt = static_cast<float>(frameStart - m.lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
    m.lastTicks = frameStart;
    dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
    Uint64 drawStart = 0, drawEnd = 0;
    world.frame(dt, [&] {
        drawStart = SDL_GetPerformanceCounter();
        fillBars(m.sdl, m.box);
        m.renderer->draw(world, m.box.view, kBackground);
        SDL_RenderFlush(m.sdl);  // batched drawing lands here, not in the present
        drawEnd = SDL_GetPerformanceCounter();
    });
    return seconds(drawEnd - drawStart);
}

void WindowHost::noteFirstFrame() {
    Impl& m = *impl_;
    if (m.firstFrameShown) return;
    m.firstFrameShown = true;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - kProcessStart);
    logLine("window: first frame on screen " + std::to_string(ms.count()) + " ms after start");
#ifdef __EMSCRIPTEN__
    browser::firstFrameShown();
#endif
}

// Holds the pace near 60 frames a second where presenting does not wait for the display (in a
// page the browser's animation frames set the pace).
void WindowHost::holdPace() {
#ifndef __EMSCRIPTEN__
    Impl& m = *impl_;
    const double wait = m.pacer.afterPresent(seconds(SDL_GetPerformanceCounter()));
    if (m.pacer.justFoundFakeVsync()) logLine("window: vsync does not hold here; pacing frames itself");
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
#endif
}

bool WindowHost::isFullscreen() const {
#ifdef __EMSCRIPTEN__
    return browser::isFullscreen();
#endif
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// A windowed window's place and size, saved as the player leaves them.
void WindowHost::rememberPlacement() {
    Impl& m = *impl_;
    if (isFullscreen() || (SDL_GetWindowFlags(m.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m.window, &x, &y);
    SDL_GetWindowSize(m.window, &w, &h);
    m.prefs->setInt(windowprefs::kX, x);
    m.prefs->setInt(windowprefs::kY, y);
    m.prefs->setInt(windowprefs::kWidth, w);
    m.prefs->setInt(windowprefs::kHeight, h);
}

// The full-screen setting (F11, Alt+Enter or the game's settings) and the game's wish to keep
// the screen on, applied when they change.
void WindowHost::followSettings() {
    Impl& m = *impl_;
    const bool wantFull = m.prefs->getInt(windowprefs::kFullscreen) != 0;
#ifdef __EMSCRIPTEN__
    // A page enters full screen only on the player's own tap: the request is made in the frame
    // right after the tap that changed the setting (while the browser still counts the tap),
    // never on the setting alone. Leaving it by Esc or the browser's own control changes the
    // setting to match, so that it sticks; a refused request does too.
    const bool pageFull = browser::isFullscreen();
    if (pageFull != m.pageFullscreen || browser::takeFullscreenRefusal()) {
        m.pageFullscreen = m.fullscreenAsked = pageFull;
        if (wantFull != pageFull) m.prefs->setInt(windowprefs::kFullscreen, pageFull ? 1 : 0);
        logLine(pageFull ? "window: full screen" : "window: windowed");
    } else if (wantFull != m.fullscreenAsked) {
        m.fullscreenAsked = wantFull;
        browser::requestFullscreen(wantFull);
    }
#else
    if (wantFull != isFullscreen()) {
        SDL_SetWindowFullscreen(m.window, wantFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        logLine(wantFull ? "window: full screen" : "window: windowed");
    }
#endif
    const bool keepOn = m.hooks.keepScreenOn && m.hooks.keepScreenOn(*m.world);
    if (keepOn != m.screenKeptOn) {
        m.screenKeptOn = keepOn;
        keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        logLine(keepOn ? "window: screen saver held off" : "window: screen saver allowed");
    }
}

void WindowHost::addWindowCommands() {
    Console& c = *impl_->console;
    c.registerCommand("key", [this](Console& con, const Console::Args& a) {
        if (a.size() != 1) throw ConsoleError("usage: key NAME (Escape, F11, AltEnter)");
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(impl_->window);
        e.key.state = SDL_PRESSED;
        if (a[0] == "Escape") e.key.keysym.sym = SDLK_ESCAPE;
        else if (a[0] == "F11") e.key.keysym.sym = SDLK_F11;
        else if (a[0] == "AltEnter") {
            e.key.keysym.sym = SDLK_RETURN;
            e.key.keysym.mod = KMOD_LALT;
        } else throw ConsoleError("unknown key " + a[0]);
        SDL_PushEvent(&e);
        con.runFrames(1);
    });
    c.registerCommand("drop", [this](Console& con, const Console::Args& a) {
        if (a.size() != 1) throw ConsoleError("usage: drop FILE");
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        e.drop.windowID = SDL_GetWindowID(impl_->window);
        e.drop.file = SDL_strdup(a[0].c_str());  // freed by whoever takes the event, as SDL's own
        SDL_PushEvent(&e);
        con.runFrames(1);
    });
    c.registerCommand("resize", [this](Console& con, const Console::Args& a) {
        int w = 0, h = 0;
        if (a.size() != 2 || !(w = std::atoi(a[0].c_str())) || !(h = std::atoi(a[1].c_str())))
            throw ConsoleError("usage: resize WIDTH HEIGHT");
        SDL_SetWindowSize(impl_->window, w, h);
        con.runFrames(2);
    });
}

int WindowHost::run() {
    if (!ok()) return 2;
#ifdef __EMSCRIPTEN__
    browser::runOnAnimationFrames([this] { runFrame(); });  // returns at once; the page goes on
#else
    while (!impl_->quit) runFrame();
#endif
    return 0;
}

const std::string& WindowHost::runConsoleLine(const std::string& line) {
    std::istringstream in(line);
    std::ostringstream out;
    impl_->console->run(in, out, false);
    impl_->consoleAnswer = out.str();
    return impl_->consoleAnswer;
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
    return canvas.savePng(path, &why);
}

#ifdef __EMSCRIPTEN__
// The page's console, for its tests: runs lines of the automation language on the host that
// pre.js knows as Module.fkHost, and answers what the console printed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fk_console(WindowHost* host, const char* line) {
    return host->runConsoleLine(line).c_str();
}

int playInWindow(const HostOptions& options, const WindowOptions& window, const GameHooks& hooks,
                 const std::string&) {
    // One page plays on its own storage: the folder is resolved, not locked.
    std::string why;
    HostOptions resolved = options;
    resolved.dataDir = resolveDataDir(options.dataDir, why);
    if (resolved.dataDir.empty()) {
        std::cerr << "falafel-kebab: " << why << '\n';
        return 2;
    }
    // The page outlives main(): the host lives as long as the page does.
    auto* host = new WindowHost(resolved, window, hooks);
    if (!host->ok()) {
        std::cerr << "falafel-kebab: cannot open a window (see the log)\n";
        return 2;
    }
    EM_ASM({ Module.fkHost = $0; }, host);
    return host->run();
}
#else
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
#endif

}  // namespace engine
