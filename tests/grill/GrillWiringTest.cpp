// The grill's builder-wired components say on creation what their builder left out, instead of
// doing nothing later when pressed: loud in debug and sanitizer builds, a log line in release.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "grill/MashawiIns.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiPlates.h"
#include "grill/PepsiIns.h"
#include "tests/support/TestWorld.h"

namespace {

class GrillWiring : public fktest::WorldTest {};

TEST_F(GrillWiring, ADispenserOrPlateBuiltWithoutItsPartsSaysWhatIsMissing) {
    struct Case {
        const char* line;  // the start of the wiring line
        std::function<void(engine::World&)> build;
    };
    const Case cases[] = {
        {"wiring: MashawiInsStick on Kebab: needs its skewer template",
         [](engine::World& w) { w.createObject("Kebab").addComponent<MashawiInsStick>(); }},
        {"wiring: MashawiInsVeg on OnionsPlate: needs its vegetable template",
         [](engine::World& w) { w.createObject("OnionsPlate").addComponent<MashawiInsVeg>(); }},
        {"wiring: MashawiIns on Plates: needs its plate template",
         [](engine::World& w) { w.createObject("Plates").addComponent<MashawiIns>(); }},
        {"wiring: PepsiIns on Pepsi: needs its cup template",
         [](engine::World& w) { w.createObject("Pepsi").addComponent<PepsiIns>(); }},
        {"wiring: MashawiPlates on Plate: needs its picture",
         [](engine::World& w) { w.createObject("Plate").addComponent<MashawiPlates>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (engine::wiringFaultsStop()) {
            EXPECT_DEATH(scene(c.build), c.line);
            continue;
        }
        engine::takeRecentLogLines();
        scene(c.build);
        const auto lines = engine::takeRecentLogLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.line, 0) == 0; }));
    }
}

}  // namespace
