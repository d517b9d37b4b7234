#include "engine/host/HeadlessHost.h"

#include <fstream>
#include <iostream>

#include "engine/CrashReport.h"
#include "engine/FileExchange.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SqlitePrefStore.h"
#include "engine/TtfTextService.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "engine/host/DataDir.h"
#include "engine/host/ProcessMemory.h"
#include "engine/host/SaveFolder.h"

namespace engine {

// Declaration order is construction order: the World needs its services, the console its World,
// the renderer its canvas and fonts.
struct HeadlessHost::Services {
    // The host is still being constructed here and its services_ is null, so none of these
    // constructors may call back into it.
    Services(const std::string& dataDir, ConsoleHost& host)
        : prefs(prefsFile(dataDir)), world(prefs, text, audio), console(world, host) {}
    SqlitePrefStore prefs;
    TtfTextService text;
    NullAudioDevice audio;
    World world;
    Console console;
    Canvas canvas{kWidth, kHeight};
    Renderer renderer{canvas.renderer(), text};
};

HeadlessHost::HeadlessHost(const HostOptions& options, const GameRegistrar& registerGame) {
    const std::string& dataDir = options.dataDir;
    keepBigBlocksOutOfTheHeap();
    setLogFile(logFile(dataDir));
    installCrashReports(dataDir, FK_VERSION);
    logLine("assets: " + assetsDir());
    services_ = std::make_unique<Services>(dataDir, *this);
    // It draws only for screenshots: a picture is decoded again rather than held between them.
    services_->renderer.setHoldsOnlyShownPictures(true);
    World& w = services_->world;
    w.seed(options.seed.value_or(kDefaultSeed));
    w.setDataFolder(options.dataDir);
    // No player sits at a headless run: what it hands over goes into its data folder.
    w.addPlatformService(std::make_unique<FileExchange>(options.dataDir));
    // A scene that fails to build leaves the console running on whatever was built, so that a
    // script can still look at it and report.
    try {
        registerGame(w, &services_->console);
        if (!w.loadScene(0)) logLine("headless: the game has no scene 0");
    } catch (const std::exception& e) {
        logLine(std::string("headless: scene 0 failed to build: ") + e.what());
    }
}

HeadlessHost::~HeadlessHost() {
    // Reset by hand because members are destroyed only after this body, when the log file would
    // already be gone for anything logged during teardown.
    services_.reset();
    setLogFile({});
}

World& HeadlessHost::world() { return services_->world; }
Console& HeadlessHost::console() { return services_->console; }

int HeadlessHost::runScript(std::istream& in, std::ostream& out, bool interactive) {
    return services_->console.run(in, out, interactive);
}

// The step is fixed whatever the real time spent, so a script's result does not depend on the
// machine's speed.
void HeadlessHost::runFrame() { services_->world.frame(1.0f / Console::kFramesPerSecond); }

// A release carries no position to the World: p is used for Down and Move only.
void HeadlessHost::sendPointer(PointerAction action, Vec2 p) {
    World& w = services_->world;
    if (action == PointerAction::Down) w.pointerDown(p);
    else if (action == PointerAction::Move) w.pointerMove(p);
    else w.pointerUp();
}

bool HeadlessHost::saveScreenshot(const std::string& path, std::string& why) {
    if (!services_->canvas.ok()) {
        why = "no drawing canvas";
        return false;
    }
    services_->renderer.draw(services_->world);
    return services_->canvas.savePng(path, &why);
}

int runHeadless(const HostOptions& options, const std::string& script, const GameRegistrar& registerGame) {
    std::ifstream file;
    const bool interactive = script == "-";
    // The script is opened before the folder is locked, so a bad path ends the run without
    // touching the save.
    if (!interactive) {
        file.open(script);
        if (!file) {
            std::cerr << "falafel-kebab: cannot read the script " << script << '\n';
            return 2;
        }
    }
    // Declared before the host, so it is destroyed after it: the lock is held until the preference
    // store has closed.
    const SaveFolder folder(options.dataDir);
    if (!folder.ok()) {
        std::cerr << "falafel-kebab: " << folder.problem() << '\n';
        return 2;
    }
    HostOptions resolved = options;
    resolved.dataDir = folder.path();
    HeadlessHost host(resolved, registerGame);
    return host.runScript(interactive ? std::cin : file, std::cout, interactive);
}

}  // namespace engine
