// The upgrade menus, built as the game builds scenes 1 and 42: what both restaurants' pages do
// alike (typed over both), then the hummus page's stars and icons, its side picture by level
// and language, its tabs and its reading direction.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/HummusMenu.h"
#include "tests/support/RestaurantNames.h"
#include "tests/upgrades/UpgradePageFixture.h"
#include "upgrades/FalafelRestKitchenUpdates.h"
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/HummusUpgradeRules.h"
#include "upgrades/UpgradePictures.h"

namespace {

using engine::SceneObject;

// Both restaurants' upgrade pages: which buttons the unlocked levels make usable, each
// button's upgrade, and where the restaurant's row stands.
template <class Restaurant>
class UpgradeMenus : public Restaurant {};

using Restaurants = testing::Types<fktest::HummusUpgradePage, fktest::GrillUpgradePage>;
TYPED_TEST_SUITE(UpgradeMenus, Restaurants, fktest::RestaurantNames);

TYPED_TEST(UpgradeMenus, ButtonsBecomeUsableAsLevelsUnlockAndStaySo) {
    using Selector = typename TypeParam::Selector;
    this->open();
    std::set<std::string> want = TypeParam::kUsableFromTheStart;
    for (const fktest::UnlockStep& s : TypeParam::kSteps) {
        SCOPED_TRACE("LastUnlocked " + std::to_string(s.lastUnlocked));
        if (s.lastUnlocked >= 0) this->prefs.setInt(TypeParam::kLastUnlockedKey, s.lastUnlocked);
        this->frames(1);
        want.insert(s.added.begin(), s.added.end());
        for (const auto& sel : Selector::selections().first(Selector::kGoverned)) {
            const std::string name(sel.upgrade);
            EXPECT_EQ(this->usable(name), want.count(name) == 1) << name;
        }
    }
    // The rule never switches a button off again.
    this->prefs.setInt(TypeParam::kLastUnlockedKey, 0);
    this->frames(1);
    EXPECT_TRUE(this->usable(TypeParam::kLastToOpen));
}

TYPED_TEST(UpgradeMenus, EachButtonSelectsItsUpgrade) {
    using Selector = typename TypeParam::Selector;
    this->open();
    auto* selector = this->obj(TypeParam::kSelector).template getComponent<Selector>();
    for (const auto& [handler, key] : TypeParam::kHandlers) {
        (selector->*handler)();
        EXPECT_EQ(this->prefs.getString(TypeParam::kSelectionKey), key);
    }
    EXPECT_EQ(selector->button2sound->playCount(), static_cast<int>(TypeParam::kHandlers.size()));
    EXPECT_FALSE(this->prefs.hasKey(TypeParam::kOtherSelectionKey)) << "the other restaurant's selection";
    // The scene's buttons carry the same handlers, one per upgrade, named after its key.
    EXPECT_EQ(selector->button.size(), TypeParam::kHandlers.size());
    this->prefs.setInt(TypeParam::kLastUnlockedKey, TypeParam::kAllOpen);
    this->frames(1);
    ASSERT_TRUE(this->world.click(this->obj(TypeParam::kClicked)));
    EXPECT_EQ(this->prefs.getString(TypeParam::kSelectionKey), TypeParam::kClicked);
}

TYPED_TEST(UpgradeMenus, TheRestaurantsRowsStandInTheMiddleOfTheKitchensRows) {
    this->open();
    // Not along the top of an empty page: the restaurant panel's rows are centred on the
    // kitchen's, from the first button's row to the last's.
    const auto y = [&](const char* upgrade) { return this->obj(upgrade).position().y; };
    const float top = y(TypeParam::kKitchenTopRow), bottom = y(TypeParam::kKitchenBottomRow);
    EXPECT_LT(bottom, top);
    EXPECT_FLOAT_EQ((y(TypeParam::kRestaurantRows.first) + y(TypeParam::kRestaurantRows.second)) / 2.0f,
                    (top + bottom) / 2.0f);
}

// The hummus page alone.
class UpgradeMenuTest : public fktest::HummusUpgradePage {};

TEST_F(UpgradeMenuTest, TheUpgradesOutsideTheLevelRuleAreUsableFromTheStart) {
    open();
    for (const char* name : {"HummusSpeakers", "HummusTV", "HummusTables"}) EXPECT_TRUE(usable(name)) << name;
    prefs.setInt(kLastUnlockedKey, kAllOpen);
    frames(1);
    for (const char* name : {"HummusSpeakers", "HummusTV", "HummusTables"}) EXPECT_TRUE(usable(name)) << name;
}

TEST_F(UpgradeMenuTest, StarsFollowTheLevelAndTheCaptionTheLanguage) {
    open();
    struct Case {
        int level;
        const char* stars;  // F filled, E empty, children 0 to 2
    } cases[] = {{1, "FEE"}, {2, "FFE"}, {3, "FFF"}, {7, "FFF"}, {0, "EEE"}, {-1, "EEE"}, {2, "FFE"}};
    ASSERT_TRUE(world.click(obj("RestTab")));  // the restaurant's buttons update while shown
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        prefs.setInt("HummusTV", c.level);
        frames(1);
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(sprite("HummusTV", star), c.stars[star] == 'F' ? "GUI/StarFull" : "GUI/StarEmpty");
    }
    EXPECT_EQ(sprite("HummusTV", 3), "Shared/TV");
    EXPECT_EQ(sprite("ChickPeaPrice", 3), "HummusSprites/GUIChickPeaPrice");  // the scene's own

