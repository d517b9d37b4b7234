// A component that its builder left unwired says so on creation: it stops the program in debug
// and sanitizer builds, and logs the line in a release build.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Wiring.h"
#include "tests/support/TestWorld.h"

namespace {

class Needy : public engine::Behaviour<Needy> {
public:
    static constexpr std::string_view kTypeName = "Needy";
    engine::ObjectRef Target;
    bool wired = false;
    void onCreate() override { wired = FK_WIRED(Target.get(), "its target"); }
};

class Wiring : public fktest::WorldTest {
protected:
    Needy* build(bool withTarget) {
        Needy* needy = nullptr;
        scene([&](engine::World& w) {
            needy = w.createObject("Pile").addComponent<Needy>();
            if (withTarget) needy->Target = w.createObject("Target").ref();
        });
        return needy;
    }
};

TEST_F(Wiring, AWiredComponentPassesQuietly) {
    engine::takeRecentLogLines();
    EXPECT_TRUE(build(true)->wired);
    EXPECT_TRUE(engine::takeRecentLogLines().empty());
}

TEST_F(Wiring, AMissingReferenceIsCaughtOnCreation) {
    const char* line = "wiring: Needy on Pile: needs its target (Target.get())";
    if (engine::wiringFaultsStop()) {
        EXPECT_DEATH(build(false), "wiring: Needy on Pile: needs its target");
        return;
    }
    engine::takeRecentLogLines();
    EXPECT_FALSE(build(false)->wired);
    const auto lines = engine::takeRecentLogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
}

}  // namespace
