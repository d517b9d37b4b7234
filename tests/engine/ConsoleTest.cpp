// The automation console, driven in-process on string streams against a small scene, plus one
// run of the real binary through pipes for the interactive mode and the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Console.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "tests/support/TestWorld.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Stands in for the game's host: frames and pointer actions go straight to the world, and what the
// console asked for is recorded so that tests can check it.
class FakeHost : public engine::ConsoleHost {
public:
    explicit FakeHost(engine::World& w) : world(w) {}
    void runFrame() override {
        ++frames;
        // The fixed step of 1/60 second makes the frame counts in the tests exact.
        world.frame(1.0f / 60.0f);
    }
    void sendPointer(engine::PointerAction action, engine::Vec2 p) override {
        if (action == engine::PointerAction::Down) world.pointerDown(p);
        else if (action == engine::PointerAction::Move) world.pointerMove(p);
        else world.pointerUp();
    }
    bool saveScreenshot(const std::string& path, std::string& why) override {
        // The path is stored before the outcome is decided, so failed attempts appear in `shots`
        // as well.
        shots.push_back(path);
        if (!canDraw) why = "disk full";
        return canDraw;
    }
    engine::World& world;
    int frames = 0;
    bool canDraw = true;
    std::vector<std::string> shots;
};

// Offers the console one field of each kind it has to print: int, float, string, vector, list and
// object reference. `drags` and `ups` are not described, so the tests read them directly through
// the pointer.
class Grabber : public engine::Behaviour<Grabber> {
public:
    static constexpr std::string_view kTypeName = "Grabber";
    int downs = 0, drags = 0, ups = 0;
    float weight = 2.5f;
    std::string label = "two words";
    engine::Vec2 spot{1.5f, -2};
    std::vector<int> counts{3, 1, 4};
    // `partner` is set by the scene builder; `nobody` stays unset to show how an empty reference
    // prints.
    engine::ObjectRef partner, nobody;
    void onPointerDown() override { ++downs; }
    void onPointerDrag() override {
        ++drags;
        object().setPosition(world().pointerPosition());
    }
    void onPointerUp() override { ++ups; }
    void describe(engine::FieldVisitor& v) override {
        v.field("downs", downs);
        v.field("weight", weight);
        v.field("label", label);
        v.field("spot", spot);
        v.field("counts", counts);
        v.field("partner", partner);
        v.field("nobody", nobody);
    }
};

// Outlives the fixtures because its address is handed to the class value registry, which is not
// tied to a single test.
int gClicks = 0;

class ConsoleTest : public fktest::WorldTest {
protected:
    // Must be declared before `console`, which is constructed with it; members are initialised in
    // the order of declaration.
    FakeHost host{world};
    engine::Console console{world, host};
    Grabber* grabber = nullptr;

    void SetUp() override {
        gClicks = 0;
        engine::registerClassValue("ConsoleTest.clicks", &gClicks);
        world.registerScene(0, "Menu", [this](engine::World& w) { build(w); });
        // Throws after creating an object, so that tests can see what a build that fails halfway
        // leaves behind.
        world.registerScene(7, "Broken", [](engine::World& w) {
            w.createObject("HalfBuilt").addComponent<Grabber>();
            throw std::runtime_error("no art");
        });
        world.loadScene(0);
        // Takes and drops the lines logged while loading, so the `log` command later shows just
        // what a test has logged.
        engine::takeRecentLogLines();
    }
    void build(engine::World& w) {
        auto& box = w.createObject("Box");
        box.addComponent<engine::SpriteRenderer>("Food/Box", engine::Vec2{2, 2});
        box.addComponent<engine::BoxCollider>(engine::Vec2{2, 2});
        // Reassigned on every build, because reloading the scene replaces the object and would
        // leave the old pointer dangling.
        grabber = box.addComponent<Grabber>();
        box.setPosition({-4, 1});
        box.tag = "Crate";
        // Box, Lid and Knob form a chain three levels deep for the child paths, so "Box/0/0" is
        // Knob.
        auto& lid = w.createObject("Lid", &box);
        w.createObject("Knob", &lid);
        auto& play = w.createObject("Play");
        play.addComponent<engine::Image>("", engine::Vec2{4, 2})->fillAmount = 0.25f;
        play.addComponent<engine::Button>(engine::Vec2{4, 2})->addClick([] { ++gClicks; });
        play.setPosition({6, 0});
        auto& caption = w.createObject("Caption", &play);
        caption.addComponent<engine::Text>("Play now", 0.5f);
        auto& locked = w.createObject("Locked");
        locked.addComponent<engine::Button>()->interactable = false;
        locked.setPosition({0, 8});
        auto& hidden = w.createObject("Hidden");
        hidden.addComponent<engine::Button>();
        hidden.setActive(false);
        // Comes last because Play is created after Box.
        grabber->partner = play.ref();
    }

