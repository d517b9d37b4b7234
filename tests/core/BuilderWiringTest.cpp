// Builder-wired components say on creation what their builder left out (a reference, a picture, a
// child at its index), instead of doing nothing later when pressed: loud in debug and sanitizer
// builds, a log line in release.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "grill/MangalAva2.h"
#include "grill/MangalAva3.h"
#include "grill/MashawiIns.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiPlates.h"
#include "grill/PepsiIns.h"
#include "grill/ReadyMark.h"
#include "grill/itemsProductID.h"
#include "hummus/TeaStove.h"
#include "map/LevelManagerNew.h"
#include "map/PageTabs.h"
#include "map/UnlockRest.h"
#include "monetization/ManageCoinsIAP.h"
#include "results/MoneyText.h"
#include "results/PauseScreen.h"
#include "results/ResultsGoalBar.h"
#include "results/CashPickupEffect.h"
#include "results/CheckMoney.h"
#include "results/ClockSeconds.h"
#include "results/LevelUpNotice.h"
#include "results/StarsPopulater.h"
#include "tutorials/HumTut1.h"
#include "tutorials/WorldTut1.h"
#include "upgrades/UpgradesSwitcher.h"
#include "tests/support/TestWorld.h"

namespace {

// Adds nothing to WorldTest; it gives the test its suite name and the inherited scene() helper
// that runs each builder.
class BuilderWiring : public fktest::WorldTest {};

// Makes an object that already carries a SpriteRenderer, with no sprite chosen. The MangalAva2,
// MangalAva3 and CheckMoney cases start from it because their expected lines name some other lack:
// the smoke, the object's name, the collider. The reference returned lets a case add its component
// in the same expression.
engine::SceneObject& withPicture(engine::World& w, const char* name) {
    engine::SceneObject& o = w.createObject(name);
    o.addComponent<engine::SpriteRenderer>();
    return o;
}

// Walks one table of deliberately incomplete builders and expects the matching complaint from
// each. A new component needs only a new row, as the loop below handles both ways a fault can show
// itself.
TEST_F(BuilderWiring, AComponentBuiltWithoutItsPartsSaysWhatIsMissing) {
    struct Case {
        // Holds the component, the object's name and the lack, so renaming an object in a builder
        // means changing its line too. EXPECT_DEATH reads the same text as a regular expression,
        // so keep characters such as brackets, dots and plus signs out of it or escape them.
        const char* line;  // the start of the wiring line
        // Stored rather than run while the table is made, because a build that stops on a fault
        // must do so inside the death test.
        std::function<void(engine::World&)> build;
    };
    // Some rows supply part of what is needed, to pin down the rest: "Menu" gets its levels page
    // but no levels tab, and "ReadyMark" gets a parent, "Kebab", that has no component on it.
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
        {"wiring: MangalAva2 on M2: needs its smoke as Steam1",
         [](engine::World& w) { withPicture(w, "M2").addComponent<MangalAva2>(); }},
        {"wiring: MangalAva3 on Grill: needs to be named M or V and its number",
         [](engine::World& w) { withPicture(w, "Grill").addComponent<MangalAva3>(); }},
        {"wiring: TeaStove on TeaStove: needs its picture",
         [](engine::World& w) { w.createObject("TeaStove").addComponent<TeaStove>(); }},
        {"wiring: CheckMoney on CashPile: needs its collider",
         [](engine::World& w) { withPicture(w, "CashPile").addComponent<CheckMoney>(); }},
        {"wiring: StarsPopulater on FinishScreen: needs its three stars as children 0 to 2",
         [](engine::World& w) { w.createObject("FinishScreen").addComponent<StarsPopulater>(); }},
        {"wiring: StarsPopulater on FinishScreen: needs its free-diamond picture as child 9",
         [](engine::World& w) {
             engine::SceneObject& screen = w.createObject("FinishScreen");
             // The stars become children 0, 1 and 2, which meets the demand of the row before, so
             // the complaint expected here moves on to child 9.
             for (const char* star : {"Star1", "Star2", "Star3"}) w.createObject(star, &screen);
             screen.addComponent<StarsPopulater>();
         }},
        {"wiring: MoneyText on Money: needs a text label to show its number on",
         [](engine::World& w) { w.createObject("Money").addComponent<MoneyText>(); }},
        {"wiring: ClockSeconds on ClockSeconds: needs its clock and a text label",
         [](engine::World& w) { w.createObject("ClockSeconds").addComponent<ClockSeconds>(); }},
        {"wiring: CashPickupEffect on CashPickupEffect: needs its goal bar and its flights as children",
         [](engine::World& w) {
             engine::SceneObject& root = w.createObject("CashPickupEffect");
             // The goal bar is given, so what this row leaves out is the flights.
             root.addComponent<CashPickupEffect>()->goalBar = w.createObject("GoalBar").ref();
             // The child is a bare object with no component, so a child that merely exists must
             // not pass for a flight.
             w.createObject("CashFlight", &root);
         }},
        {"wiring: LevelUpNotice on LevelUpNotice: needs its notice as child 0",
         [](engine::World& w) { w.createObject("LevelUpNotice").addComponent<LevelUpNotice>(); }},
        {"wiring: PauseScreen on PauseScreen: needs its pause panel as child 1",
         [](engine::World& w) { w.createObject("PauseScreen").addComponent<PauseScreen>(); }},
        {"wiring: ResultsGoalBar on GoalBar: needs its fill, its three star marks and its caption",
         [](engine::World& w) { w.createObject("GoalBar").addComponent<ResultsGoalBar>(); }},
        {"wiring: ReadyMark on ReadyMark: needs a grill item as its parent",
         [](engine::World& w) { w.createObject("ReadyMark", &w.createObject("Kebab")).addComponent<ReadyMark>(); }},
        {"wiring: itemsProductID on Bubble: needs its bubble pictures",
         [](engine::World& w) { w.createObject("Bubble").addComponent<itemsProductID>()->RestName = "Mashawi"; }},
        {"wiring: HumTut1 on HumTut1: needs its hint image",
         [](engine::World& w) { w.createObject("HumTut1").addComponent<HumTut1>(); }},
        {"wiring: WorldTut1 on WorldTut1: needs its hint image",
         [](engine::World& w) { w.createObject("WorldTut1").addComponent<WorldTut1>(); }},
        {"wiring: ManageCoinsIAP on CoinsShop: needs its shop panel as child 0",
         [](engine::World& w) { w.createObject("CoinsShop").addComponent<ManageCoinsIAP>(); }},
        {"wiring: UpgradesSwitcher on Tabs: needs its two pages",
         [](engine::World& w) { w.createObject("Tabs").addComponent<UpgradesSwitcher>(); }},
        {"wiring: PageTabs on Menu: needs its levels page and its levels tab",
         [](engine::World& w) { w.createObject("Menu").addComponent<PageTabs>()->levelsPage = w.createObject("Levels").ref(); }},
        {"wiring: UnlockRest on MashawiWindow: needs its levels, videos and buy buttons",
         [](engine::World& w) { w.createObject("MashawiWindow").addComponent<UnlockRest>(); }},
        {"wiring: LevelManagerNew on Levels: needs its level button template and its Spacer",
         [](engine::World& w) { w.createObject("Levels").addComponent<LevelManagerNew>(); }},
    };
    for (const Case& c : cases) {
        // All rows share the same assertions, so the trace is what tells which row failed.
        SCOPED_TRACE(c.line);
        if (engine::wiringFaultsStop()) {
            // The builder runs in a child process, so its death leaves this process and its world
            // able to go on to the next row. The pattern may match anywhere in what the child
            // wrote to stderr.
            EXPECT_DEATH(scene(c.build), c.line);
            // The log lines of the dead child are not in this process, so the check below would
            // have nothing to find.
            continue;
        }
        // The result is dropped on purpose: lines logged before this row must not count towards
        // it.
        engine::takeRecentLogLines();
        scene(c.build);
        const auto lines = engine::takeRecentLogLines();
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. A line that goes on after "needs its cup template" passes, while one with anything
        // in front of "wiring:" does not. Other lines logged during the build are allowed.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.line, 0) == 0; }));
    }
}

}  // namespace
