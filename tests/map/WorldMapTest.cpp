// The world map as scene 0 builds it: the restaurants' windows, the grill's lock display, its
// purchase, videos and purchase mixed, and the totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "map/buyRestaurants.h"
#include "monetization/AdManager.h"
#include "scenes/WorldMap.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;

class WorldMapTest : public fktest::WorldTest {
protected:
    void SetUp() override { prefs.setString("Language", "Arabic"); }  // no language panel
    void build() {
        world.registerScene(1, "HummusMenu", [](engine::World& w) { w.createObject("Menu"); });
        scene(scenes::buildWorldMap);
        frames(1);
    }
    SceneObject& obj(const char* name) {
        SceneObject* o = world.findAny(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool active(const char* name) { return obj(name).activeInHierarchy(); }
    std::string text(const char* name) { return obj(name).getComponent<engine::Text>()->text(); }
    void tap(const char* name) {
        world.pointerDown(obj(name).position());
        frames(1);
        world.pointerUp();
        frames(1);
    }
    void openGrill() {
        tap("MashawiRest");
        ASSERT_TRUE(active("MashawiWindow"));
    }
    // The buy button, and the question's confirm when it asks.
    void buy() {
        ASSERT_TRUE(world.click(obj("buyRestaurants")));
        if (active("GrillBuyConfirm")) {
            ASSERT_TRUE(world.click(obj("ConfirmGrillBuy")));
        }
    }
    void money(int gold, int diamonds) {
        prefs.setInt("TotalGameMoney", gold);
        prefs.setInt("TotalDiamonds", diamonds);
        frames(1);
    }
};

TEST_F(WorldMapTest, TheGrillIsLockedWithFiveVideosOnFirstSight) {
    build();
    EXPECT_FALSE(active("MashawiWindow"));
    openGrill();
    EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), 5);
    EXPECT_EQ(text("UnlockRestAdsWatched"), "5");
    EXPECT_TRUE(active("MashawiAds"));
    EXPECT_TRUE(active("buyRestaurants"));
    EXPECT_FALSE(active("GoToMashawiRest"));
    EXPECT_FALSE(active("FalafelRest"));  // hidden while the grill's window is open
    ASSERT_TRUE(world.click(obj("MashawiRestClose")));
    EXPECT_FALSE(active("MashawiWindow"));
    EXPECT_TRUE(active("FalafelRest"));
}

TEST_F(WorldMapTest, PurchaseEdges) {
    struct Case {
        int gold, diamonds;
        bool opens;
    } cases[] = {{30000, 15, true}, {29999, 15, false}, {30000, 14, false}, {99999, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) + " diamonds");
        prefs.deleteAll();
        prefs.setString("Language", "Arabic");
        build();
        openGrill();
        money(c.gold, c.diamonds);
        // The button looks dimmed exactly when a click would buy nothing.
        EXPECT_EQ(obj("buyRestaurants").getComponent<buyRestaurants>()->canBuy, c.opens);
        EXPECT_EQ(obj("buyRestaurants").getComponent<engine::Image>()->color.r, c.opens ? 1.0f : 0.55f);
        buy();
        EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), c.opens ? 0 : 5);
        EXPECT_EQ(prefs.getInt("TotalGameMoney"), c.opens ? c.gold - 30000 : c.gold);
        EXPECT_EQ(prefs.getInt("TotalDiamonds"), c.opens ? c.diamonds - 15 : c.diamonds);
        frames(1);  // the window switches to the open layout in the next frame
        EXPECT_EQ(active("GoToMashawiRest"), c.opens);
        EXPECT_EQ(active("buyRestaurants"), !c.opens);
        EXPECT_EQ(active("UnlockRestAdsWatched"), !c.opens);
        EXPECT_EQ(active("AdsCountSlot"), !c.opens);  // no empty slot left on the open window
    }
}

// The grill's price is asked before it is paid; cancelled, nothing is taken; confirmed, it is
// paid once and celebrated; a balance that fell short while the question was open pays nothing.
TEST_F(WorldMapTest, TheGrillPurchaseIsAskedThenCelebrated) {
    build();
    openGrill();
    money(30000, 15);
    ASSERT_TRUE(world.click(obj("buyRestaurants")));
    EXPECT_TRUE(active("GrillBuyConfirm"));
    EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), 5) << "nothing paid on the first click";
    tap("FreeCoins");
    EXPECT_EQ(obj("AdManager").getComponent<AdManager>()->requestID, 0) << "only the answers take a press";
    ASSERT_TRUE(world.click(obj("CancelGrillBuy")));
    EXPECT_FALSE(active("GrillBuyConfirm"));
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 30000);

    ASSERT_TRUE(world.click(obj("buyRestaurants")));
    money(29000, 15);  // spent elsewhere while it asked
    ASSERT_TRUE(world.click(obj("ConfirmGrillBuy")));
    EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), 5);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 29000);

    EXPECT_TRUE(active("TapNotice")) << "what is missing";
    money(30000, 15);
    auto* sparks = obj("GrillPurchaseSparks").getComponent<engine::ParticleSystem>();
    EXPECT_FALSE(sparks->isPlaying());
    buy();
    EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), 0);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
    EXPECT_FALSE(active("GrillBuyConfirm"));
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_FALSE(active("TapNotice")) << "the refusal no longer stands";
    EXPECT_EQ(obj("GrillPurchaseSound").getComponent<engine::AudioSource>()->playCount(), 1);
}

