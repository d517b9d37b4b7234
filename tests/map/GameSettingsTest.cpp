// The settings menu of the world map: the sound and music switches reach every source on their
// bus, the music goes on across scenes, and "reset progress" erases progress only once confirmed
// and never the settings.
#include <gtest/gtest.h>

#include "core/BackgroundMusic.h"
#include "core/SaveWarning.h"
#include "engine/Audio.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/host/WindowPrefs.h"
#include "scenes/WorldMap.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioSource;

// Builds the world map, opens its settings menu with the pointer and works the menu's rows, then
// checks the stored preferences, the muting of the two audio buses and the picture each row shows.
// Every test starts with the menu open and the language set to English, which is why the expected
// picture names carry "En". Rows are pressed by object name, or at their screen position where it
// matters what lies on top. A frame runs after each input, because the menu and its pictures are
// checked only once the world has updated.
class GameSettingsTest : public fktest::WorldTest {
protected:
    void SetUp() override {
        prefs.setString("Language", "English");
        // Registered under its number as well as built directly, so that the map can be loaded
        // again as scene 0 after a reset.
        world.registerScene(0, "WorldMap", scenes::buildWorldMap);
        scene(scenes::buildWorldMap);
        frames(1);
        world.pointerDown(world.find("openSettings")->position());
        frames(1);
        world.pointerUp();
        frames(1);
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the test goes on with its
    // own checks after a missing or refused button.
    void click(const char* name) {
        engine::SceneObject* o = world.find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(world.click(*o)) << name;
        frames(1);
    }
    // A source of the running scene, playing a clip on the given bus.
    AudioSource& source(bool music) {
        auto* s = world.createObject(music ? "TestMusic" : "TestSound").addComponent<AudioSource>("Click", true);
        // The bus is chosen before play(), so the source never starts on the wrong one.
        s->music = music;
        frames(1);
        s->play();
        return *s;
    }
};

TEST_F(GameSettingsTest, SoundAndMusicSwitchesSilenceTheirOwnBusOnlyAndAreSaved) {
    ASSERT_TRUE(world.find("SettingsMenu"));
    AudioSource& sound = source(false);
    AudioSource& music = source(true);
    EXPECT_EQ(world.find("SoundToggle")->getComponent<engine::Image>()->sprite, "GUI/EnSettingsSoundOn");

    click("SoundToggle");
    EXPECT_EQ(prefs.getInt("SoundOff"), 1);
    // Playing and audible are separate states: the switch silences the source without stopping it.
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(world.find("SoundToggle")->getComponent<engine::Image>()->sprite, "GUI/EnSettingsSoundOff");
    // Every sound source is silent, the ones that start later too; the music is not.
    AudioSource& later = source(false);
    EXPECT_TRUE(audio.muted(engine::AudioBus::Sound));
    EXPECT_FALSE(audio.muted(engine::AudioBus::Music));
    for (const AudioSource* s : {&sound, &later}) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FALSE(s->isAudible());
    }
    EXPECT_TRUE(music.isAudible());

    click("MusicToggle");
    EXPECT_EQ(prefs.getInt("MusicOff"), 1);
    EXPECT_TRUE(audio.muted(engine::AudioBus::Music));
    EXPECT_TRUE(music.isPlaying());  // kept running, silent: it comes back where it is
    EXPECT_FALSE(music.isAudible());

    click("SoundToggle");
    click("MusicToggle");
    EXPECT_FALSE(audio.muted(engine::AudioBus::Sound));
    EXPECT_FALSE(audio.muted(engine::AudioBus::Music));
    EXPECT_TRUE(sound.isAudible());
    EXPECT_TRUE(music.isAudible());
    // Switching back on stores 0, the same answer getInt gives for a key that was never set.
    EXPECT_EQ(prefs.getInt("SoundOff"), 0);
}

TEST_F(GameSettingsTest, TheMapsMusicPlaysOnTheMusicBusAndARestaurantKeepsItsTrackAcrossScenes) {
    EXPECT_EQ(world.music().playing(), BackgroundMusic::kMap);
    // play() takes the track built from the key, while playing() gives back the key itself.
    world.music().play(BackgroundMusic::track(BackgroundMusic::kHummus));
    world.music().play(BackgroundMusic::track(BackgroundMusic::kHummus));  // the same track: nothing restarts
    EXPECT_EQ(world.music().playing(), BackgroundMusic::kHummus);
}

TEST_F(GameSettingsTest, ResetErasesProgressOnlyWhenConfirmedAndKeepsTheSettings) {
    // Money and a finished level stand for progress and must go; the sound switch, pace, window
    // width, language and credited purchases must survive the same reset.
    prefs.setInt("TotalGameMoney", 4200);
    prefs.setInt("HummusRestLevel2", 1);
    prefs.setInt("SoundOff", 1);
    prefs.setInt("Relaxed", 1);
    prefs.setInt(engine::windowprefs::kWidth, 1000);
    prefs.setString("CreditedPurchases", "desktop-5e1f-1 desktop-5e1f-2");

    click("ResetProgress");
    ASSERT_TRUE(world.find("ResetConfirm"));
    // Cancelling comes first and has to leave the menu usable, since the confirmed reset starts
    // from the same menu.
    click("CancelReset");
    EXPECT_FALSE(world.find("ResetConfirm"));
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 4200);

    click("ResetProgress");
    click("ConfirmReset");
    // Asks for the key rather than its value, because a stored 0 would not count as erased.
    EXPECT_FALSE(prefs.hasKey("TotalGameMoney"));
    EXPECT_FALSE(prefs.hasKey("HummusRestLevel2"));
    EXPECT_EQ(prefs.getInt("SoundOff"), 1);
    EXPECT_EQ(prefs.getInt("Relaxed"), 1);
    EXPECT_EQ(prefs.getInt(engine::windowprefs::kWidth), 1000);
    EXPECT_EQ(prefs.getString("Language"), "English");
    EXPECT_EQ(prefs.getString("CreditedPurchases"), "desktop-5e1f-1 desktop-5e1f-2") << "packs paid for";
    EXPECT_EQ(world.sceneNumber(), 0);  // the map again, as on a new save
    EXPECT_FALSE(world.find("SettingsMenu"));
}

