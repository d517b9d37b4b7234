// The publisher's caps on full-screen ads, as the desktop networks serve them to the results
// screen's requests: none for a new player, at most one per level end and never two at once,
// a gap between two, none while the stars land; rewarded videos always fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "monetization/AdManager.h"
#include "monetization/AdPanel.h"
#include "monetization/DesktopMobileAds.h"
#include "monetization/DesktopPartnerAds.h"
#include "monetization/FullScreenPacing.h"
#include "tests/support/TestWorld.h"

namespace {

using monetization::AdPanel;
using monetization::FullScreenPacing;

// One run of the game on a save (`prefs`, which outlives it): a World with the caps and both
// desktop networks, and a scene with the advertising component.
struct Session {
    explicit Session(fktest::TestPrefs& prefs) : world(prefs, text, audio) {
        world.loadSceneWith(100, "TestScene", [this](engine::World& w) {
            ads = w.createObject("AdManager").addComponent<AdManager>();
        });
        seconds(1.0f);  // the second network has its video ready
    }

    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world;
    FullScreenPacing& pacing = world.addPlatformService(std::make_unique<FullScreenPacing>(world.prefs()));
    monetization::DesktopMobileAds& network =
        world.addPlatformService(std::make_unique<monetization::DesktopMobileAds>(world));
    monetization::DesktopPartnerAds& partner =
        world.addPlatformService(std::make_unique<monetization::DesktopPartnerAds>(world));
    AdManager* ads = nullptr;

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    bool onScreen(AdPanel::Style style) { return world.find(AdPanel::rootName(style)) != nullptr; }
    int fullScreenOnScreen() {
        return onScreen(AdPanel::Style::Interstitial) + onScreen(AdPanel::Style::PartnerVideo) +
               onScreen(AdPanel::Style::RewardedVideo);
    }

