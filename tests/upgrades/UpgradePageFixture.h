/*
 * Control runs from a stored-value setup through open(), which builds the menu scene and clicks
 * ShowUpgrades, to lookups that read buttons, sprites and labels by object name. HummusUpgradePage
 * and GrillUpgradePage declare the same member names with their own restaurant's values, so one
 * test body can run on either. Their tables have to agree: a name in the usable or unlock sets is
 * also a key in kHandlers, and the last step's level equals kAllOpen.
 */
#pragma once
// A restaurant menu built as the game builds it, opened on its upgrade page, with the lookups
// the upgrade page tests share; and each restaurant's page as the tests typed over both
// restaurants know it (its selector, its keys, the levels at which its buttons open).
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusMenu.h"
#include "tests/support/TestWorld.h"
#include "upgrades/FalafelRestKitchenUpdates.h"
#include "upgrades/MashawiRestKitchenUpdate.h"

namespace fktest {

class UpgradePageTest : public WorldTest {
protected:
    // One frame runs on the built scene before the click and one after it, so lookups see the page
    // after it has updated. A failed ASSERT_TRUE returns from this function only; the calling test
    // carries on.
    void open(void (*build)(engine::World&)) {
        scene(build);
        frames(1);
        ASSERT_TRUE(world.click(*world.find("ShowUpgrades")));
        frames(1);
    }
    engine::SceneObject& obj(const std::string& name) {
        // findAny also returns inactive objects, which tests need to check hidden ones such as
        // PickUpgradeHint.
        engine::SceneObject* o = world.findAny(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool usable(const std::string& upgrade) {
        // Reads the button's own flag, not whether it is on screen, so a button under a closed tab
        // can be asked too.
        return obj(upgrade).getComponent<engine::Button>()->interactable;
    }
    std::string sprite(const std::string& name, int child = -1) {
        // -1 reads the named object's own image, as for SideStar1; 0 and up reads a direct
        // child's, as for a button's stars at 0 to 2.
        engine::SceneObject* o = &obj(name);
        if (child >= 0) o = o->child(child);
        return o->getComponent<engine::Image>()->sprite;
    }
    // The label at `path` (child indexes) under `name`.
    std::string text(const std::string& name, std::initializer_list<int> path = {}) {
        // The path is walked downwards: {2, 1} reads the second child of the third child, and an
        // empty path the object's own label. A derived class that declares another text() hides
        // this one.
        engine::SceneObject* o = &obj(name);
        for (int i : path) o = o->child(i);
        return o->getComponent<engine::Text>()->text();
    }
};

// The upgrades that become usable at a "LastUnlocked" (-1: the key is not there yet).
struct UnlockStep {
    int lastUnlocked;
    // Only what is new at this step; the full usable set is kUsableFromTheStart plus the sets of
    // the steps so far. An empty set states that nothing opens there, so 17 before 18 pins the
    // exact level.
    std::set<std::string> added;
};

class HummusUpgradePage : public UpgradePageTest {
public:
    static constexpr const char* kName = "Hummus";

protected:
    using Selector = FalafelRestKitchenUpdates;
    static constexpr const char* kSelector = "FalafelRestKitchenUpdates";
    static constexpr const char* kSelectionKey = "SelectedKUpgrade";
    static constexpr const char* kOtherSelectionKey = "SelectedMashawiUpgrade";
    static constexpr const char* kLastUnlockedKey = "HummusRestLevelLastUnlocked";
    static constexpr int kAllOpen = 18;
    // These 13 names and the 8 added in kSteps make 21 of the 24 in kHandlers; HummusSpeakers,
    // HummusTV and HummusTables are in neither, so the tables give no opening level for them.
    inline static const std::set<std::string> kUsableFromTheStart{
        "RegSlots",  "RegPrice",      "TeaCups",   "TeaPrice",     "FalafelPlace", "FalafelPrice", "HummusPrice",
        "ChickPeaPrice", "MintPrice", "SourPrice", "HummusLights", "HummusPlants", "HummusChairs"};
    inline static const std::vector<UnlockStep> kSteps{
        {0, {}},  {3, {}},  {4, {"HamamSlots", "HamamPrice", "FoolPrice"}}, {7, {}}, {8, {"SaladRegPrice"}},
        {11, {"SaladTahPrice"}}, {12, {"HotSauce"}}, {17, {}}, {18, {"ContPortions", "ContPrice"}},
    };
    static constexpr const char* kLastToOpen = "ContPrice";
    static constexpr const char* kClicked = "HotSauce";  // clicked on the page once every level is open
    // Each upgrade's handler on the selector, with the key it selects, in button order.
    inline static const std::vector<std::pair<void (Selector::*)(), const char*>> kHandlers{
        {&Selector::RegSlotsUpdater, "RegSlots"},         {&Selector::RegBredPrice, "RegPrice"},
        {&Selector::TeaCupsUpdater, "TeaCups"},           {&Selector::TeaPriceUpdater, "TeaPrice"},
        {&Selector::FalafelPlaceUpdater, "FalafelPlace"}, {&Selector::FalafelPriceUpdater, "FalafelPrice"},
        {&Selector::HamamSlotsUpdater, "HamamSlots"},     {&Selector::HamamPriceUpdater, "HamamPrice"},
        {&Selector::HummusPriceUpdater, "HummusPrice"},   {&Selector::FoolPriceUpdater, "FoolPrice"},
        {&Selector::SaladRegPriceUpdater, "SaladRegPrice"}, {&Selector::SaladTahPriceUpdater, "SaladTahPrice"},
        {&Selector::HotSaucePriceUpdater, "HotSauce"},    {&Selector::ContPortionsUpdater, "ContPortions"},
        {&Selector::ContPriceUpdater, "ContPrice"},       {&Selector::ChickPeaPriceUpdater, "ChickPeaPrice"},
        {&Selector::MintPriceUpdater, "MintPrice"},       {&Selector::SourPriceUpdater, "SourPrice"},
        {&Selector::LightsUpdater, "HummusLights"},       {&Selector::PlantsUpdater, "HummusPlants"},
        {&Selector::ChairsUpdater, "HummusChairs"},       {&Selector::SpeakersUpdater, "HummusSpeakers"},
        {&Selector::TVUpdater, "HummusTV"},               {&Selector::TablesUpdater, "HummusTables"},
    };
    // A button of the kitchen panel's first row and one of its last; the restaurant panel's first
    // and last buttons.
    static constexpr const char* kKitchenTopRow = "RegSlots";
    // The last kHandlers entry before the restaurant panel's HummusLights.
    static constexpr const char* kKitchenBottomRow = "SourPrice";
    static constexpr std::pair<const char*, const char*> kRestaurantRows{"HummusLights", "HummusTables"};

    // This declaration hides the base open(build), so the call has to be qualified.
    void open() { UpgradePageTest::open(scenes::buildHummusMenu); }
};

class GrillUpgradePage : public UpgradePageTest {
public:
    static constexpr const char* kName = "Grill";

protected:
    using Selector = MashawiRestKitchenUpdate;
    static constexpr const char* kSelector = "MashawiRestKitchenUpdate";
    static constexpr const char* kSelectionKey = "SelectedMashawiUpgrade";
    static constexpr const char* kOtherSelectionKey = "SelectedKUpgrade";
    static constexpr const char* kLastUnlockedKey = "MashawiRestLevelLastUnlocked";
    static constexpr int kAllOpen = 18;
    // With the 4 names added in kSteps, these 13 cover all 17 entries of kHandlers.
    inline static const std::set<std::string> kUsableFromTheStart{
        "MangalMLevel",  "MangalVLevel",  "PlateLevel",      "PlatePriceLevel", "ColaPriceLevel",
        "KababPriceLevel", "OnionsPriceLevel", "MashawiLights", "MashawiPlants", "MashawiChairs",
        "MashawiSpeakers", "MashawiTV",   "MashawiTables"};
    // Starts at -1 so that an absent key is covered as well as a stored 0; neither adds a button.
    inline static const std::vector<UnlockStep> kSteps{
        {-1, {}}, {0, {}}, {3, {}}, {4, {"KoftahPriceLevel", "PeppersPriceLevel"}}, {17, {}},
        {18, {"SheeshPriceLevel", "TomatoPriceLevel"}},
    };
    static constexpr const char* kLastToOpen = "TomatoPriceLevel";
    static constexpr const char* kClicked = "OnionsPriceLevel";
    // Pairs follow the key a handler selects, not its name: MPlatesUpdater goes with
    // MashawiPlants.
    inline static const std::vector<std::pair<void (Selector::*)(), const char*>> kHandlers{
        {&Selector::MangalMLevel, "MangalMLevel"},         {&Selector::MangalVLevel, "MangalVLevel"},
        {&Selector::PlateLevel, "PlateLevel"},             {&Selector::PlatePriceLevel, "PlatePriceLevel"},
        {&Selector::ColaPriceLevel, "ColaPriceLevel"},     {&Selector::KababPriceLevel, "KababPriceLevel"},
        {&Selector::OnionsPriceLevel, "OnionsPriceLevel"}, {&Selector::KoftahPriceLevel, "KoftahPriceLevel"},
        {&Selector::PeppersPriceLevel, "PeppersPriceLevel"}, {&Selector::SheeshPriceLevel, "SheeshPriceLevel"},
        {&Selector::TomatoPriceLevel, "TomatoPriceLevel"}, {&Selector::MLightUpdater, "MashawiLights"},
        {&Selector::MPlatesUpdater, "MashawiPlants"},      {&Selector::MChairsUpdater, "MashawiChairs"},
        {&Selector::MSpeakersUpdater, "MashawiSpeakers"},  {&Selector::MTVUpdater, "MashawiTV"},
        {&Selector::MTablesUpdater, "MashawiTables"},
    };
    static constexpr const char* kKitchenTopRow = "MangalMLevel";
    // Also kLastToOpen, so it stays locked below level 18, while the hummus page's SourPrice is
    // usable from the start.
    static constexpr const char* kKitchenBottomRow = "TomatoPriceLevel";
    static constexpr std::pair<const char*, const char*> kRestaurantRows{"MashawiLights", "MashawiTables"};

    void open() { UpgradePageTest::open(scenes::buildGrillMenu); }
};

}  // namespace fktest
