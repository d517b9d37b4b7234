// Fuzz target: an automation script, run line by line by the console over the whole game (every
// scene and game command registered), on an in-memory store.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/Console.h"
#include "engine/Log.h"
#include "scenes/Scenes.h"
#include "tests/fuzz/FuzzWorld.h"

namespace {

// Frames a script may run, so that `frames 2000000000` ends; past them every frame command
// fails as a bad line. No screenshots: an input must not write files.
class FuzzHost : public engine::ConsoleHost {
public:
    static constexpr int kFrameBudget = 600;
    explicit FuzzHost(engine::World& world) : world_(world) {}

    void sendPointer(engine::PointerAction action, engine::Vec2 p) override {
        if (action == engine::PointerAction::Down) world_.pointerDown(p);
        else if (action == engine::PointerAction::Move) world_.pointerMove(p);
        else world_.pointerUp();
    }
    void runFrame() override {
        if (framesLeft_-- <= 0) throw engine::ConsoleError("the fuzz run's frames are spent");
        world_.frame(1.0f / engine::Console::kFramesPerSecond);
    }
    bool saveScreenshot(const std::string&, std::string& why) override {
        why = "no screenshots while fuzzing";
        return false;
    }

private:
    engine::World& world_;
    int framesLeft_ = kFrameBudget;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    const std::string script(reinterpret_cast<const char*>(data), size);
    fkfuzz::FuzzWorld f;
    FuzzHost host(f.world);
    engine::Console console(f.world, host);
    registerGameScenes(f.world, &console);
    f.world.loadScene(0);
    f.world.flushSceneLoad();
    std::istringstream in(script);
    std::ostringstream out;
    console.run(in, out, false);
    engine::takeRecentLogLines();
    return 0;
}
