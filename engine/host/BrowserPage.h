#pragma once
// The window host's side of a web page (the WebAssembly build): the page's size, the save folder
// that outlives the page, and the browser's frame loop. The page itself (the canvas filling the
// window, sound unlocked by the first touch, the save folder loaded before main()) is
// engine/host/web/shell.html and engine/host/web/pre.js.
#ifdef __EMSCRIPTEN__
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine::browser {

// Kept in the page's IndexedDB across visits; pre.js mounts it and loads it before main() runs.
inline constexpr const char* kSaveDir = "/save";

// The page's inner size in CSS pixels (the window's size in SDL's units).
void pageSize(int& width, int& height);
// The page's safe area: CSS pixels along each edge (left, top, right, bottom) that a phone's
// notch or rounded corners may hide.
void safeAreaInsets(float out[4]);
// Copies the save folder into IndexedDB. A call while a copy is under way queues one more
// copy after it, so the last committed frame always reaches the browser's storage.
void syncSaves();
// Whether the page holds the pack of asset files `name` (under the assets folder). If not, the
// page starts fetching it (showing its progress) and a later call says yes once it is there.
bool packReady(const std::string& name);
// Whether the page is in full screen; asks the browser to enter or leave it (it may refuse:
// takeFullscreenRefusal() then says so, once).
bool isFullscreen();
void requestFullscreen(bool full);
bool takeFullscreenRefusal();
// Offers `bytes` to the player as a download called `name`.
void offerDownload(const std::string& name, std::string_view bytes);
// Opens the browser's file picker (the page allows it only inside a tap's activation). The file
// chosen, cut after `maxBytes` + 1 bytes so that a larger one is still seen as too large, is
// copied into the page's memory; takePickedFile() then gives its path, once.
void pickFile(size_t maxBytes);
bool takePickedFile(std::string& path);
// Tells the page that the first frame is on screen (performance.now() since the page opened).
void firstFrameShown();
// Calls `frame` on every animation frame of the page, for the life of the page. Returns at once;
// the caller's stack is gone afterwards, so `frame` must not point into it.
void runOnAnimationFrames(std::function<void()> frame);

}  // namespace engine::browser
#endif
