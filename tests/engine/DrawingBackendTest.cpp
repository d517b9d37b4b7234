// The window's renderer choice: Software where OpenGL would be drawn on the CPU.
#include <gtest/gtest.h>

#include "engine/host/DrawingBackend.h"

using engine::DrawingBackend;
using engine::MachineDrawing;

TEST(DrawingBackend, SoftwareWhereOpenGlWouldRunOnTheCpuAcceleratedWhereAGpuIs) {
    struct Case {
        const char* name;
        MachineDrawing machine;
        DrawingBackend expect;
    };
    // The machine's values are the video driver, whether a GPU device was found, whether software
    // GL is forced, and the renderer the user asked for, empty for none. A request wins over what
    // was detected, in both directions. A missing device means Software on x11 but not on Windows
    // or Emscripten, where it says nothing about the GPU, and an offscreen display gets Software
    // even with a device.
    const Case cases[] = {
        {"X11 with a GPU", {"x11", true, false, ""}, DrawingBackend::Accelerated},
        {"X11 without a GPU device (llvmpipe)", {"x11", false, false, ""}, DrawingBackend::Software},
        {"Wayland with software GL forced", {"wayland", true, true, ""}, DrawingBackend::Software},
        {"Windows has no /dev/dri but a GPU driver", {"windows", false, false, ""}, DrawingBackend::Accelerated},
        {"Emscripten draws through WebGL", {"Emscripten", false, false, ""}, DrawingBackend::Accelerated},
        {"an offscreen display", {"offscreen", true, false, ""}, DrawingBackend::Software},
        {"the user asks for GL even on llvmpipe", {"x11", false, false, "opengl"}, DrawingBackend::Accelerated},
        {"the user asks for software even with a GPU", {"x11", true, false, "software"}, DrawingBackend::Software},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto choice = engine::chooseDrawingBackend(c.machine);
        EXPECT_EQ(choice.backend, c.expect);
        // Every choice must come with a reason, but its wording is left free.
        EXPECT_FALSE(choice.reason.empty());
    }
}
