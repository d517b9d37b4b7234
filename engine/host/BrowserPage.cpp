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

void syncSaves() {
    // pre.js keeps the state of the copy (running, another one wanted) on the Module.
    EM_ASM({ Module.fkSyncSaves(); });
}

void firstFrameShown() {
    EM_ASM({ Module.fkFirstFrameMs = performance.now(); });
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
