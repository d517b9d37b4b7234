// AdManager on the desktop ad networks: what each rewarded video pays, once; what an early close
// or a failed load leaves; the buttons while a video runs; the level-end interstitial and the
// second network's video.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "monetization/AdManager.h"
#include "monetization/AdPanel.h"
#include "monetization/DesktopMobileAds.h"
#include "monetization/DesktopPartnerAds.h"
#include "tests/support/TestWorld.h"

namespace {

using monetization::DesktopMobileAds;
using Notice = DesktopMobileAds::Notice;
using Kind = DesktopMobileAds::Kind;

// Plays rewarded videos, interstitials and banners through AdManager against the desktop networks,
// stepping every load, show and close by frames. A reward runs in a fixed order: a selection sets
// requestID, GetRewardedAds fetches the video, and its finish pays into prefs according to that
// selection. The networks and prefs last for the whole test, while ads and button point into the
// current scene. So build() has to run before anything else, and each further call replaces the
// scene and renews both pointers.
class AdManagerTest : public fktest::WorldTest {
protected:
    DesktopMobileAds& network = world.addPlatformService(std::make_unique<DesktopMobileAds>(world));
    monetization::DesktopPartnerAds& partner =
        world.addPlatformService(std::make_unique<monetization::DesktopPartnerAds>(world));
    AdManager* ads = nullptr;
    engine::Button* button = nullptr;

    void build(bool showInterAd = false) {
        scene([&](engine::World& w) {
            ads = w.createObject("AdManager").addComponent<AdManager>();
            // Set while the scene is built, before the first frame, so that AdManager's start-up
            // already sees it.
            ads->showInterAd = showInterAd;
            button = w.createObject("RewardButton").addComponent<engine::Button>();
            ads->buttons.emplace_back(button);
        });
        frames(1);
    }
    // A reward button's click: select, then fetch.
    void press(void (AdManager::*select)()) {
        (ads->*select)();
        ads->GetRewardedAds();
    }
    void waitForLoad() { frames(40); }  // more than the 0.6 s load
    bool videoOnScreen() { return world.find(monetization::AdPanel::rootName(monetization::AdPanel::Style::RewardedVideo)); }
    // A whole video, watched to its end and closed.
    void watch(void (AdManager::*select)()) {
        // A failed ASSERT returns from this helper alone; the calling test carries on to its own
        // checks.
        press(select);
        waitForLoad();
        ASSERT_TRUE(network.finishVideo());
        frames(1);
        ASSERT_TRUE(network.closeAd());
        frames(1);
    }
};

TEST_F(AdManagerTest, EachRewardKindPaysItsAmountOnce) {
    struct Case {
        void (AdManager::*select)();
        const char* key;
        int before, after;
    } cases[] = {{&AdManager::DiamondID, "TotalDiamonds", 3, 4},
                 {&AdManager::GoldID, "TotalGameMoney", 1200, 1300},
                 {&AdManager::MashawiID, "MashawiRestUnlocked", 5, 4}};
    for (bool twice : {false, true}) {
        for (const Case& c : cases) {
            build();
            prefs.setInt(c.key, c.before);
            // Two earned-reward notifications for one video pay once.
            if (twice) network.deliverTwice(Notice::UserEarnedReward);
            watch(c.select);
            EXPECT_EQ(prefs.getInt(c.key), c.after) << c.key << (twice ? " (notified twice)" : "");
            EXPECT_EQ(ads->requestID, 0);
            EXPECT_TRUE(button->interactable);
        }
    }
}

// A kind pays once per video whatever total it leaves: a total that comes out at 0 (the grill's
// last video, a balance below 0 in the save) or one stopped at the int range.
TEST_F(AdManagerTest, EachRewardPaysOnceAtTheEdgesOfItsValue) {
    // From -1 one payment gives 0 and a second would give 1, so a total of 0 must not be taken for
    // an unpaid reward. INT_MAX - 40 plus 100 would overflow and stops at INT_MAX; INT_MIN less
    // one stops likewise. The rows at the int range show only the stop, since a second payment
    // there would change nothing.
    struct Case {
        void (AdManager::*select)();
        const char* key;
        int before, after;
    } cases[] = {{&AdManager::DiamondID, "TotalDiamonds", -1, 0},
                 {&AdManager::GoldID, "TotalGameMoney", -100, 0},
                 {&AdManager::MashawiID, "MashawiRestUnlocked", 1, 0},
                 {&AdManager::DiamondID, "TotalDiamonds", INT_MAX, INT_MAX},
                 {&AdManager::GoldID, "TotalGameMoney", INT_MAX - 40, INT_MAX},
                 {&AdManager::MashawiID, "MashawiRestUnlocked", INT_MIN, INT_MIN}};
    for (const Case& c : cases) {
        build();
        prefs.setInt(c.key, c.before);
        network.deliverTwice(Notice::UserEarnedReward);
        watch(c.select);
        EXPECT_EQ(prefs.getInt(c.key), c.after) << c.key << " from " << c.before;
    }
}

TEST_F(AdManagerTest, FiveGrillVideosBringTheCountToZero) {
    build();
    prefs.setInt("MashawiRestUnlocked", 5);
    // Five passes, from 5 to 4 down to 1 to 0, on one AdManager; watch() selects anew each time
    // because a paid video clears requestID.
    for (int left = 4; left >= 0; --left) {
        watch(&AdManager::MashawiID);
        EXPECT_EQ(prefs.getInt("MashawiRestUnlocked"), left);
    }
}

TEST_F(AdManagerTest, AnEarlyCloseOrAFailedLoadPaysNothingAndGivesTheButtonsBack) {
    build();
    prefs.setInt("TotalDiamonds", 7);
    press(&AdManager::DiamondID);
    EXPECT_FALSE(button->interactable);  // fetching
    waitForLoad();
    EXPECT_TRUE(videoOnScreen());
    EXPECT_FALSE(button->interactable);  // showing
    ASSERT_TRUE(network.closeAd());      // before its end
    frames(1);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 7);
    EXPECT_TRUE(button->interactable);
    // An early close drops the selection, which is why the unselected video below pays nothing
    // even when finished.
    EXPECT_EQ(ads->requestID, 0);