// The price leaves the balances as coins and gems flying to the building: each total counts
// down as they go and ends on what is saved, with no piece left on the map.
TEST_F(WorldMapTest, TheGrillsPriceFliesOutOfTheTotals) {
    build();
    openGrill();
    money(31000, 20);
    buy();
    ASSERT_EQ(prefs.getInt("TotalGameMoney"), 1000);
    frames(1);
    EXPECT_GE(std::stoi(text("MainMenuMoney")), 26000) << "the first coin has just left";
    EXPECT_GE(std::stoi(text("MainMenuDiamondsText")), 18);
    std::vector<int> gold;
    for (int f = 0; f < 120; ++f) {
        frames(1);
        const int shown = std::stoi(text("MainMenuMoney"));
        if (gold.empty() || gold.back() != shown) gold.push_back(shown);
    }
    EXPECT_GT(gold.size(), 2u) << "the total steps down as the coins go";
    EXPECT_TRUE(std::is_sorted(gold.rbegin(), gold.rend()));
    EXPECT_EQ(text("MainMenuMoney"), "1000");
    EXPECT_EQ(text("MainMenuDiamondsText"), "5");
    int pieces = 0;
    world.forEachObject([&](SceneObject& o) { pieces += o.name == "BalanceFlightPiece" && !o.isDestroyed(); });
    EXPECT_EQ(pieces, 0);
}

TEST_F(WorldMapTest, ASecondClickAfterBuyingTakesNothing) {
    build();
    openGrill();
    money(60000, 30);
    buy();
    // Even called directly (the button is hidden by now), the handler sees the open restaurant.
    frames(1);
    obj("buyRestaurants").getComponent<buyRestaurants>()->buyMashawiRestaurant();
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 30000);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 15);
}

TEST_F(WorldMapTest, VideosAndThePurchaseMix) {
    build();
    openGrill();
    prefs.setInt("MashawiRestUnlocked", 3);  // two videos watched
    frames(1);
    EXPECT_EQ(text("UnlockRestAdsWatched"), "3");
    EXPECT_TRUE(active("buyRestaurants"));
    money(30000, 15);
    buy();
    EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), 0);
    frames(1);
    EXPECT_TRUE(active("GoToMashawiRest"));

    // Five videos alone open it too; a count below zero is open as well.
    prefs.setInt("MashawiRestUnlocked", 1);
    frames(1);
    EXPECT_TRUE(active("buyRestaurants"));
    prefs.setInt("MashawiRestUnlocked", -1);
    frames(1);
    EXPECT_FALSE(active("buyRestaurants"));
    EXPECT_TRUE(active("GoToMashawiRest"));
}

TEST_F(WorldMapTest, GoldCreditedSinceTheLastFrameSurvivesThePurchase) {
    build();
    openGrill();
    money(30000, 15);
    prefs.setInt("TotalGameMoney", 30100);  // a gold video paid after the buyer's refresh
    buy();
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 100);
}

TEST_F(WorldMapTest, TotalsFollowEveryChangeInTheNextFrame) {
    prefs.setInt("TotalGameMoney", 250);
    build();
    EXPECT_EQ(text("MainMenuMoney"), "250");
    EXPECT_EQ(text("MainMenuDiamondsText"), "0");
    prefs.setInt("TotalGameMoney", -40);
    prefs.setInt("TotalDiamonds", 7);
    frames(1);
    EXPECT_EQ(text("MainMenuMoney"), "-40");
    EXPECT_EQ(text("MainMenuDiamondsText"), "7");
}

TEST_F(WorldMapTest, TheHummusWindowEntersTheMenu) {
    build();
    tap("FalafelRestSign");  // the name over the roof opens it as the building does
    EXPECT_TRUE(active("FalafelWindow"));
    EXPECT_FALSE(active("MashawiRest"));
    ASSERT_TRUE(world.click(obj("GoToRest")));
    frames(1);
    EXPECT_EQ(world.sceneName(), "HummusMenu");
}

TEST_F(WorldMapTest, TheGrillVideoButtonAsksTheAdsForAnUnlockStep) {
    build();
    openGrill();
    ASSERT_TRUE(world.click(obj("MashawiAds")));
    EXPECT_EQ(obj("AdManager").getComponent<AdManager>()->requestID, 3);
    EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), 5);  // no network yet: nothing is paid
}

// While a restaurant's window is open, the dim behind it takes every press: the free-reward
// buttons and the settings gear do nothing; closed, they answer again.
TEST_F(WorldMapTest, TheDimBehindAnOpenWindowTakesThePresses) {
    build();
    auto* ads = obj("AdManager").getComponent<AdManager>();
    tap("FalafelRest");
    ASSERT_TRUE(active("FalafelWindow"));
    for (const char* under : {"FreeCoins", "FreeDiamond", "openSettings"}) tap(under);
    EXPECT_EQ(ads->requestID, 0);
    EXPECT_FALSE(active("settingsPanel"));
    ASSERT_TRUE(world.click(obj("FalafelRestClose")));
    frames(1);
    tap("FreeCoins");
    EXPECT_NE(ads->requestID, 0);
}

// The locked grill says so on the map, with its price; once bought, its window no longer speaks
// of the lock.
TEST_F(WorldMapTest, TheGrillsLockShowsOnTheMapUntilItIsBought) {
    build();
    EXPECT_TRUE(active("MashawiLockBadge"));
    openGrill();
    EXPECT_TRUE(active("MashawiText1"));
    EXPECT_FALSE(active("MashawiOpenText"));
    money(30000, 15);
    buy();
    frames(1);
    EXPECT_FALSE(active("MashawiText1"));
    EXPECT_FALSE(active("MashawiText"));
    EXPECT_TRUE(active("MashawiOpenText"));
    ASSERT_TRUE(world.click(obj("MashawiRestClose")));
    frames(1);
    EXPECT_FALSE(active("MashawiLockBadge"));
}

}  // namespace
