#include "engine/host/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace engine::browser {

void pageSize(int& width, int& height) {
    width = EM_ASM_INT({ return window.innerWidth; });
    height = EM_ASM_INT({ return window.innerHeight; });
}

void safeAreaInsets(float out[4]) {
    // page.html measures it (Module.fkSafeArea: 0 left, 1 top, 2 right, 3 bottom).
    for (int side = 0; side < 4; ++side)
        out[side] = static_cast<float>(EM_ASM_DOUBLE({ return Module.fkSafeArea ? Module.fkSafeArea($0) : 0; }, side));
}

void syncSaves() {
    // pre.js keeps the state of the copy (running, another one wanted) on the Module.
    EM_ASM({ Module.fkSyncSaves(); });
}

bool packReady(const std::string& name) {
    return EM_ASM_INT({ return Module.fkPackReady(UTF8ToString($0)) ? 1 : 0; }, name.c_str()) != 0;
}

bool isFullscreen() { return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0; }

void requestFullscreen(bool full) { EM_ASM({ Module.fkRequestFullscreen($0 != 0); }, full ? 1 : 0); }

bool takeFullscreenRefusal() {
    return EM_ASM_INT({
        var refused = Module.fkFullscreenRefused;
        Module.fkFullscreenRefused = false;
        return refused ? 1 : 0;
    }) != 0;
}

void offerDownload(const std::string& name, std::string_view bytes) {
    EM_ASM({ Module.fkDownload(UTF8ToString($0), HEAPU8.slice($1, $1 + $2)); }, name.c_str(), bytes.data(),
           bytes.size());
}

void pickFile(size_t maxBytes) { EM_ASM({ Module.fkPickFile($0); }, static_cast<double>(maxBytes)); }

bool takePickedFile(std::string& path) {
    const int length = EM_ASM_INT({ return Module.fkPicked ? lengthBytesUTF8(Module.fkPicked) : -1; });
    if (length < 0) return false;
    path.assign(static_cast<size_t>(length) + 1, '\0');
    EM_ASM({
        stringToUTF8(Module.fkPicked, $0, $1);
        Module.fkPicked = null;
    }, path.data(), length + 1);
    path.resize(static_cast<size_t>(length));
    return true;
}

void firstFrameShown() {
    EM_ASM({
        Module.fkFirstFrameMs = performance.now();
        if (Module.fkOnFirstFrame) Module.fkOnFirstFrame();
    });
}

namespace {
// Each frame's duration goes to the page (pre.js keeps the recent ones), for the figures.
void step(void* frame) {
    const double start = emscripten_get_now();
    (*static_cast<std::function<void()>*>(frame))();
    EM_ASM({ Module.fkFrameDone($0); }, emscripten_get_now() - start);
}
}  // namespace

void runOnAnimationFrames(std::function<void()> frame) {
    // Lives as long as the page; the loop never ends.
    auto* kept = new std::function<void()>(std::move(frame));
    emscripten_set_main_loop_arg(step, kept, 0, false);
}

}  // namespace engine::browser
#endif
