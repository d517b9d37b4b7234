// The saved progress carried out to a file and back, in the whole game as a player's desktop runs
// it: exported from the settings, erased by a reset, brought back in, and still there after a
// restart. A file that is not a sound progress file is refused with a notice, and the save on
// disk stays byte for byte what it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;
using fktest::GameProcess;

namespace {

class ProgressFileApp : public ::testing::Test {
protected:
    ProgressFileApp() {
        root_ = fs::temp_directory_path() / ("fk-progress-file-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
    }
    ~ProgressFileApp() override { fs::remove_all(root_); }

    fs::path data() const { return root_ / "data"; }
    // Runs one headless game on the data folder with `script`; its standard output.
    std::string play(const std::string& script) {
        GameProcess game({"--headless", "--data-dir", data().string(), "--script", "-"}, root_ / "run");
        game.send(script);
        game.closeInput();
        EXPECT_EQ(game.wait(), 0) << game.out() << game.err();
        return game.out();
    }
    // The progress files the game has handed over (a headless run writes them into its data folder).
    std::vector<fs::path> handedOver() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(data()))
            if (e.path().extension() == ".fksave") files.push_back(e.path());
        return files;
    }

    static constexpr const char* kCampaign =
        "load 0\n"
        "click SetEnglishLanguage\nclick CloseLangWin\n"
        "pref set int TotalGameMoney 4505\npref set int TotalDiamonds 31\npref set float UserLevel 6\n"
        "pref set int HummusRestLevelLastUnlocked 9\npref set int HummusRestLevel9 1\n"
        "pref set int WorldTut1 1\nframes 2\n";

    fs::path root_;
};

TEST_F(ProgressFileApp, ExportedResetAndBroughtBackTheProgressOutlivesARestart) {
    play(std::string(kCampaign) +
         "load 0\ntap openSettings\nclick ExportProgress\n"
         "expect obj SaveNoticeTold active == true\n"
         "click SaveNoticeOk\n"
         "click ResetProgress\nclick ConfirmReset\nframes 1\n"
         "expect pref TotalGameMoney == 0\nexpect pref HummusRestLevelLastUnlocked == 0\n");
    const auto files = handedOver();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].filename().string().starts_with("falafel-kebab-progress-")) << files[0];

    // The file asks first, showing what it holds against the reset progress; confirmed, it
    // replaces it and says where the progress before it is kept.
    const fs::path kept = fs::absolute(data() / "progress-before-import.fksave").lexically_normal();
    const std::string out = play("load 0\nprogress import " + files[0].string() + "\n"
         "expect obj ImportQuestion active == true\nexpect pref TotalGameMoney == 0\n"
         "print obj ImportQuestionWords text\n"
         "click ConfirmImport\nframes 1\n"
         "expect scene == WorldMap\n"
         "expect obj ImportQuestion active == false\n"
         "print obj SaveNoticeTold text\n"
         "expect pref TotalGameMoney == 4505\nexpect pref TotalDiamonds == 31\nexpect pref UserLevel == 6\n"
         "expect pref HummusRestLevelLastUnlocked == 9\nexpect obj MainMenuMoney text == 4505\n");
    EXPECT_NE(out.find("4505 gold, 31 diamonds, Hummus & Falafel level 9"), std::string::npos) << out;
    EXPECT_NE(out.find("You have now:\n0 gold, 0 diamonds, Hummus & Falafel level 1"), std::string::npos) << out;
    EXPECT_NE(out.find("Your progress was brought in from the file.\nYour progress before is kept in:\n" +
                       kept.string()),
              std::string::npos)
        << out;
    ASSERT_TRUE(fs::is_regular_file(kept));
    play("load 0\nexpect pref TotalGameMoney == 4505\nexpect pref HummusRestLevel9 == 1\n"
         "expect pref Language == English\nexpect obj settingsPanel active == false\n");

    // The copy kept before the import undoes it, as any progress file does.
    fs::copy_file(kept, root_ / "undo.fksave");
    play("load 0\nprogress import " + (root_ / "undo.fksave").string() + "\nclick ConfirmImport\nframes 1\n"
         "expect pref TotalGameMoney == 0\nexpect pref HummusRestLevelLastUnlocked == 0\n");
}

TEST_F(ProgressFileApp, AFileThatIsNotSoundProgressIsRefusedAndTheSaveStaysByteForByte) {
    play(std::string(kCampaign) + "progress export " + (root_ / "good.fksave").string() + "\n");
    const std::string good = fktest::readText(root_ / "good.fksave");
    ASSERT_GT(good.size(), 20u);
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
        return (root_ / name).string();
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x04;
    fs::copy_file(data() / "prefs.sqlite", root_ / "another.sqlite");  // a SQLite file, not ours
    ::mkfifo((root_ / "pipe").c_str(), 0600);
    fs::create_directories(root_ / "folder");
    const std::vector<std::pair<std::string, std::string>> refused = {
        {write("cut.fksave", good.substr(0, good.size() - 3)), "damaged or incomplete"},
        {write("flipped.fksave", flipped), "damaged or incomplete"},
        {write("picture.png", std::string("\x89PNG\r\n\x1a\n", 8) + "....."), "not saved progress"},
        {(root_ / "another.sqlite").string(), "not saved progress"},
        {write("huge.fksave", good + std::string(1 << 20, '\0')), "too large"},
        {(root_ / "pipe").string(), "cannot be read"},
        {(root_ / "folder").string(), "cannot be read"},
        {"/dev/zero", "cannot be read"},
        {(root_ / "missing.fksave").string(), "cannot be read"},
    };

    const std::string before = fktest::readText(data() / "prefs.sqlite");
    std::string script = "load 0\n";
    for (const auto& [path, words] : refused)
        script += "progress import " + path + "\nprint obj SaveNoticeTold text\nprint pref TotalGameMoney\n";
    const std::string out = play(script);
    size_t at = 0;
    for (const auto& [path, words] : refused) {
        at = out.find("obj SaveNoticeTold text = ", at);
        ASSERT_NE(at, std::string::npos) << path << "\n" << out;
        const std::string line = out.substr(at, out.find("\npref", at) - at);
        EXPECT_NE(line.find(words), std::string::npos) << path << ": " << line;
        EXPECT_NE(line.find("Nothing was changed."), std::string::npos) << path << ": " << line;
        at = out.find("pref TotalGameMoney = ", at);
        EXPECT_EQ(out.substr(at, 26), "pref TotalGameMoney = 4505") << path;
    }
    EXPECT_EQ(fktest::readText(data() / "prefs.sqlite"), before) << "the save on disk is untouched";
}

// A file dropped while a level runs: the level pauses while the question asks (nobody can serve
// under it), and "cancel" leaves the progress as it was, the pause panel open to go on.
TEST_F(ProgressFileApp, AFileBroughtInDuringALevelPausesItAndCancelChangesNothing) {
    play(std::string(kCampaign) + "progress export " + (root_ / "kept.fksave").string() + "\n");
    play("pref set int TotalGameMoney 12\nload HummusRestLevel3\nframes 30\n"
         "expect timescale == 1\n"
         "progress import " + (root_ / "kept.fksave").string() + "\n"
         "expect obj ImportQuestion active == true\nexpect timescale == 0\n"
         "click CancelImport\nframes 2\n"
         "expect obj ImportQuestion active == false\nexpect obj Panel active == true\n"
         "expect scene == HummusRestLevel3\nexpect pref TotalGameMoney == 12\n");
    EXPECT_FALSE(fs::exists(data() / "progress-before-import.fksave")) << "no copy without a yes";
}

}  // namespace
