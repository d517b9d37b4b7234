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
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

class ProgressTransferTest : public fktest::WorldTest {
protected:
    ProgressTransferTest() {
        folder_ = fs::temp_directory_path() / ("fk-transfer-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        files_ = &world.addPlatformService(std::make_unique<engine::FileExchange>(folder_.string()));
        world.addToEveryScene([seen = seen_](engine::World& w) {
            SaveWarning::build(w, seen, false);
            w.findAny("SaveWarning")->addComponent<ProgressTransfer>();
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
        std::ofstream(file, std::ios::binary) << progressfile::write(other);
        return file.string();
    }
    std::string told() { return world.findAny("SaveNoticeTold")->getComponent<engine::Text>()->text(); }

    std::shared_ptr<SaveWarning::Seen> seen_ = std::make_shared<SaveWarning::Seen>();
    fs::path folder_;
    engine::FileExchange* files_ = nullptr;
};

TEST_F(ProgressTransferTest, ASoundFileReplacesTheProgressAndTheMapStartsAgain) {
    prefs.setString("Language", "English");
    prefs.setInt("TotalGameMoney", 5);
    files_->handIn(otherPlayersFile());
    frames(2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 800);
    EXPECT_EQ(prefs.getInt("HummusRestLevel4"), 1);
    EXPECT_EQ(world.sceneName(), "WorldMap");
    EXPECT_TRUE(world.findAny("SaveNoticeTold")->activeInHierarchy()) << "on the map too";
}

TEST_F(ProgressTransferTest, WhileTheSaveCannotBeWrittenNothingIsBroughtIn) {
    prefs.setString("Language", "English");
    prefs.setInt("TotalGameMoney", 5);
    frames(1);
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
    EXPECT_EQ(copies, 2);
    EXPECT_NE(told().find(folder_.string()), std::string::npos) << "the notice says where: " << told();
}

}  // namespace