    // The words are the caption's, read when the menu is built: English shows from the next load
    // on; the icons carry none and stay.
    const auto caption = [&](const char* upgrade) {
        engine::SceneObject& button = obj(upgrade);
        for (int i = 0; i < button.childCount(); ++i)
            if (button.child(i)->name == "Caption") return button.child(i)->getComponent<engine::Text>()->text();
        return std::string("<no caption>");
    };
    prefs.setString("Language", "English");
    frames(1);
    EXPECT_NE(caption("RegPrice"), "Bread price");
    open();
    EXPECT_EQ(caption("RegPrice"), "Bread price");
    EXPECT_EQ(caption("MintPrice"), "Mint price");
    ASSERT_TRUE(world.click(obj("RestTab")));  // drawn from the click on, not a frame later
    EXPECT_EQ(caption("HummusLights"), "Lights");
    EXPECT_EQ(sprite("RegPrice", 3), "HummusSprites/GUIRegSandPrice");
    EXPECT_EQ(sprite("MintPrice", 3), "HummusSprites/GUIMintPrice");
}

TEST(UpgradePictures, IconAndSidePanelPaths) {
    using upgrades::sidePanelPicture;
    using upgrades::upgradeIcon;
    struct Case {
        const char* upgrade;
        int level;
        const char* language;
        const char* side;  // "" for none
    } cases[] = {
        {"RegPrice", 0, "", "HummusSprites/PitaBreadPrice1"},
        {"RegPrice", 3, "English", "HummusSprites/EnPitaBreadPrice4"},
        {"TeaCups", 2, "English", "HummusSprites/EnTeaStove3"},
        {"TeaCups", 2, "Arabic", "HummusSprites/TeaStove3"},
        {"TeaCups", 2, "french", "HummusSprites/TeaStove3"},
        {"HummusChairs", 1, "", "Shared/Chair2"},
        {"HummusTables", 3, "English", "Shared/EnTable4"},
        {"HummusLights", 0, "English", "Shared/EnLights1"},
        {"SourPrice", 2, "", "HummusSprites/SourPrice3"},
        {"RegSlots", 0, "", "HummusSprites/PitaBread1to2"},
        {"RegSlots", 1, "", "HummusSprites/PitaBread1to2"},
        {"RegSlots", 2, "", "HummusSprites/PitaBread2to3"},
        {"RegSlots", 3, "English", "HummusSprites/EnPitaBread3"},
        {"HamamSlots", 1, "", "HummusSprites/HamamBread1to2"},
        {"HamamSlots", 2, "English", "HummusSprites/EnHamamBread2to3"},
        {"HamamSlots", 3, "", "HummusSprites/HamamBread3"},
        {"ContPortions", 0, "", "HummusSprites/ContPortion1"},
        {"ContPortions", 1, "", "HummusSprites/ContPortion1"},
        {"ContPortions", 2, "", "HummusSprites/ContPortion2"},
        {"ContPortions", 3, "English", "HummusSprites/EnContPortion3"},
        {"RegPrice", 4, "", ""},
        {"RegPrice", -1, "", ""},
        {"MangalMLevel", 0, "", ""},
        {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upgrade) + " " + std::to_string(c.level) + " " + c.language);
        EXPECT_EQ(sidePanelPicture(c.upgrade, c.level, c.language).value_or(""), c.side);
    }
    // The grill's side pictures; a hummus name is none of them.
    const Case grill[] = {
        {"TomatoPriceLevel", 2, "English", "MashawiSprites/EnTomatoes3"},
        {"TomatoPriceLevel", 2, "Arabic", "MashawiSprites/Tomatoes3"},
        {"PlateLevel", 3, "", "MashawiSprites/Plates4"},
        {"MangalMLevel", 0, "English", "MashawiSprites/EnMangalM1"},
        {"ColaPriceLevel", 1, "", "MashawiSprites/Cola2"},
        {"MashawiTables", 0, "English", "Shared/EnTable1"},
        {"MashawiChairs", 3, "", "Shared/Chair4"},
        {"MashawiLights", 1, "", "Shared/Lights2"},
        {"PlateLevel", 4, "", ""},
        {"PlateLevel", -1, "", ""},
        {"RegPrice", 0, "", ""},
        {"HummusTV", 1, "", ""},
        {"", 0, "", ""},
    };
    for (const Case& c : grill) {
        SCOPED_TRACE(std::string(c.upgrade) + " " + std::to_string(c.level) + " " + c.language);
        EXPECT_EQ(upgrades::grillSidePanelPicture(c.upgrade, c.level, c.language).value_or(""), c.side);
    }
    // The icons carry no words: one picture in both languages.
    EXPECT_EQ(upgradeIcon("RegSlots"), "HummusSprites/GUIRegSandNumber");
    EXPECT_EQ(upgradeIcon("HummusChairs"), "Shared/Chairs");
    EXPECT_EQ(upgradeIcon("MashawiTables"), "Shared/Tables");
    EXPECT_EQ(upgradeIcon("TomatoPriceLevel"), "MashawiSprites/TomatoPrice");
    for (const char* none : {"ChickPeaPrice", "MintPrice", "SourPrice", "Nothing"})
        EXPECT_EQ(upgradeIcon(none), std::nullopt) << none;
}

