// A progress file handed in on any screen: a sound one replaces the progress and the world map
// starts again with the notice; while the save cannot be written it is turned away, and the
// progress stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "core/ProgressFile.h"
#include "core/SaveWarning.h"
#include "engine/FileExchange.h"
#include "engine/MemoryPrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "map/ProgressTransfer.h"
#include "scenes/Scenes.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Drives a progress file from hand-in through question to answer, against a scratch folder on
// disk. The fixture builds the save notice and the transfer into every scene, so both exist on
// screen 5, where the tests start, and on map 0, which a confirmed import loads. An import test
// hands a file in through files_, runs frames so the world can react, then compares prefs, the
// scene name and the shown words. The export test reads back the files it finds in the folder.
class ProgressTransferTest : public fktest::WorldTest {
protected:
    ProgressTransferTest() {
        // The process id keeps test programs running side by side out of each other's folder.
        // Within one process the path repeats, so the destructor has to clear it for the next
        // test.
        folder_ = fs::temp_directory_path() / ("fk-transfer-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        world.setDataFolder(folder_.string());
        files_ = &world.addPlatformService(std::make_unique<engine::FileExchange>(folder_.string()));
        // The hook lives in the base class's world, which outlives this fixture's own members, so
        // it holds its own shared_ptr to seen_ instead of reaching through this.
        world.addToEveryScene([seen = seen_](engine::World& w) {
            SaveWarning::build(w, seen, false);
            addProgressTransfer(w);
        });
        world.registerScene(0, "WorldMap", [](engine::World& w) { w.createObject("Map"); });
        world.registerScene(5, "ALevel", [](engine::World& w) { w.createObject("Level"); });
        world.loadScene(5);
        world.flushSceneLoad();
    }
    ~ProgressTransferTest() override { fs::remove_all(folder_); }

    // A file of another player's progress.
    std::string otherPlayersFile() {
        engine::MemoryPrefStore other;
        other.setInt("TotalGameMoney", 800);
        other.setInt("HummusRestLevel4", 1);
        const fs::path file = folder_ / "other.fksave";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is handed on. A second call rewrites the same file with the same progress.
        std::ofstream(file, std::ios::binary) << progressfile::write(other);
        return file.string();
    }
    void click(const char* name) { world.findAny(name)->getComponent<engine::Button>()->runClick(); }
    std::string told() { return world.findAny("SaveNoticeTold")->getComponent<engine::Text>()->text(); }

    std::shared_ptr<SaveWarning::Seen> seen_ = std::make_shared<SaveWarning::Seen>();
    fs::path folder_;
    engine::FileExchange* files_ = nullptr;
};

// A sound file only asks; the answer decides. "No" leaves every key as it was and the screen where
// it was; "yes" keeps a copy of the progress as it was, replaces it and starts the map again.
TEST_F(ProgressTransferTest, ASoundFileAsksFirstAndOnlyYesReplacesTheProgress) {
    struct Case {
        const char* answer;
        bool replaced;
    };
    for (const Case c : {Case{"CancelImport", false}, Case{"ConfirmImport", true}}) {
        SCOPED_TRACE(c.answer);
        world.loadScene(5);
        world.flushSceneLoad();
        fs::remove(folder_ / ProgressTransfer::kSafetyCopy);
        prefs.deleteAll();
        prefs.setString("Language", "English");
        prefs.setInt("TotalGameMoney", 5);
        // This key is absent from the other player's file. It gives the level 3 under "You have
        // now", and its loss after "yes" shows that an import replaces and does not merge.
        prefs.setInt("HummusRestLevelLastUnlocked", 3);
        const auto before = prefs.entries();
        files_->handIn(otherPlayersFile());
        if (!c.replaced) files_->handIn(otherPlayersFile());  // waits while the question is open
        frames(2);
        ASSERT_TRUE(world.findAny("ImportQuestion")->activeInHierarchy());
        const std::string words = world.findAny("ImportQuestionWords")->getComponent<engine::Text>()->text();
        // The file holds 800 gold and HummusRestLevel4 but no last unlocked level, so the summary
        // says level 1; diamonds and the grill have no key and read as 0 and locked.
        EXPECT_NE(words.find("800 gold, 0 diamonds, Hummus & Falafel level 1, Grill House locked"), std::string::npos)
            << words;
        EXPECT_NE(words.find("You have now:\n5 gold, 0 diamonds, Hummus & Falafel level 3"), std::string::npos)
            << words;
        EXPECT_EQ(prefs.entries(), before) << "nothing changes while it asks";

        click(c.answer);
        frames(2);
        EXPECT_EQ(fs::exists(folder_ / ProgressTransfer::kSafetyCopy), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(prefs.entries(), before);
            EXPECT_EQ(world.sceneName(), "ALevel");
            // The second hand-in was held back, not dropped, so one cancel brings up its question
            // and another is needed to close it.
            EXPECT_TRUE(world.findAny("ImportQuestion")->activeInHierarchy()) << "the waiting file asks next";
            click("CancelImport");
            frames(1);
            EXPECT_FALSE(world.findAny("ImportQuestion")->activeInHierarchy());
            EXPECT_EQ(prefs.entries(), before);
            continue;
        }
        EXPECT_EQ(prefs.getInt("TotalGameMoney"), 800);
        EXPECT_EQ(prefs.getInt("HummusRestLevel4"), 1);
        EXPECT_FALSE(prefs.hasKey("HummusRestLevelLastUnlocked"));
        EXPECT_FALSE(prefs.hasKey(std::string(progressfile::kDateKey))) << "the file's date is not progress";
        EXPECT_EQ(world.sceneName(), "WorldMap");
        EXPECT_TRUE(world.findAny("SaveNoticeTold")->activeInHierarchy()) << "on the map too";
        ASSERT_TRUE(seen_->told);
        EXPECT_NE(seen_->told->english.find((folder_ / ProgressTransfer::kSafetyCopy).string()), std::string::npos)
            << seen_->told->english;
        // The copy holds the progress as it was before.
        std::ifstream in(folder_ / ProgressTransfer::kSafetyCopy, std::ios::binary);
        // Round trip: the copy's rows go into an empty store, which must equal the snapshot entry
        // for entry, so a lost key or a date row brought in as progress would fail here.
        progressfile::Rows rows;
        ASSERT_EQ(progressfile::read(std::string{std::istreambuf_iterator<char>(in), {}}, rows),
                  progressfile::Refusal::None);
        engine::MemoryPrefStore undone;
        progressfile::bringIn(undone, rows);
        EXPECT_EQ(undone.entries(), before);
    }
}

TEST_F(ProgressTransferTest, WhileTheSaveCannotBeWrittenNothingIsBroughtIn) {
    prefs.setString("Language", "English");
    prefs.setInt("TotalGameMoney", 5);
    frames(1);
    // No answer is clicked after this: the refusal has to come without one.
    prefs.saving = false;
    files_->handIn(otherPlayersFile());
    frames(2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 5);
    EXPECT_FALSE(prefs.hasKey("HummusRestLevel4"));
    EXPECT_EQ(world.sceneName(), "ALevel");
    EXPECT_NE(told().find("cannot be saved right now"), std::string::npos) << told();
}

TEST_F(ProgressTransferTest, AHandedOverCopyIsANewFileBesideTheEarlierOne) {
    prefs.setString("Language", "English");
    prefs.setInt("TotalGameMoney", 77);
    ProgressTransfer::handOver(world);
    // No frame or pause separates the two calls, so the second name has to differ even when the
    // clock has not moved.
    ProgressTransfer::handOver(world);
    frames(1);
    int copies = 0;
    for (const auto& e : fs::directory_iterator(folder_)) {
        if (e.path().extension() != ".fksave") continue;
        ++copies;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        progressfile::Rows rows;
        EXPECT_EQ(progressfile::read(bytes, rows), progressfile::Refusal::None) << e.path();
    }
    // otherPlayersFile() is not called in this test, so its other.fksave cannot add to the count;
    // an overwritten first copy would leave 1.
    EXPECT_EQ(copies, 2);
    EXPECT_NE(told().find(folder_.string()), std::string::npos) << "the notice says where: " << told();
}

}  // namespace