    // Runs a whole script and returns what it printed. Line numbers in messages start at 1 on each
    // call, while the world, the store and the log carry over from one call to the next.
    std::string run(const std::string& script, int* code = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        const int rc = console.run(in, out, false);
        if (code) *code = rc;
        return out.str();
    }
};

TEST(ConsoleTokenizer, SplitsQuotesAndComments) {
    using V = std::vector<std::string>;
    // A # starts a comment even directly after a word but is plain text inside quotes. Two quotes
    // with nothing between them still make a word, an empty one, and a backslash inside quotes
    // keeps the next quote or backslash as text.
    const std::pair<const char*, V> cases[] = {
        {"press  Box\t", {"press", "Box"}},
        {"expect obj Caption text == \"Play now\"", {"expect", "obj", "Caption", "text", "==", "Play now"}},
        {"print pref \"\" # a comment", {"print", "pref", ""}},
        {"tap Box# right after a word", {"tap", "Box"}},
        {"pref set string K \"a # b\"", {"pref", "set", "string", "K", "a # b"}},
        {R"(pref set string K "say \"hi\" \\o/")", {"pref", "set", "string", "K", R"(say "hi" \o/)"}},
        {"   # only a comment", {}},
        {"", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(engine::tokenizeConsoleLine(line), words) << line;
    // A missing closing quote throws instead of guessing where the word ends.
    EXPECT_THROW(engine::tokenizeConsoleLine("press \"Box"), engine::ConsoleError);
}

TEST_F(ConsoleTest, BadLinesAreErrorsWithExitCodeTwoAndTheScriptGoesOn) {
    // Pairs a bad line with a part of its message. "wait 1e30" is a valid number, yet it is turned
    // down like a word, as such a wait would never end.
    const std::pair<const char*, const char*> cases[] = {
        {"jump Box", "unknown command jump"},
        {"press Nowhere", "no object named Nowhere"},
        {"press Hidden", "object Hidden is inactive"},
        {"press", "usage: press T"},
        {"release now", "usage: release"},
        {"drag Box", "usage: drag T1 T2 [N]"},
        {"drag Box 0,0 0", "at least one move"},
        {"frames -3", "not a frame count"},
        {"wait soon", "not a number of seconds"},
        {"wait 1e30", "not a number of seconds"},
        {"load Nowhere", "no scene Nowhere"},
        {"load 7", "scene 7 failed to build: no art"},
        {"pref set bool K 1", "unknown pref type bool"},
        {"pref set int K 1.5", "not an int: 1.5"},
        {"pref set float K x", "not a float: x"},
        {"pref set int K", "usage: pref set"},
        {"print \"scene", "unterminated quote"},
        {"print", "missing query"},
        {"print weather", "unknown query weather"},
        {"print obj Box", "missing an argument"},
        {"print obj Box colour", "unknown object property colour"},
        {"print obj Box/x active", "bad child index"},
        {"print state Nobody.knows", "no class-wide value Nobody.knows"},
        {"print scene now", "usage: print QUERY"},
        {"expect scene ~ Menu", "unknown comparison ~"},
        {"expect scene ==", "usage: expect QUERY OP VALUE"},
        {"click Nowhere", "no object named Nowhere"},
        {"click Box", "cannot click Box: no button on that object"},
        {"click Hidden", "cannot click Hidden: inactive"},
        {"click Locked", "cannot click Locked: not interactable"},
        {"screenshot", "usage: screenshot FILE.png"},
    };
    for (const auto& [line, why] : cases) {
        world.loadScene(0);  // "load 7" leaves the half-built scene behind
        int code = 0;
        const std::string out = run(std::string(line) + "\nprint timescale\n", &code);
        EXPECT_THAT(out, StartsWith("error line 1: ")) << line;
        EXPECT_THAT(out, HasSubstr(why)) << line;
        EXPECT_THAT(out, EndsWith("\ntimescale = 1\n")) << line;
        // The line that succeeds afterwards does not bring the exit code back to 0.
        EXPECT_EQ(code, 2) << line;
    }
}

TEST_F(ConsoleTest, ExitCodeIsZeroOneOrTwoAndAnErrorWins) {
    int code = -1;
    // Starts with a UTF-8 byte order mark and uses CRLF line ends, as some editors save them;
    // neither may reach the commands. The literal is split because the "e" of "expect" is a hex
    // digit and would be read as part of the \xBF escape.
    EXPECT_EQ(run("\xEF\xBB\xBF" "expect scene == Menu\r\nexpect scenenumber == 0\r\n", &code), "");
    EXPECT_EQ(code, 0);
    // The message repeats the line without its outer spaces, and the passing line that follows
    // leaves the exit code at 1.
    EXPECT_EQ(run("  expect scenenumber > 3  \nexpect scene == Menu\n", &code),
              "FAIL line 1: expect scenenumber > 3 (got 0)\n");
    EXPECT_EQ(code, 1);
    run("bogus\n", &code);
    EXPECT_EQ(code, 2);
}

TEST_F(ConsoleTest, EachCommandRunsItsFrames) {
    // A wait is turned into 60 frames a second and rounded up: 0.1 s gives 6 frames, and 0.01 s is
    // 0.6 and gives 1. A drag costs one frame for the press, one for each move and one for the
    // release, so 3 moves take 5 frames and the default of 10 takes 12. Queries, preferences and
    // screenshots run no frame.
    const std::pair<const char*, int> cases[] = {
        {"load Menu", 1},    {"load 0", 1},         {"frames 5", 5},          {"frames 0", 0},
        {"wait 0.1", 6},     {"wait 1", 60},        {"wait 0.01", 1},         {"press Box", 1},
        {"move 1,2", 1},     {"release", 1},        {"drag Box 0,0", 12},     {"drag Box 0,0 3", 5},
        {"tap Play", 2},     {"click Play", 1},     {"pref set int K 3", 0},  {"pref clear", 0},
        {"print scene", 0},  {"expect scene == Menu", 0}, {"screenshot a.png", 0}, {"log", 0},
    };
    // The lines share one world and run in this order, so the pointer pressed by "press Box" is
    // still down for the move and the release after it.
    for (const auto& [line, frames] : cases) {
        host.frames = 0;
        run(std::string(line) + "\n");
        EXPECT_EQ(host.frames, frames) << line;
    }
}

TEST_F(ConsoleTest, PointerCommandsReachTheColliderAndTheButton) {
    run("press Box\nmove 0,0\nrelease\n");
    EXPECT_EQ(grabber->downs, 1);
    EXPECT_EQ(grabber->drags, 1);  // the move frame; the release frame sends the release only
    EXPECT_EQ(grabber->ups, 1);
    // Four moves add four drags to the one from before, hence 5 below. The box follows the
    // pointer, so it ends exactly at the target, and a quoted coordinate works like a bare one.
    run("drag Box \"3.5,-2\" 4\n");
    EXPECT_EQ(run("print obj Box x\nprint obj Box y\n"), "obj Box x = 3.5\nobj Box y = -2\n");
    EXPECT_EQ(grabber->drags, 5);
    // `tap` goes through the pointer and `click` addresses the button by name; both have to fire
    // the same handler, which makes 2.
    run("tap Play\nclick Play\n");
    EXPECT_EQ(gClicks, 2);
    EXPECT_EQ(run("print state ConsoleTest.clicks\n"), "state ConsoleTest.clicks = 2\n");
}

TEST_F(ConsoleTest, ObjectQueriesPrintInTheGameFormats) {
    world.find("Box")->setLocalScale({1.5f, 1.5f});
    const std::pair<const char*, const char*> cases[] = {
        {"Box exists", "true"},          {"Ghost exists", "false"},     {"Ghost x", "<none>"},
        {"Box active", "true"},          {"Hidden active", "false"},    {"Box x", "-4"},
        {"Box y", "1"},                  {"Box scale", "1.5"},          {"Box rotation", "0"},
        {"Box sprite", "Food/Box"},      {"Box color", "1,1,1,1"},      {"Box order", "0"},
        {"Box tag", "Crate"},            {"Box childcount", "1"},       {"Box/0 childcount", "1"},
        {"Box/0/0 exists", "true"},      {"Box/1 exists", "false"},     {"Box text", "<none>"},
        {"Play text", "Play now"},       {"Play fill", "0.25"},         {"Play interactable", "true"},
        {"Locked interactable", "false"}, {"Box interactable", "<none>"}, {"Box fill", "<none>"},
        {"Box Grabber.downs", "0"},      {"Box Grabber.weight", "2.5"}, {"Box Grabber.label", "two words"},
        {"Box Grabber.spot", "1.5,-2"},  {"Box Grabber.counts", "3,1,4"}, {"Box Grabber.partner", "Play"},
        {"Box Grabber.nobody", "<none>"}, {"Box Grabber.missing", "<none>"}, {"Box Mixer.volume", "<none>"},
        {"Box BoxCollider.size", "2,2"}, {"Play Button.interactable", "true"},
    };
    for (const auto& [query, value] : cases) {
        const std::string q = std::string("obj ") + query;
        EXPECT_EQ(run("print " + q + "\n"), q + " = " + value + "\n");
    }
}

TEST_F(ConsoleTest, PrefsAreWrittenTypedAndReadBack) {
    int code = -1;
    // The adjacent literals join into one script, so the later lines see what the earlier ones
    // stored. An absent preference compares equal to both 0 and the empty string, and prints as 0.
    const std::string out = run(
        "pref set int Coins 120\n"
        "pref set float Speed 1.25\n"
        "pref set string Name \"Abu Shadi\"\n"
        "print pref Coins\nprint pref Speed\nprint pref Name\nprint prefhas Name\nprint pref Nothing\n"
        "expect pref Coins > 99\n"           // numeric: "120" > "99" is false as strings
        "expect pref Name == \"Abu Shadi\"\n"
        "expect pref Nothing == 0\nexpect pref Nothing == \"\"\nexpect prefhas Nothing == false\n"
        "pref clear\nexpect prefhas Coins == false\n",
        &code);
    EXPECT_EQ(out,
              "pref Coins = 120\npref Speed = 1.25\npref Name = Abu Shadi\nprefhas Name = true\n"
              "pref Nothing = 0\n");
    // Covers all the expectations in the script, as a single failed one would give 1.
    EXPECT_EQ(code, 0);
    // Read from the store itself, to show that `pref clear` reached it and not just the console's
    // view.
    EXPECT_EQ(prefs.getFloat("Speed"), 0.0f);
}

TEST_F(ConsoleTest, ComparisonsAreNumericWhenBothSidesAreNumbers) {
    world.setTimeScale(0.5f);
    int code = -1;
    // 0.50 equals 0.5 only as a number. Scene names are compared as text, where "Menu" sorts
    // before "Menv" and differs from "menu" by case.
    run("expect timescale == 0.50\nexpect timescale < 1\nexpect timescale >= 0.5\n"
        "expect scene < Menv\nexpect scene != menu\nexpect scene <= Menu\n",
        &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(run("expect timescale > 10\n"), "FAIL line 1: expect timescale > 10 (got 0.5)\n");
}

TEST_F(ConsoleTest, PrintShowsTheQueryAsWritten) {
    // A name with a space has to be quoted in the query, and the echo must keep those quotes so
    // that it can be pasted back as a command.
    world.find("Box")->name = "Big Box";
    EXPECT_EQ(run("print obj \"Big Box\" tag\n"), "obj \"Big Box\" tag = Crate\n");
}

TEST_F(ConsoleTest, GameCommandsScreenshotsAndLog) {
    std::vector<std::string> seen;
    // The arguments reach the handler without the command's name and with quotes already resolved,
    // so "levels/hummus 3.json" arrives as one word.
    console.registerCommand("design", [&](engine::Console& c, const engine::Console::Args& a) {
        if (a.size() != 1) throw engine::ConsoleError("usage: design FILE");
        seen = a;
        c.runFrames(2);
    });
    host.frames = 0;
    // The second line throws before it reaches `runFrames`, so the count below stays at the 2
    // frames of the first.
    EXPECT_EQ(run("design \"levels/hummus 3.json\"\ndesign\n"), "error line 2: usage: design FILE\n");
    EXPECT_EQ(seen, std::vector<std::string>{"levels/hummus 3.json"});
    EXPECT_EQ(host.frames, 2);

    EXPECT_EQ(run("screenshot shot.png\n"), "");
    host.canDraw = false;
    EXPECT_EQ(run("screenshot /no/such/dir/shot.png\n"),
              "error line 1: cannot write /no/such/dir/shot.png: disk full\n");
    EXPECT_EQ(host.shots, (std::vector<std::string>{"shot.png", "/no/such/dir/shot.png"}));

    // Quiet mode is on just while the two lines are logged; they still have to be kept for the
    // `log` command.
    engine::setLogQuiet(true);
    engine::logLine("oven: too hot");
    engine::logLine("oven: cooled");
    engine::setLogQuiet(false);
    // The first `log` takes the lines out, so the second prints nothing.
    EXPECT_EQ(run("log\nlog\n"), "log: oven: too hot\nlog: oven: cooled\n");
}

TEST_F(ConsoleTest, AThrowingHandlerIsAnErrorNotACrash) {
    // An exception other than ConsoleError comes from inside a handler; it is reported with
    // "failed: " before its text, and the script goes on.
    console.registerCommand("boom", [](engine::Console&, const engine::Console::Args&) {
        throw std::out_of_range("index 9");
    });
    EXPECT_EQ(run("boom\nprint scene\n"), "error line 1: failed: index 9\nscene = Menu\n");
    // A scene that throws halfway through its build leaves a scene the console can still run.
    EXPECT_EQ(run("load Broken\nframes 3\ntap 0,0\nprint obj HalfBuilt exists\n"),
              "error line 1: scene Broken failed to build: no art\nobj HalfBuilt exists = true\n");
}

// ---- the real binary -------------------------------------------------------------------------

struct Child {
    pid_t pid = -1;
    FILE* in = nullptr;   // the game's standard input
    FILE* out = nullptr;  // the game's standard output

    // Returns the exit code, or -1 if a signal ended the game. Close `in` before calling this on a
    // game that reads its script from standard input, or both sides may wait for each other.
    int wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Starts the game with a pipe on its standard input and one on its standard output; the error
// stream is shared with the test. The caller closes both FILE handles and calls `wait`.
Child spawn(const std::vector<std::string>& args) {
    int toGame[2], fromGame[2];
    EXPECT_EQ(pipe(toGame), 0);
    EXPECT_EQ(pipe(fromGame), 0);
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(toGame[0], 0);
        dup2(fromGame[1], 1);
        // If the child kept its copy of this write end, it would never see the end of its own
        // input.
        close(toGame[1]);
        close(fromGame[0]);
        std::vector<char*> argv;
        std::string binary = FK_GAME_BINARY;
        argv.push_back(binary.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream flushing copied
        // from the test process, and 127 is the shell's usual code for a command that could not be
        // run.
        _exit(127);
    }
    close(toGame[0]);
    // While the parent held this end open, readAll would never see the end of the output.
    close(fromGame[1]);
    c.in = fdopen(toGame[1], "w");
    c.out = fdopen(fromGame[0], "r");
    return c;
}

// Keeps the newline, so a real line cannot equal "<eof>". A line longer than 511 characters comes
// back in pieces.
std::string readLine(FILE* f) {
    char buf[512];
    return std::fgets(buf, sizeof buf, f) ? std::string(buf) : std::string("<eof>");
}

std::string readAll(FILE* f) {
    std::string all;
    for (std::string line = readLine(f); line != "<eof>"; line = readLine(f)) all += line;
    return all;
}

// The folder's name holds the process id alone, so both tests use the same path; it is created
// before and deleted after each of them.
class ConsoleBinary : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("fk-console-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ConsoleBinary, InteractiveModeAnswersEachLineBeforeReadingTheNext) {
    const std::string shot = (dir / "demo.png").string();
    Child game = spawn({"--headless", "--data-dir", dir.string(), "--script", "-"});
    // Each answer is read before the next line is written: a console that waited for more
    // input, or kept its output buffered, would hang here.
    std::fputs("print scene\n", game.in);
    std::fflush(game.in);
    EXPECT_EQ(readLine(game.out), "scene = Demo\n");
    std::fputs("click DemoButton\nprint pref DemoClicks\n", game.in);
    std::fflush(game.in);
    EXPECT_EQ(readLine(game.out), "pref DemoClicks = 1\n");
    std::fputs(("screenshot " + shot + "\nexpect scenenumber == 3\n").c_str(), game.in);
    std::fflush(game.in);
    EXPECT_EQ(readLine(game.out), "FAIL line 5: expect scenenumber == 3 (got 0)\n");
    // Closing the input ends the session; the exit code of 1 still reports the failed expectation.
    std::fclose(game.in);
    EXPECT_EQ(readAll(game.out), "");
    std::fclose(game.out);
    EXPECT_EQ(game.wait(), 1);

    // A 1920x1080 PNG: the signature, then the IHDR chunk's big-endian width and height.
    std::ifstream png(shot, std::ios::binary);
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    // A file shorter than 24 bytes also fails here, because a short read sets the stream's fail
    // state.
    ASSERT_TRUE(png) << shot;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the width starts at
    // byte 16 and the height at 20. For 1920 the last two width bytes are 7 and 128: 7 * 256 +
    // 128.
    EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 1920);
    EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 1080);
    EXPECT_TRUE(std::filesystem::exists(dir / "game.log"));
}

TEST_F(ConsoleBinary, CommandLineAnswersAndRefusals) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--version"}, 0},
        {{"--help"}, 0},
        {{"--frobnicate"}, 2},
        {{"--headless"}, 2},
        {{"--seed", "-1", "--headless", "--script", "-"}, 2},
        {{"--headless", "--data-dir", dir.string(), "--script", (dir / "missing.fk").string()}, 2},
    };
    for (const auto& [args, code] : cases) {
        Child game = spawn(args);
        // Closed at once, so a game that does get as far as reading standard input finds it empty
        // and cannot hang the test.
        std::fclose(game.in);
        // Read to the end before waiting, since a game blocked on a full pipe would never exit.
        const std::string out = readAll(game.out);
        std::fclose(game.out);
        EXPECT_EQ(game.wait(), code) << args.front();
        if (args.front() == "--version") EXPECT_EQ(out, "falafel-kebab " FK_VERSION "\n");
        if (args.front() == "--help") EXPECT_THAT(out, StartsWith("usage:"));
    }
}

}  // namespace