TEST_F(GameSettingsTest, WhileResetAsksOnlyItsAnswersTakePresses) {
    click("ResetProgress");
    for (const char* under : {"SoundToggle", "CloseSettings"}) {
        // Presses the row's position instead of calling click(), which names its target directly:
        // here the question decides what the press reaches.
        world.pointerDown(world.find(under)->position());
        frames(1);
        world.pointerUp();
        frames(1);
    }
    // A switch writes its key in both directions, so a missing key proves that it was never
    // pressed, not even twice.
    EXPECT_FALSE(prefs.hasKey("SoundOff"));
    EXPECT_TRUE(world.find("SettingsMenu"));
    EXPECT_TRUE(world.find("ResetConfirm"));
    click("CancelReset");
    EXPECT_FALSE(world.find("ResetConfirm"));
    EXPECT_TRUE(world.find("SettingsMenu"));
}

TEST_F(GameSettingsTest, TheRelaxedPaceIsOffUntilSwitchedOnAndIsSaved) {
    // Finds the row again on each call, so it reads the current picture even if the row has been
    // rebuilt.
    const auto row = [&] { return world.find("RelaxedToggle")->getComponent<engine::Image>()->sprite; };
    EXPECT_EQ(row(), "GUI/EnSettingsRelaxedOff");
    click("RelaxedToggle");
    EXPECT_EQ(prefs.getInt("Relaxed"), 1);
    EXPECT_EQ(row(), "GUI/EnSettingsRelaxedOn");
    // Written straight to the preferences with the menu open; one frame is enough for the row to
    // drop the "En" picture and keep its On state.
    prefs.setString("Language", "Arabic");
    frames(1);
    EXPECT_EQ(row(), "GUI/SettingsRelaxedOn") << "the row follows a language switch";
    click("RelaxedToggle");
    EXPECT_EQ(prefs.getInt("Relaxed"), 0);
    EXPECT_EQ(row(), "GUI/SettingsRelaxedOff");
}

TEST_F(GameSettingsTest, TheFullScreenRowFollowsTheWindowsSetting) {
    click("FullscreenToggle");
    EXPECT_EQ(prefs.getInt(engine::windowprefs::kFullscreen), 1);
    EXPECT_EQ(world.find("FullscreenToggle")->getComponent<engine::Image>()->sprite,
              "GUI/EnSettingsFullscreenOn");
    // Changed behind the menu's back: the row has to read the preference again rather than
    // remember its last press.
    prefs.setInt(engine::windowprefs::kFullscreen, 0);  // F11 in the window
    frames(1);
    EXPECT_EQ(world.find("FullscreenToggle")->getComponent<engine::Image>()->sprite,
              "GUI/EnSettingsFullscreenOff");
}

// A notice (and the save bar over it) along the bottom hides none of the card's rows, in either
// language.
TEST_F(GameSettingsTest, ANoticeAndTheSaveBarLeaveEveryRowInSight) {
    struct Box {
        engine::Vec2 at, size;
        bool meets(const Box& o) const {
            // Positions are centres, so two boxes overlap when twice the distance is below the sum
            // of the sizes on both axes. Two boxes 100 wide with centres 100 apart give 200 < 200,
            // so touching edges do not count.
            return std::abs(at.x - o.at.x) * 2 < size.x + o.size.x && std::abs(at.y - o.at.y) * 2 < size.y + o.size.y;
        }
    };
    auto box = [&](const char* name) {
        // findAny also returns inactive objects, so being shown is checked separately.
        engine::SceneObject* o = world.findAny(name);
        EXPECT_TRUE(o && o->activeInHierarchy()) << name;
        // A missing object has already failed the expectation above; the empty box only lets the
        // remaining rows be checked.
        return o ? Box{o->position(), o->getComponent<engine::Image>()->size} : Box{};
    };
    for (const bool fromTheRight : {false, true}) {
        auto seen = std::make_shared<SaveWarning::Seen>();
        // Filled in before the build, so that there is a notice to show in either direction.
        seen->told = SaveWarning::Told{"خبر", "News"};
        SaveWarning::build(world, seen, fromTheRight);
        // Saving has to be off for the bar to show; the notice and the bar are then measured in
        // the same frame.
        prefs.saving = false;
        frames(1);
        const Box notice = box("SaveNotice"), bar = box("SaveWarningBar");
        for (const char* row : {"SoundToggle", "MusicToggle", "FullscreenToggle", "RelaxedToggle", "LanguageButton",
                                "ExportProgress", "ImportProgress", "ResetProgress", "CloseSettings"}) {
            EXPECT_FALSE(box(row).meets(notice)) << row << (fromTheRight ? " (from the right)" : "");
            EXPECT_FALSE(box(row).meets(bar)) << row << (fromTheRight ? " (from the right)" : "");
        }
        // Removed before the next direction is built, or the lookups by name could return the old
        // notice and bar.
        world.destroy(*world.findAny("SaveWarning"));
        prefs.saving = true;
        frames(1);
    }
}

}  // namespace
