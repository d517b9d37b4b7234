#pragma once
// Which SDL renderer a window draws with, chosen by what the machine offers.
//
// A GPU draws the game fastest through SDL's accelerated renderer. Without one, OpenGL itself is
// drawn on the CPU (Mesa's llvmpipe): creating that renderer then costs more than a whole start
// of the game and every frame goes through a GL emulation, so SDL's own software renderer,
// presenting straight into the window's shared-memory framebuffer, is faster at everything.
// The choice has to be made before any GL driver is loaded, so it goes by cheap facts.
#include <string>

namespace engine {

enum class DrawingBackend { Accelerated, Software };

struct MachineDrawing {
    std::string videoDriver;        // SDL's video driver: "x11", "wayland", "windows", ...
    bool gpuDeviceNode = true;      // Linux: a GPU device node (/dev/dri) that Mesa could use
    bool softwareGlForced = false;  // LIBGL_ALWAYS_SOFTWARE or a software GALLIUM_DRIVER
    std::string renderDriverHint;   // SDL_RENDER_DRIVER as the user set it, empty when unset
};

// Reads the facts of this machine (after SDL's video subsystem has started).
MachineDrawing probeMachineDrawing();

struct DrawingChoice {
    DrawingBackend backend;
    std::string reason;  // for the log
};
DrawingChoice chooseDrawingBackend(const MachineDrawing& machine);

}  // namespace engine