    // The next video with no new selection pays nothing either.
    ads->GetRewardedAds();
    waitForLoad();
    ASSERT_TRUE(network.finishVideo());
    frames(2);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 7);
    network.closeAd();
    frames(1);

    // A video that fails to load: buttons back, nothing paid, the selection kept for a retry.
    network.setNextLoad(Kind::Rewarded, false);
    press(&AdManager::GoldID);
    waitForLoad();
    EXPECT_FALSE(videoOnScreen());
    EXPECT_TRUE(button->interactable);
    // 2 is GoldID's selection. Unlike an early close, a failed load keeps it, so the bare
    // GetRewardedAds below pays 100. The failure was set for one load only, and the retry
    // succeeds.
    EXPECT_EQ(ads->requestID, 2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
    ads->GetRewardedAds();
    waitForLoad();
    ASSERT_TRUE(network.finishVideo());
    frames(1);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 100);
}

TEST_F(AdManagerTest, TheRewardButtonCannotBePressedWhileAVideoIsFetched) {
    build();
    prefs.setInt("TotalDiamonds", 0);
    auto& b = *button;
    b.addClick(ads, &AdManager::DiamondID);
    // Added second, in the order press() uses: the selection has to be in place before the fetch.
    b.addClick(ads, &AdManager::GetRewardedAds);
    ASSERT_TRUE(world.click(b.object()));
    std::string why;
    EXPECT_FALSE(world.click(b.object(), &why)) << "a second press while fetching";
    waitForLoad();
    EXPECT_FALSE(world.click(b.object(), &why)) << "a press while the video shows";
}

TEST_F(AdManagerTest, TheInterstitialShowsOnlyIfItLoadedInTime) {
    build();
    ads->RequestInterstitial();
    frames(10);  // still loading
    ads->ShowInterstitialAd();
    // The 10 frames above are about 0.17 s at 60 a second, short of the 0.6 s load. These 60 carry
    // the world past its end, so a show request that had been remembered would appear now.
    frames(60);
    EXPECT_EQ(world.find("AdInterstitial"), nullptr) << "skipped, not shown later";

    ads->RequestInterstitial();
    waitForLoad();
    ads->ShowInterstitialAd();
    frames(1);
    ASSERT_NE(world.find("AdInterstitial"), nullptr);
    EXPECT_EQ(world.find("AdInterstitialClose"), nullptr) << "no close button at first";
    frames(3 * 60);
    ASSERT_NE(world.find("AdInterstitialClose"), nullptr);
    ASSERT_TRUE(world.click(*world.find("AdInterstitialClose")));
    frames(1);
    EXPECT_EQ(world.find("AdInterstitial"), nullptr);
}

TEST_F(AdManagerTest, TheBannerShowsItselfOnceLoadedAndEveryOutcomeIsLogged) {
    engine::setLogQuiet(true);
    build();
    // Empties the log of what build() wrote, because the comparison below is against the exact
    // list of lines.
    engine::takeRecentLogLines();
    ads->RequestBanner();
    // Asked for while the banner is still loading; unlike the interstitial, it appears by itself
    // once loaded.
    ads->ShowBannerAD();
    waitForLoad();
    EXPECT_NE(world.find("AdBanner"), nullptr);
    network.setNextLoad(Kind::Interstitial, false);
    ads->RequestInterstitial();
    waitForLoad();
    const std::vector<std::string> expected{"HandleAdLoaded event received",
                                            "HandleFailedToReceiveAd event received with message: No fill"};
    EXPECT_EQ(engine::takeRecentLogLines(), expected);
    ads->destroyAds();
    frames(1);
    EXPECT_EQ(world.find("AdBanner"), nullptr);
    // Quiet mode outlasts the test, so it is switched back by hand. With only EXPECTs above, a
    // failed check still reaches this line.
    engine::setLogQuiet(false);
}

TEST_F(AdManagerTest, AdsPlayOnWhileTheGameIsStopped) {
    build();
    // Load, video and close must all run on unscaled time; if the load stood still, finishVideo()
    // inside watch() would fail.
    world.setTimeScale(0.0f);  // the results screen stops the game
    watch(&AdManager::GoldID);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 100);
}

TEST_F(AdManagerTest, TheSecondNetworkIsLeftAloneWhenShowInterAdIsSet) {
    build(true);
    EXPECT_EQ(partner.initializations(), 0);
    // A new scene in the same world, so the partner's counter carries over: 0 after the first
    // build, 1 after this one.
    build(false);
    EXPECT_EQ(partner.initializations(), 1);
    waitForLoad();
    ads->ShowPartnerVideo();
    frames(1);
    EXPECT_EQ(partner.shows(), 1);
    EXPECT_NE(world.find("AdPartnerVideo"), nullptr);
}

TEST_F(AdManagerTest, AVideoWhoseSceneIsLeftPaysNothingAndBreaksNothing) {
    build();
    press(&AdManager::DiamondID);
    waitForLoad();
    build();  // a new scene: the old AdManager and its video's panel are gone
    frames(5);
    EXPECT_FALSE(network.finishVideo());
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 0);
    // build() has pointed button at the new scene's button, which the abandoned video must not
    // have left disabled.
    EXPECT_TRUE(button->interactable);
}

}  // namespace