// The side picture's line of what an upgrade changes: a place or a cooking time that only the
// kitchen reads says so, even where its level is kept as a price (the container places).
TEST(UpgradePictures, TheSideLineSaysWhatTheUpgradeChanges) {
    const upgrades::RestaurantUpgrades& hummus = upgrades::hummusUpgrades();
    const upgrades::RestaurantUpgrades& grill = upgrades::grillUpgrades();
    const struct {
        const upgrades::RestaurantUpgrades* book;
        const char* upgrade;
        const char* english;  // "" for none
    } cases[] = {
        {&hummus, "RegPrice", "Price"},
        {&hummus, "ContPrice", "Price"},
        {&hummus, "ContPortions", "Preparation places"},
        {&hummus, "RegSlots", "Preparation places"},
        {&hummus, "FalafelPlace", "Frying time"},
        {&hummus, "TeaCups", "Brewing time"},
        {&hummus, "HummusLights", "More tips"},
        {&hummus, "HummusChairs", "Customers wait longer"},
        {&hummus, "HummusTables", "More time in every level"},
        {&grill, "MangalVLevel", "More places, faster grilling"},
        {&grill, "PlateLevel", "Places"},
        {&grill, "KababPriceLevel", "Price"},
        {&grill, "RegPrice", ""},
        {&hummus, "MangalMLevel", ""},
        {&hummus, "", ""},
    };
    for (const auto& c : cases) {
        const upgrades::UpgradeWords* line = upgrades::upgradeEffectLine(*c.book, c.upgrade);
        EXPECT_EQ(line ? std::string(line->english) : std::string(), c.english) << c.upgrade;
    }
}