    struct LevelEnd {
        bool partnerVideo = false;  // shown with the results, at once
        bool interstitial = false;  // shown 4.7 s later
        int mostAtOnce = 0;
    };
    // The results screen's ad calls on their time line, then every ad closed: 4.8 s in all.
    LevelEnd levelEnd() {
        LevelEnd seen;
        ads->RequestInterstitial();
        ads->ShowPartnerVideo();
        ads->RequestBanner();
        ads->ShowBannerAD();
        const auto watch = [&](int n) {
            for (int frame = 0; frame < n; ++frame) {
                frames(1);
                seen.partnerVideo |= onScreen(AdPanel::Style::PartnerVideo);
                seen.interstitial |= onScreen(AdPanel::Style::Interstitial);
                seen.mostAtOnce = std::max(seen.mostAtOnce, fullScreenOnScreen());
            }
        };
        watch(282);
        ads->ShowInterstitialAd();
        watch(5);
        while (network.closeAd() || partner.closeAd()) frames(1);
        return seen;
    }
};

// A player who is long past the free levels and minutes.
void seasoned(fktest::TestPrefs& prefs) {
    prefs.setInt(FullScreenPacing::kLevelEndsKey, 50);
    prefs.setFloat(FullScreenPacing::kPlaySecondsKey, 5000.0f);
}

TEST(FullScreenCaps, ALevelEndServesAFullScreenAdOnlyWhenEveryCapAllowsIt) {
    struct Case {
        const char* what;
        int levelEndsBefore;
        float playedBefore;
        float sincePreviousAd;  // < 0: no ad shown before in this session
        bool interstitial;
    } cases[] = {
        {"a new player's first level", 0, 0.0f, -1.0f, false},
        {"the third level", 2, 900.0f, -1.0f, false},
        {"the fourth level after 10 minutes", 3, 600.0f, -1.0f, true},
        {"the twentieth level in the first 10 minutes", 19, 500.0f, -1.0f, false},
        {"2 minutes after the last ad", 10, 2000.0f, 120.0f, false},
        {"3 minutes after the last ad", 10, 2000.0f, 181.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fktest::TestPrefs prefs;
        Session game(prefs);
        if (c.sincePreviousAd >= 0.0f) {
            seasoned(prefs);
            ASSERT_TRUE(game.levelEnd().interstitial);
            game.seconds(c.sincePreviousAd - 4.8f);  // the previous level end took 4.8 s
        }
        prefs.setInt(FullScreenPacing::kLevelEndsKey, c.levelEndsBefore);
        prefs.setFloat(FullScreenPacing::kPlaySecondsKey, c.playedBefore);
        const Session::LevelEnd seen = game.levelEnd();
        EXPECT_EQ(seen.interstitial, c.interstitial);
        EXPECT_FALSE(seen.partnerVideo) << "never with the results, before the stars have landed";
        EXPECT_LE(seen.mostAtOnce, 1);
        EXPECT_EQ(prefs.getInt(FullScreenPacing::kLevelEndsKey), c.levelEndsBefore + 1);
    }
}

TEST(FullScreenCaps, ThePlayersLevelEndsAndMinutesAddUpAcrossSessions) {
    fktest::TestPrefs prefs;
    for (int session = 0; session < 3; ++session) {
        Session game(prefs);
        game.seconds(100.0f);
        EXPECT_FALSE(game.levelEnd().interstitial) << "level end " << session + 1;
    }
    EXPECT_EQ(prefs.getInt(FullScreenPacing::kLevelEndsKey), 3);
    EXPECT_GT(prefs.getFloat(FullScreenPacing::kPlaySecondsKey), 300.0f);
    Session game(prefs);
    game.seconds(300.0f);
    EXPECT_TRUE(game.levelEnd().interstitial) << "the fourth level end, past 10 minutes of play";
    // A reset save is a new player again.
    prefs.deleteAll();
    EXPECT_FALSE(game.levelEnd().interstitial);
}

TEST(FullScreenCaps, ALevelEndShowsOneAdWhicheverNetworkHasOne) {
    fktest::TestPrefs prefs;
    seasoned(prefs);
    Session game(prefs);
    game.ads->RequestInterstitial();
    game.seconds(4.2f);  // past the celebration
    ASSERT_TRUE(game.partner.isReady("video"));
    game.ads->ShowPartnerVideo();
    game.frames(1);
    ASSERT_TRUE(game.onScreen(AdPanel::Style::PartnerVideo));
    game.ads->ShowInterstitialAd();
    game.frames(1);
    EXPECT_FALSE(game.onScreen(AdPanel::Style::Interstitial)) << "never two at once";
    ASSERT_TRUE(game.partner.closeAd());
    game.frames(1);
    game.ads->ShowInterstitialAd();
    game.frames(1);
    EXPECT_FALSE(game.onScreen(AdPanel::Style::Interstitial)) << "one per level end";
}

TEST(FullScreenCaps, RewardedVideosAlwaysFillAndHoldBackTheInterstitial) {
    fktest::TestPrefs prefs;
    Session game(prefs);
    // A new player, whom no full-screen ad may reach, asks for a video.
    game.ads->DiamondID();
    game.ads->GetRewardedAds();
    game.seconds(1.0f);
    ASSERT_TRUE(game.onScreen(AdPanel::Style::RewardedVideo));
    ASSERT_TRUE(game.network.finishVideo());
    game.frames(1);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 1);
    // A seasoned player's interstitial comes due while the video is still on the screen.
    seasoned(prefs);
    game.ads->RequestInterstitial();
    game.seconds(4.7f);
    game.ads->ShowInterstitialAd();
    game.frames(1);
    EXPECT_FALSE(game.onScreen(AdPanel::Style::Interstitial));
}

TEST(FullScreenCaps, AnAdWhoseSceneIsLeftNoLongerCountsAsOnTheScreen) {
    fktest::TestPrefs prefs;
    Session game(prefs);
    game.ads->GoldID();
    game.ads->GetRewardedAds();
    game.seconds(1.0f);
    ASSERT_TRUE(game.pacing.anyOnScreen());
    game.world.loadSceneWith(101, "Other", [](engine::World&) {});
    game.frames(2);
    EXPECT_FALSE(game.pacing.anyOnScreen());
}

}  // namespace
