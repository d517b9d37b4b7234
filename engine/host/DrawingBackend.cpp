/*
 * Gathers facts about the machine, then picks a renderer from them. The two steps meet only in
 * MachineDrawing: the choice reads no environment itself, so a filled-in struct is enough to
 * exercise every rule.
 */
#include "engine/host/DrawingBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

bool hasGpuDeviceNode() {
    std::error_code ec;
    // With ec passed, a missing or unreadable /dev/dri gives an empty loop instead of an
    // exception, and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}
}  // namespace

MachineDrawing probeMachineDrawing() {
    MachineDrawing m;
    if (const char* driver = SDL_GetCurrentVideoDriver()) m.videoDriver = driver;
    m.renderDriverHint = env("SDL_RENDER_DRIVER");
    const std::string gallium = env("GALLIUM_DRIVER");
    const std::string forced = env("LIBGL_ALWAYS_SOFTWARE");
    // "0" and "false" count as not forced, any other non-empty value as forced; a software
    // GALLIUM_DRIVER is enough by itself.
    m.softwareGlForced = (!forced.empty() && forced != "0" && forced != "false") ||
                         gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swr";
    m.gpuDeviceNode = hasGpuDeviceNode();
    return m;
}

// The first matching rule wins, so the user's hint beats every probed fact. A missing device node
// counts only for the Mesa drivers: "x11" without one gets Software, "windows" without one still
// gets Accelerated.
DrawingChoice chooseDrawingBackend(const MachineDrawing& m) {
    if (!m.renderDriverHint.empty()) {
        if (m.renderDriverHint == "software") return {DrawingBackend::Software, "SDL_RENDER_DRIVER asks for it"};
        return {DrawingBackend::Accelerated, "SDL_RENDER_DRIVER asks for " + m.renderDriverHint};
    }
    if (m.videoDriver == "offscreen" || m.videoDriver == "dummy")
        return {DrawingBackend::Software, "no display to accelerate"};
    // Mesa's desktop drivers: without a GPU node (or when told so) its OpenGL runs on the CPU.
    const bool mesa = m.videoDriver == "x11" || m.videoDriver == "wayland" || m.videoDriver == "kmsdrm";
    if (mesa && m.softwareGlForced) return {DrawingBackend::Software, "OpenGL is forced to software"};
    if (mesa && !m.gpuDeviceNode) return {DrawingBackend::Software, "no GPU device, OpenGL would run on the CPU"};
    return {DrawingBackend::Accelerated, "a GPU is there"};
}

}  // namespace engine