// Follows one purchase through the whole page: select, buy, then read the level, the gold, the
// side picture and the stars. The place goes from level 1 to 2 for 300 gold, so 1000 becomes 700.
TEST_F(UpgradeMenuTest, APurchaseShowsAtOnceInTheStarsThePictureAndTheTotals) {
    prefs.setInt("TotalGameMoney", 1000);
    open();
    EXPECT_EQ(prefs.getInt("RegSlots"), 1);  // the buy button's starting place
    EXPECT_EQ(sprite("FKUpgradesLeftMenu"), "Menu/SidePanel");  // nothing selected yet
    ASSERT_TRUE(world.click(obj("RegSlots")));
    frames(1);
    EXPECT_EQ(sprite("FKUpgradesLeftMenu"), "HummusSprites/PitaBread1to2");
    EXPECT_EQ(sprite("RegSlots", 0), "GUI/StarFull");
    // The buy button is told nothing about the upgrade; it finds it through the stored selection.
    // The frame after the click lets the picture and stars catch up with the new level.
    ASSERT_TRUE(world.click(obj("KitButton")));
    frames(1);
    EXPECT_EQ(prefs.getInt("RegSlots"), 2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 700);
    EXPECT_EQ(sprite("FKUpgradesLeftMenu"), "HummusSprites/PitaBread2to3");
    EXPECT_EQ(sprite("RegSlots", 1), "GUI/StarFull");
    EXPECT_EQ(sprite("RegSlots", 2), "GUI/StarEmpty");

    // An unknown selection keeps the picture; the selection survives a reload.
    prefs.setString("SelectedKUpgrade", "Nothing");
    // "Nothing" has no side picture, so the one already drawn must survive the frame rather than
    // turn blank.
    frames(1);
    EXPECT_EQ(sprite("FKUpgradesLeftMenu"), "HummusSprites/PitaBread2to3");
    prefs.setString("SelectedKUpgrade", "RegSlots");
    open();
    // The rebuilt scene has no earlier picture to keep, so this one must come from the stored
    // selection and its level 2.
    EXPECT_EQ(sprite("FKUpgradesLeftMenu"), "HummusSprites/PitaBread2to3");
}

// A tab click changes the panel, the buy button and both tab pictures together. No frame runs
// between the click and the checks, so the change has to happen in the click itself.
TEST_F(UpgradeMenuTest, TabsSwitchPanelsTabLooksAndBuyButtons) {
    open();
    auto active = [&](const char* name) { return obj(name).activeSelf(); };
    EXPECT_TRUE(active("KitchenPanel"));
    EXPECT_FALSE(active("RestPanel"));
    EXPECT_TRUE(active("KitButton"));
    EXPECT_FALSE(active("RestButton"));
    ASSERT_TRUE(world.click(obj("RestTab")));
    EXPECT_FALSE(active("KitchenPanel"));
    EXPECT_TRUE(active("RestPanel"));
    EXPECT_TRUE(active("RestButton"));
    EXPECT_FALSE(active("KitButton"));
    EXPECT_EQ(sprite("RestTab"), "Menu/TabSelected");
    EXPECT_EQ(sprite("KitTab"), "Menu/TabUnselected");
    ASSERT_TRUE(world.click(obj("KitTab")));
    EXPECT_TRUE(active("KitchenPanel"));
    EXPECT_TRUE(active("KitButton"));
    EXPECT_EQ(sprite("KitTab"), "Menu/TabSelected");
    EXPECT_EQ(sprite("RestTab"), "Menu/TabUnselected");

    // The page buttons along the top are tabs too: the page showing is the full-coloured one.
    auto selected = [&](const char* tab) { return obj(tab).getComponent<engine::Image>()->color == engine::Color::white(); };
    EXPECT_TRUE(selected("ShowUpgrades"));
    EXPECT_FALSE(selected("ShowLevels"));
    // The page buttons, unlike the tabs above, are given a frame after the click before their
    // colours are read.
    ASSERT_TRUE(world.click(obj("ShowLevels")));
    frames(1);
    EXPECT_TRUE(selected("ShowLevels"));
    EXPECT_FALSE(selected("ShowUpgrades"));
}

// The page is rebuilt inside the callback, so its layout is made anew for each reading direction,
// and the same expectations are mirrored through the helper below.
TEST_F(UpgradeMenuTest, ThePageReadsInThePlayersDirection) {
    // The side picture and its buy button, the first tab, the first upgrade of each row.
    forEachReadingDirection([&](bool fromTheRight) {
        open();
        // True when the first object is read before the second: a smaller x when reading from the
        // left, a larger x when reading from the right.
        const auto before = [&](const char* first, const char* second) {
            const float a = obj(first).position().x, b = obj(second).position().x;
            return fromTheRight ? a > b : a < b;
        };
        EXPECT_TRUE(before("ShowLevels", "ShowUpgrades"));
        EXPECT_TRUE(before("KitTab", "RestTab"));
        EXPECT_TRUE(before("RegSlots", "RegPrice"));
        EXPECT_TRUE(before("RegSlots", "FalafelPrice"));  // the whole first row
        EXPECT_FLOAT_EQ(obj("HamamSlots").position().x, obj("RegSlots").position().x);  // rows start alike
        EXPECT_TRUE(before("FKUpgradesLeftMenu", "RegSlots"));
        EXPECT_FLOAT_EQ(obj("KitButton").position().x, obj("FKUpgradesLeftMenu").position().x);
        // Stars fill from the same side, on the buttons and under the side picture.
        for (const char* owner : {"RegSlots", "FKUpgradesLeftMenu"}) {
            // Children 0 and 2 are the first and third stars on an upgrade button and on the side
            // picture alike, so the same lookup serves both owners.
            const float star1 = obj(owner).child(0)->position().x, star3 = obj(owner).child(2)->position().x;
            EXPECT_EQ(star3 < star1, fromTheRight) << owner;
        }
    });
}

TEST_F(UpgradeMenuTest, TheRestaurantTabsSingleRowStandsInTheMiddleOfThePage) {
    open();
    // The kitchen's six rows fill the page; the six restaurant upgrades' two rows stand level
    // with its middle two, not along the top of an empty page.
    EXPECT_FLOAT_EQ(obj("HummusLights").position().y, obj("HamamSlots").position().y);
    EXPECT_FLOAT_EQ(obj("HummusTables").position().y, obj("FoolPrice").position().y);
}

TEST_F(UpgradeMenuTest, TheGlowSitsUnderTheSelectedButtonOnlyWhileItsPanelShows) {
    open();
    SceneObject& glow = obj("UpgradeGlow");
    EXPECT_FALSE(glow.activeSelf());  // nothing selected yet
    auto selectAndStep = [&](const char* upgrade) {
        ASSERT_TRUE(world.click(obj(upgrade)));
        frames(1);
    };
    for (const char* upgrade : {"RegPrice", "SourPrice"}) {
        selectAndStep(upgrade);
        EXPECT_TRUE(glow.activeSelf()) << upgrade;
        EXPECT_FLOAT_EQ(glow.position().x, obj(upgrade).position().x) << upgrade;
        EXPECT_FLOAT_EQ(glow.position().y, obj(upgrade).position().y) << upgrade;
    }
    ASSERT_TRUE(world.click(obj("RestTab")));
    frames(1);
    EXPECT_FALSE(glow.activeSelf());  // SourPrice is on the hidden kitchen panel
    EXPECT_FALSE(obj("FKUpgradesLeftMenu").activeSelf()) << "no side picture of the other tab's upgrade";
    selectAndStep("HummusTV");
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_TRUE(obj("FKUpgradesLeftMenu").activeSelf());
    EXPECT_EQ(glow.position().x, obj("HummusTV").position().x);
}

}  // namespace
