#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MemoryPrefStore.h"
#include "engine/SqlitePrefStore.h"

namespace fs = std::filesystem;
using engine::CachedPrefStore;
using engine::MemoryPrefStore;
using engine::SqlitePrefStore;

namespace {

// A fresh folder per test, removed afterwards; the log is drained so each test sees its own lines.
class PrefFolder : public ::testing::Test {
protected:
    PrefFolder() {
        static int serial = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parametrised test's name holds a '/', which would make the folder a nested one that
        // the destructor's remove_all leaves behind.
        std::string name = test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() /
               ("fk-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + "-" + name);
        fs::create_directories(dir_);
        engine::takeRecentLogLines();
    }
    ~PrefFolder() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string path() const { return (dir_ / "prefs.sqlite").string(); }

    // The log lines since the last call that contain `part`.
    static int loggedLines(std::string_view part) {
        const auto lines = engine::takeRecentLogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }

    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
};

// A plain SQLite connection: the view of the file that another process would have.
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    std::string text(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "<error>";
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = t ? t : "";
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// ---------------------------------------------------------------------------------------------
// What every store does, in memory or on disk.

template <typename Store>
class PrefSemantics : public PrefFolder {
protected:
    std::unique_ptr<CachedPrefStore> makeStore() {
        if constexpr (std::is_same_v<Store, SqlitePrefStore>) {
            return std::make_unique<SqlitePrefStore>(path());
        } else {
            return std::make_unique<MemoryPrefStore>();
        }
    }
};
using StoreTypes = ::testing::Types<MemoryPrefStore, SqlitePrefStore>;
TYPED_TEST_SUITE(PrefSemantics, StoreTypes);

TYPED_TEST(PrefSemantics, AbsentKeysReadAsDefaultOrFallback) {
    auto store = this->makeStore();
    EXPECT_FALSE(store->hasKey("TotalGameMoney"));
    EXPECT_EQ(store->getInt("TotalGameMoney"), 0);
    EXPECT_EQ(store->getFloat("XPPoints"), 0.0f);
    EXPECT_EQ(store->getString("Language"), "");
    EXPECT_EQ(store->getInt("HummusRestLevel12_score", 3), 3);
    EXPECT_EQ(store->getFloat("UserLevel", 1.5f), 1.5f);
    EXPECT_EQ(store->getString("Language", "Arabic"), "Arabic");
}

TYPED_TEST(PrefSemantics, AKeyReadsOnlyAsTheTypeItWasWritten) {
    auto store = this->makeStore();
    store->setInt("i", 7);
    store->setFloat("f", 2.5f);
    store->setString("s", "English");
    store->setString("empty", "");

    EXPECT_EQ(store->getInt("i", -1), 7);
    EXPECT_EQ(store->getFloat("f", -1), 2.5f);
    EXPECT_EQ(store->getString("s", "x"), "English");
    EXPECT_TRUE(store->hasKey("empty"));
    EXPECT_EQ(store->getString("empty", "x"), "");

    EXPECT_EQ(store->getFloat("i", -1), -1);
    EXPECT_EQ(store->getString("i", "x"), "x");
    EXPECT_EQ(store->getInt("f", -1), -1);
    EXPECT_EQ(store->getInt("s", -1), -1);
    EXPECT_EQ(store->getFloat("s", -1), -1);

    // Writing another type replaces the value: the last write wins.
    store->setFloat("i", 0.25f);
    EXPECT_EQ(store->getFloat("i"), 0.25f);
    EXPECT_EQ(store->getInt("i", -1), -1);
}

TYPED_TEST(PrefSemantics, DeleteAllErasesEveryKey) {
    auto store = this->makeStore();
    store->setInt("a", 1);
    store->setString("b", "x");
    store->commitFrame();
    store->setFloat("c", 1.0f);  // not committed yet: erased too
    store->deleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store->hasKey(key)) << key;
    store->setInt("a", 2);
    EXPECT_EQ(store->getInt("a"), 2);
}

TYPED_TEST(PrefSemantics, OnlyRealChangesWaitForTheCommit) {
    auto store = this->makeStore();
    store->setInt("i", 0);  // a new key is a change even with the default value
    EXPECT_TRUE(store->hasUnsavedChanges());
    store->setFloat("f", 0.0f);
    store->setString("s", "kebab");
    store->commitFrame();
    EXPECT_FALSE(store->hasUnsavedChanges());

    store->setInt("i", 0);
    store->setFloat("f", 0.0f);
    store->setString("s", "kebab");
    EXPECT_FALSE(store->hasUnsavedChanges());

    store->setFloat("f", -0.0f);  // prints the same, but is another value
    EXPECT_TRUE(store->hasUnsavedChanges());
    store->commitFrame();
    store->setInt("i", 1);
    store->setInt("i", 0);  // changed and back: still written, harmless
    EXPECT_TRUE(store->hasUnsavedChanges());
}

TYPED_TEST(PrefSemantics, ANonFiniteFloatIsRefusedAndTheKeyKeepsItsValue) {
    auto store = this->makeStore();
    store->setFloat("XPPoints", 2.5f);
    store->commitFrame();
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        store->setFloat("XPPoints", bad);
        store->setFloat("fresh", bad);
        EXPECT_EQ(store->getFloat("XPPoints"), 2.5f) << bad;
        EXPECT_FALSE(store->hasKey("fresh")) << bad;
        EXPECT_FALSE(store->hasUnsavedChanges()) << bad;
    }
    EXPECT_EQ(this->loggedLines("refused to save"), 6);
}

// A value read back from storage meets the run's own: the run's change stands while storage
// still holds what the run started from; a change on both sides goes to the merge rule.
class LoadingStore : public MemoryPrefStore {
public:
    using MemoryPrefStore::loadValue;
};

TEST(PrefMerge, AValueReadBackMeetsTheRunsChangeByTheRule) {
    using engine::PrefValue;
    struct Case {
        const char* name;
        std::optional<int> started;  // empty: absent when the run started
        std::optional<int> run;      // empty: not changed by the run
        int saved;
        bool withRule;
        float ruleGives;  // a float result is kept unless it is not finite
        PrefValue expect;
        bool asked;  // the rule is asked
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"unchanged by the run: the saved value", 7, {}, 9, true, 0, 9, false},
        {"changed by the run only: the run's", 7, 8, 7, true, 0, 8, false},
        {"changed back by the run: the saved", 7, 7, 9, true, 0, 9, false},
        {"changed on both sides: the rule's", 7, 8, 9, true, 2.5f, 2.5f, true},
        {"absent at the start, both wrote: the rule's", {}, 8, 9, true, 2.5f, 2.5f, true},
        {"both sides without a rule: the saved", 7, 8, 9, false, 0, 9, false},
        {"a rule giving a NaN: the saved", 7, 8, 9, true, nan, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadingStore store;
        if (c.started) store.setInt("k", *c.started);
        store.commitFrame();
        if (c.run) {  // by way of another value, so that writing back the start is a change too
            store.setInt("k", *c.run + 1);
            store.setInt("k", *c.run);
        }
        int calls = 0;
        if (c.withRule) {
            store.setMergeRule([&](std::string_view key, const PrefValue* started,
                                   const PrefValue& saved, const PrefValue& run) -> PrefValue {
                ++calls;
                EXPECT_EQ(key, "k");
                EXPECT_EQ(started != nullptr, c.started.has_value());
                EXPECT_EQ(saved, PrefValue(c.saved));
                EXPECT_EQ(run, PrefValue(*c.run));
                return c.ruleGives;
            });
        }
        const PrefValue started = c.started.value_or(0);
        store.loadValue("k", c.saved, c.started ? &started : nullptr);
        EXPECT_EQ(store.typeOf("k"), std::holds_alternative<int>(c.expect) ? engine::PrefType::Int
                                                                          : engine::PrefType::Float);
        if (const int* i = std::get_if<int>(&c.expect)) EXPECT_EQ(store.getInt("k"), *i);
        if (const float* f = std::get_if<float>(&c.expect)) EXPECT_EQ(store.getFloat("k"), *f);
        EXPECT_EQ(store.hasUnsavedChanges(), c.run.has_value()) << "a run's change is still to save";
        EXPECT_EQ(calls, c.asked ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The SQLite file.

using SqlitePrefs = PrefFolder;

TEST_F(SqlitePrefs, EveryValueSurvivesReopeningExactly) {
    const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN, 30000};
    const std::vector<float> floats = {0.1f, -0.0f, 52.5f, 1.0f / 3.0f, FLT_MAX, -FLT_MAX,
                                       FLT_MIN, std::numeric_limits<float>::denorm_min(), 7.0f};
    const std::vector<std::string> strings = {"", "English", "عربي", std::string(100000, 'z'),
                                              "it's \"quoted\"; DROP TABLE prefs;"};
    {
        SqlitePrefStore store(path());
        ASSERT_TRUE(store.persistent());
        for (size_t i = 0; i < ints.size(); ++i) store.setInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i) store.setString("s" + std::to_string(i), strings[i]);
        store.commitFrame();
    }
    SqlitePrefStore store(path());
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.getInt("i" + std::to_string(i), 5), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat("f" + std::to_string(i), 5)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_TRUE(store.hasKey("s" + std::to_string(i)));
        EXPECT_EQ(store.getString("s" + std::to_string(i), "x"), strings[i]);
    }
    EXPECT_FALSE(store.hasKey("i99"));
    EXPECT_EQ(loggedLines("prefs:"), 0);
}

// Rows another tool wrote that no run of ours could have: a number beyond the type's range is
// skipped (the key reads as absent, with a log line), never cast into undefined behaviour.
TEST_F(SqlitePrefs, ValuesBeyondTheirTypeFromAnotherToolAreSkipped) {
    { SqlitePrefStore store(path()); store.setInt("kept", 7); store.commitFrame(); }
    {
        RawDb raw(path());
        ASSERT_EQ(raw.exec("INSERT INTO prefs(key, type, value) VALUES ('big', 1, 1e39),"
                           " ('inf', 1, 9e999), ('neginf', 1, -9e999), ('wide', 0, 4294967296),"
                           " ('edge', 1, 3.4028234663852886e38)"),
                  SQLITE_OK);
    }
    SqlitePrefStore store(path());
    for (const char* key : {"big", "inf", "neginf", "wide"}) EXPECT_FALSE(store.hasKey(key)) << key;
    EXPECT_EQ(store.getFloat("edge", 0), FLT_MAX);
    EXPECT_EQ(store.getInt("kept", 0), 7);
    EXPECT_EQ(loggedLines("skipped 4 unreadable values"), 1);
}

TEST_F(SqlitePrefs, DeleteAllReachesTheFileWithTheRestOfItsFrame) {
    {
        SqlitePrefStore store(path());
        store.setInt("old1", 1);
        store.setString("old2", "x");
        store.commitFrame();
        store.deleteAll();
        store.setInt("new", 3);
        store.commitFrame();
    }
    {
        SqlitePrefStore store(path());
        EXPECT_FALSE(store.hasKey("old1"));
        EXPECT_FALSE(store.hasKey("old2"));
        EXPECT_EQ(store.getInt("new"), 3);
        store.deleteAll();
        store.commitFrame();
    }
    RawDb raw(path());
    EXPECT_EQ(raw.text("SELECT count(*) FROM prefs"), "0");
}

TEST_F(SqlitePrefs, WritesLeftAtShutdownAreSaved) {
    { SqlitePrefStore(path()).setInt("late", 9); }
    EXPECT_EQ(SqlitePrefStore(path()).getInt("late"), 9);
}

TEST_F(SqlitePrefs, FramesWithoutChangesLeaveTheFileAlone) {
    SqlitePrefStore store(path());
    store.setInt("i", 4);
    store.setFloat("f", 0.5f);
    store.setString("s", "hummus");
    store.commitFrame();

    // data_version moves whenever another connection commits to the file.
    RawDb observer(path());
    const std::string before = observer.text("PRAGMA data_version");
    store.commitFrame();
    store.setInt("i", 4);
    store.setFloat("f", 0.5f);
    store.setString("s", "hummus");
    store.commitFrame();
    EXPECT_EQ(observer.text("PRAGMA data_version"), before);

    store.setInt("i", 5);
    store.commitFrame();
    EXPECT_NE(observer.text("PRAGMA data_version"), before);
}

TEST_F(SqlitePrefs, ALockedFileDelaysTheFrameAndItLandsWithTheNextOne) {
    SqlitePrefStore store(path());
    RawDb other(path());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another instance mid-commit

    store.setInt("TotalGameMoney", 100);
    store.setInt("TotalDiamonds", 2);
    store.commitFrame();
    store.commitFrame();
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(loggedLines("cannot save"), 1);  // one line for the whole run of failures
    EXPECT_EQ(other.text("SELECT count(*) FROM prefs"), "0");

    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    store.setFloat("XPPoints", 3.5f);
    store.commitFrame();
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(loggedLines("saved again"), 1);
    EXPECT_EQ(other.text("SELECT group_concat(key || '=' || value, ',') FROM "
                         "(SELECT * FROM prefs ORDER BY key)"),
              "TotalDiamonds=2,TotalGameMoney=100,XPPoints=3.5");
}


// A write mark answers "is this write on disk yet?": not before its frame commits, not while the
// commits fail, yes once one lands; an earlier mark is saved with it, and a write that changes
// nothing does not move the mark.
TEST_F(SqlitePrefs, AWriteMarkIsSavedOnlyOnceItsWriteReachedTheFile) {
    SqlitePrefStore store(path());
    const uint64_t before = store.writeMark();
    EXPECT_TRUE(store.isSaved(before)) << "nothing written yet";
    store.setInt("TotalGameMoney", 100);
    const uint64_t credit = store.writeMark();
    EXPECT_FALSE(store.isSaved(credit)) << "the frame has not ended";

    RawDb other(path());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store.commitFrame();
    EXPECT_FALSE(store.isSaved(credit)) << "the commit failed";
    store.setInt("TotalGameMoney", 100);
    EXPECT_EQ(store.writeMark(), credit) << "an unchanged value is no new write";
    store.setInt("TotalDiamonds", 2);
    const uint64_t later = store.writeMark();
    store.commitFrame();
    EXPECT_FALSE(store.isSaved(credit));

    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    store.commitFrame();
    EXPECT_TRUE(store.isSaved(credit));
    EXPECT_TRUE(store.isSaved(later));
    EXPECT_EQ(other.text("SELECT value FROM prefs WHERE key = 'TotalGameMoney'"), "100");

    store.deleteAll();
    EXPECT_FALSE(store.isSaved(store.writeMark())) << "an erase is a write too";
    store.commitFrame();
    EXPECT_TRUE(store.isSaved(store.writeMark()));
}
TEST_F(SqlitePrefs, AWriteFailingMidFrameRollsBackTheWholeFrame) {
    SqlitePrefStore store(path());
    RawDb other(path());
    ASSERT_EQ(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'second' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              SQLITE_OK);
    store.setInt("first", 1);
    store.setInt("second", 2);
    store.commitFrame();
    EXPECT_EQ(loggedLines("refused"), 1);
    EXPECT_EQ(other.text("SELECT count(*) FROM prefs"), "0");

    ASSERT_EQ(other.exec("DROP TRIGGER refuse"), SQLITE_OK);
    store.commitFrame();
    EXPECT_EQ(other.text("SELECT count(*) FROM prefs"), "2");
}

TEST_F(SqlitePrefs, KillDuringWritesLosesNothingCommitted) {
    std::random_device seeds;
    for (int round = 0; round < 5; ++round) {
        const unsigned seed = seeds();
        SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(seed));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SqlitePrefStore store(path());
            for (int i = store.getInt("counter") + 1;; ++i) {
                store.setInt("counter", i);
                store.setInt("counterCopy", i);
                store.setString("padding", std::string(500 + i % 4000, static_cast<char>('a' + i % 26)));
                store.commitFrame();
                if (!store.hasUnsavedChanges() && write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(pipeFds[1]);
        std::mt19937 rng(seed);
        const int reportsBeforeKill = std::uniform_int_distribution<int>(1, 400)(rng);
        int reported = 0, reports = 0, value = 0;
        while (reports < reportsBeforeKill && read(pipeFds[0], &value, sizeof value) == sizeof value) {
            reported = value;
            ++reports;
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeFds[0], &value, sizeof value) == sizeof value) reported = value;
        close(pipeFds[0]);
        ASSERT_EQ(reports, reportsBeforeKill) << "the writer died on its own";

        EXPECT_EQ(RawDb(path()).text("PRAGMA integrity_check"), "ok");
        SqlitePrefStore store(path());
        EXPECT_GE(store.getInt("counter"), reported);
        EXPECT_EQ(store.getInt("counterCopy"), store.getInt("counter"));
        EXPECT_EQ(loggedLines("prefs:"), 0);
    }
}

TEST_F(SqlitePrefs, TwoInstancesWritingAtOnceKeepEveryCommittedValue) {
    constexpr int kFrames = 150;
    std::vector<pid_t> writers;
    for (const std::string who : {"A", "B"}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqlitePrefStore store(path());
            for (int i = 1; i <= kFrames; ++i) {
                store.setInt(who + "count", i);
                store.setInt(who + std::to_string(i), i);
                store.setString("lastWriter", who);
                store.commitFrame();
            }
            while (store.hasUnsavedChanges()) store.commitFrame();
            _exit(store.persistent() ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(RawDb(path()).text("PRAGMA integrity_check"), "ok");
    SqlitePrefStore store(path());
    for (const std::string who : {"A", "B"}) {
        EXPECT_EQ(store.getInt(who + "count"), kFrames);
        for (int i = 1; i <= kFrames; ++i) EXPECT_EQ(store.getInt(who + std::to_string(i)), i);
    }
    EXPECT_TRUE(store.getString("lastWriter") == "A" || store.getString("lastWriter") == "B");
}

// How an unsound file comes about: each writes the file at `path` over a sound store.
struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

void garbage(const std::string& path) { writeFile(path, std::string(5000, '\x5a') + "not a database"); }

void foreignTable(const std::string& path) {
    fs::remove(path);
    RawDb(path).exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 'b')");
}

void newerLayout(const std::string& path) { RawDb(path).exec("PRAGMA user_version = 7"); }

void brokenPage(const std::string& path) {
    std::string bytes = readFile(path);
    const size_t pageSize = 4096;
    ASSERT_GT(bytes.size(), 3 * pageSize) << "the store is too small to break a page";
    std::fill_n(bytes.begin() + 2 * pageSize, pageSize, '\xff');
    writeFile(path, bytes);
}

// Declares the keys in the other order than they are stored in. Only the full check sees it; a
// lookup of such a key misses, so a write to it would read back its old value after reopening.
void keysOutOfOrder(const std::string& path) {
    RawDb(path).exec("PRAGMA writable_schema = ON;"
                     "UPDATE sqlite_schema SET sql = replace(sql, 'PRIMARY KEY', 'PRIMARY KEY DESC')"
                     " WHERE name = 'prefs'");
    ASSERT_EQ(RawDb(path).text("PRAGMA quick_check"), "ok");
}

// Single bit flips on the first page that SQLite's own checks pass: the table's name in its
// schema row ("prefs" as a BLOB, or as "Prefs"), the file format write version (byte 18, which
// opens the file read-only), the schema format (bytes 44-47: "unsupported file format") and the
// text encoding (bytes 56-59: UTF-16, every key read as other text).
void flipBit(const std::string& path, size_t at, int bit) {
    std::string bytes = readFile(path);
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
    writeFile(path, bytes);
}

// Where the schema row's name lies: its record is "table", "prefs", "prefs", the root page, the
// text; the record's header holds each column's type just before, text of 5 bytes being 23.
size_t schemaName(const std::string& path) {
    const std::string page = readFile(path).substr(0, 4096);
    const size_t body = page.find("tableprefsprefs");
    EXPECT_NE(body, std::string::npos);
    EXPECT_EQ(page.substr(body - 6, 3), std::string(3, '\x17')) << "not the record layout expected";
    return body;
}

void nameAsBlob(const std::string& path) { flipBit(path, schemaName(path) - 5, 0); }
void nameInCapitals(const std::string& path) { flipBit(path, schemaName(path) + 5, 5); }
void writeVersion(const std::string& path) { flipBit(path, 18, 2); }
void schemaFormat(const std::string& path) { flipBit(path, 44, 0); }
void textEncoding(const std::string& path) { flipBit(path, 59, 1); }
void cutInItsHeader(const std::string& path) {
    schemaFormat(path);
    writeFile(path, readFile(path).substr(0, 60));
}

class UnsoundFile : public PrefFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(UnsoundFile, IsMovedAsideAndTheStoreStartsEmpty) {
    {
        SqlitePrefStore store(path());
        for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(100, 'k'));
        store.commitFrame();
    }
    GetParam().apply(path());
    const std::string damaged = readFile(path());

    {
        SqlitePrefStore store(path());
        EXPECT_TRUE(store.persistent());
        EXPECT_FALSE(store.hasKey("key1"));
        EXPECT_EQ(loggedLines("moved it to"), 1);
        EXPECT_EQ(store.events(), std::vector{engine::PrefEvent::SetAside});
        store.setInt("fresh", 1);
        store.commitFrame();
    }
    const auto aside = setAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == damaged) << "the file set aside is not the damaged one";
    EXPECT_EQ(SqlitePrefStore(path()).getInt("fresh"), 1);
    EXPECT_EQ(loggedLines("prefs:"), 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, UnsoundFile,
                         ::testing::Values(Damage{"Garbage", garbage},
                                           Damage{"ForeignTable", foreignTable},
                                           Damage{"NewerLayout", newerLayout},
                                           Damage{"BrokenPage", brokenPage},
                                           Damage{"KeysOutOfOrder", keysOutOfOrder},
                                           Damage{"NameAsBlob", nameAsBlob},
                                           Damage{"NameInCapitals", nameInCapitals},
                                           Damage{"WriteVersion", writeVersion},
                                           Damage{"SchemaFormat", schemaFormat},
                                           Damage{"TextEncoding", textEncoding},
                                           Damage{"CutInItsHeader", cutInItsHeader}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefs, AnUnusableFolderKeepsTheGameRunningInMemory) {
    writeFile(dir_ / "file", "a file where the folder should be");
    SqlitePrefStore store((dir_ / "file" / "prefs.sqlite").string());
    EXPECT_FALSE(store.persistent());
    EXPECT_FALSE(store.canSave());
    EXPECT_EQ(loggedLines("cannot write"), 1);
    store.setInt("TotalGameMoney", 50);
    store.commitFrame();
    EXPECT_EQ(store.getInt("TotalGameMoney"), 50);
    EXPECT_TRUE(store.hasUnsavedChanges()) << "kept for when the folder can be used";
}

// ---------------------------------------------------------------------------------------------
// A save that cannot be written for a while: read what can be read, keep the changes, write them
// once it works again.

// Runs `body` in a child process, as an ordinary user when the tests run as root (root ignores
// file permissions). The child's exit code is 0, or the number of the first check that failed.
using Check = void (*)(bool ok, int number);
int inChild(const std::function<void(Check)>& body, bool dropRoot) {
    const pid_t child = fork();
    if (child == 0) {
        if (dropRoot && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        engine::setLogQuiet(getenv("FK_CHILD_LOG") == nullptr);  // FK_CHILD_LOG=1 shows its log
        body([](bool ok, int number) {
            if (!ok) _exit(number);
        });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

void giveTo(const fs::path& dir, uid_t owner) {
    if (getuid() != 0) return;
    ASSERT_EQ(chown(dir.c_str(), owner, owner), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir))
        ASSERT_EQ(chown(e.path().c_str(), owner, owner), 0);
}

struct ReadOnlyPath {
    const char* name;
    bool folder;  // the folder is read-only, else the file
};
void PrintTo(const ReadOnlyPath& p, std::ostream* out) { *out << p.name; }

class ReadOnlySave : public PrefFolder, public ::testing::WithParamInterface<ReadOnlyPath> {};

TEST_P(ReadOnlySave, IsReadAndGetsTheRunsChangesOnceItCanBeWritten) {
    {
        SqlitePrefStore store(path());
        store.setInt("TotalGameMoney", 700);
        store.setFloat("XPPoints", 12.5f);
        store.commitFrame();
    }
    giveTo(dir_, 65534);
    const fs::path locked = GetParam().folder ? dir_ : fs::path(path());
    const fs::perms before = fs::status(locked).permissions();
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string file = path();
    const int failed = inChild(
        [&](Check check) {
            SqlitePrefStore store(file);
            check(!store.canSave(), 1);
            check(store.getInt("TotalGameMoney") == 700, 2);
            check(store.getFloat("XPPoints") == 12.5f, 3);
            store.setInt("TotalGameMoney", 750);
            store.setInt("TotalDiamonds", 4);
            store.commitFrame();
            check(store.hasUnsavedChanges(), 4);
            std::this_thread::sleep_for(std::chrono::milliseconds(SqlitePrefStore::kRetryOpenMs + 50));
            store.commitFrame();  // tried again: still read-only
            check(!store.canSave(), 7);
            fs::permissions(locked, before);  // the player fixes the permissions
            store.commitFrame();              // too soon for the next try
            check(!store.canSave(), 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(SqlitePrefStore::kRetryOpenMs + 50));
            store.commitFrame();
            check(store.canSave() && !store.hasUnsavedChanges(), 6);
        },
        true);
    EXPECT_EQ(failed, 0);
    fs::permissions(locked, before);
    SqlitePrefStore store(path());
    EXPECT_EQ(store.getInt("TotalGameMoney"), 750);
    EXPECT_EQ(store.getInt("TotalDiamonds"), 4);
    EXPECT_EQ(store.getFloat("XPPoints"), 12.5f);
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadOnlySave,
                         ::testing::Values(ReadOnlyPath{"File", false}, ReadOnlyPath{"Folder", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A merge rule as a game would register one: "gold" adds what the run earned, "level" keeps the
// higher, every other key keeps the save's value.
engine::PrefValue testMerge(std::string_view key, const engine::PrefValue* started,
                            const engine::PrefValue& saved, const engine::PrefValue& run) {
    const auto asInt = [](const engine::PrefValue* v) {
        return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
    };
    if (key == "gold") return asInt(&saved) + asInt(&run) - asInt(started);
    if (key == "level") return std::max(asInt(&saved), asInt(&run));
    return saved;
}

// The save the player had: what the tests below must never see overwritten.
void writeTheSave(const std::string& path) {
    SqlitePrefStore store(path);
    store.setInt("gold", 4505);
    store.setInt("level", 20);
    store.setString("name", "saved");
    store.setInt("savedOnly", 3);
    store.commitFrame();
}

// What a run that could not read the save does: it earns 5 gold and reaches level 4.
void playWithoutTheSave(SqlitePrefStore& store) {
    store.setInt("gold", store.getInt("gold") + 5);
    store.setInt("level", 4);
    store.setString("name", "run");
    store.setInt("runOnly", 1);
    store.commitFrame();
}

void waitForTheRetry() {
    std::this_thread::sleep_for(std::chrono::milliseconds(SqlitePrefStore::kRetryOpenMs + 50));
}

// The merged values, in memory and in the file.
void expectMerged(const engine::PrefStore& store, int number, Check check) {
    check(store.getInt("gold") == 4510, number);
    check(store.getInt("level") == 20, number + 1);
    check(store.getString("name") == "saved", number + 2);
    check(store.getInt("savedOnly") == 3 && store.getInt("runOnly") == 1, number + 3);
}

TEST_F(SqlitePrefs, ASaveHeldAtTheStartIsMergedWithTheRunOnceItOpensNeverOverwritten) {
    writeTheSave(path());
    auto holder = std::make_unique<RawDb>(path());
    ASSERT_EQ(holder->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE prefs SET value = value WHERE key = 'gold'"),
              SQLITE_OK);
    SqlitePrefStore store(path());
    store.setMergeRule(testMerge);
    EXPECT_FALSE(store.canSave());
    EXPECT_EQ(loggedLines("cannot read it either"), 1);
    EXPECT_EQ(store.getInt("gold"), 0);
    playWithoutTheSave(store);
    EXPECT_TRUE(store.events().empty());

    holder->exec("ROLLBACK");
    holder.reset();
    waitForTheRetry();
    store.commitFrame();
    EXPECT_TRUE(store.canSave());
    EXPECT_EQ(loggedLines("merged into its values"), 1);
    expectMerged(store, 1, [](bool ok, int n) { EXPECT_TRUE(ok) << "check " << n; });
    EXPECT_EQ(store.events(), std::vector{engine::PrefEvent::ReadLate});
    store.commitFrame();
    EXPECT_FALSE(store.hasUnsavedChanges());
    expectMerged(SqlitePrefStore(path()), 5, [](bool ok, int n) { EXPECT_TRUE(ok) << "check " << n; });
}

// Unreadable at the start, then readable but not yet writable, then writable: the run's gains
// are added once, however often the save is read before it can be written.
TEST_F(SqlitePrefs, ASaveReadLateIsMergedOnceAcrossRetries) {
    writeTheSave(path());
    giveTo(dir_, 65534);
    const std::string file = path();
    fs::permissions(file, fs::perms::none);
    const int failed = inChild(
        [&](Check check) {
            SqlitePrefStore store(file);
            store.setMergeRule(testMerge);
            check(!store.canSave() && store.getInt("gold") == 0, 1);
            playWithoutTheSave(store);
            fs::permissions(file, fs::perms::owner_read);
            waitForTheRetry();
            store.commitFrame();
            check(!store.canSave() && store.events().size() == 1, 2);
            expectMerged(store, 10, check);
            waitForTheRetry();
            store.commitFrame();
            expectMerged(store, 20, check);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            waitForTheRetry();
            store.commitFrame();
            check(store.canSave() && !store.hasUnsavedChanges(), 3);
            expectMerged(store, 30, check);
        },
        true);
    EXPECT_EQ(failed, 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    expectMerged(SqlitePrefStore(file), 40, [](bool ok, int n) { EXPECT_TRUE(ok) << "check " << n; });
}

// Without a rule nothing of the save is overwritten either: its value stands. And "reset
// progress" in a run that never saw the save erased only what the run had made.
TEST_F(SqlitePrefs, WithoutARuleTheSaveStandsAndAnEraseOfARunThatNeverReadItKeepsIt) {
    for (const bool erase : {false, true}) {
        SCOPED_TRACE(erase ? "erased" : "no erase");
        fs::remove(path());
        writeTheSave(path());
        auto holder = std::make_unique<RawDb>(path());
        ASSERT_EQ(holder->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                               "UPDATE prefs SET value = value WHERE key = 'gold'"),
                  SQLITE_OK);
        SqlitePrefStore store(path());
        playWithoutTheSave(store);
        if (erase) store.deleteAll();
        holder->exec("ROLLBACK");
        holder.reset();
        waitForTheRetry();
        store.commitFrame();
        store.commitFrame();
        SqlitePrefStore again(path());
        EXPECT_EQ(again.getInt("gold"), 4505);
        EXPECT_EQ(again.getInt("level"), 20);
        EXPECT_EQ(again.getString("name"), "saved");
        EXPECT_EQ(again.getInt("savedOnly"), 3);
        EXPECT_EQ(again.hasKey("runOnly"), !erase);
    }
}

// The save turns out to be damaged only once it opens: it is set aside and the run's values
// go into a new one.
TEST_F(SqlitePrefs, ASaveFoundDamagedWhenItFinallyOpensIsSetAsideAndGetsTheRunsValues) {
    writeTheSave(path());
    auto holder = std::make_unique<RawDb>(path());
    ASSERT_EQ(holder->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE prefs SET value = value WHERE key = 'gold'"),
              SQLITE_OK);
    SqlitePrefStore store(path());
    playWithoutTheSave(store);
    holder->exec("ROLLBACK");
    holder.reset();
    std::string bytes = readFile(path());
    bytes[18] = 3;
    writeFile(path(), bytes);
    waitForTheRetry();
    store.commitFrame();
    EXPECT_EQ(loggedLines("saving this run's values in a new one"), 1);
    EXPECT_EQ(store.events(), std::vector{engine::PrefEvent::SetAside});
    EXPECT_EQ(setAside().size(), 1u);
    store.commitFrame();
    EXPECT_TRUE(store.canSave());
    SqlitePrefStore again(path());
    EXPECT_EQ(again.getInt("gold"), 5);
    EXPECT_EQ(again.getInt("runOnly"), 1);
}

TEST_F(SqlitePrefs, AFullDiskKeepsTheChangesAndSavesThemOnceThereIsRoom) {
    {
        SqlitePrefStore store(path());
        store.setInt("TotalGameMoney", 700);
        store.commitFrame();
    }
    const std::string file = path();
    const std::string fresh = (dir_ / "fresh" / "prefs.sqlite").string();
    const int failed = inChild(
        [&](Check check) {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            const rlim_t roomy = limit.rlim_cur;
            limit.rlim_cur = 0;  // not one byte can be written: a new save cannot be made
            setrlimit(RLIMIT_FSIZE, &limit);
            SqlitePrefStore empty(fresh);
            limit.rlim_cur = 64 * 1024;  // room to open the old save, not to grow it much
            setrlimit(RLIMIT_FSIZE, &limit);
            SqlitePrefStore store(file);
            check(store.getInt("TotalGameMoney") == 700, 1);
            check(!empty.canSave(), 2);
            for (CachedPrefStore* s : {static_cast<CachedPrefStore*>(&store), static_cast<CachedPrefStore*>(&empty)}) {
                s->setInt("TotalGameMoney", 800);
                s->setString("padding", std::string(200000, 'p'));
                s->commitFrame();
            }
            check(store.hasUnsavedChanges() && empty.hasUnsavedChanges(), 3);
            std::this_thread::sleep_for(std::chrono::milliseconds(SqlitePrefStore::kFailingMs + 50));
            store.commitFrame();
            check(!store.canSave(), 4);

            limit.rlim_cur = roomy;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::this_thread::sleep_for(std::chrono::milliseconds(SqlitePrefStore::kRetryOpenMs + 50));
            store.commitFrame();
            empty.commitFrame();
            check(store.canSave() && !store.hasUnsavedChanges(), 5);
            check(empty.canSave() && !empty.hasUnsavedChanges(), 6);
        },
        false);
    EXPECT_EQ(failed, 0);
    for (const std::string& p : {file, fresh}) {
        EXPECT_EQ(RawDb(p).text("PRAGMA integrity_check"), "ok") << p;
        SqlitePrefStore store(p);
        EXPECT_EQ(store.getInt("TotalGameMoney"), 800) << p;
        EXPECT_EQ(store.getString("padding").size(), 200000u) << p;
    }
}

// At quit the last commit waits out a lock held for a while; one held past the wait loses the
// changes with a line naming them.
TEST_F(SqlitePrefs, TheLastCommitAtQuitOutlastsAShortLockAndNamesWhatALongOneLoses) {
    struct Case {
        int heldMs;
        const char* saved;
    };
    for (const Case c : {Case{600, "800"}, Case{SqlitePrefStore::kQuitTryMs + 1500, "700"}}) {
        SCOPED_TRACE(c.heldMs);
        {
            SqlitePrefStore store(path());
            store.setInt("TotalGameMoney", 700);
            store.commitFrame();
        }
        engine::takeRecentLogLines();
        auto store = std::make_unique<SqlitePrefStore>(path());
        RawDb holder(path());
        ASSERT_EQ(holder.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        store->setInt("TotalGameMoney", 800);
        store->setInt("TotalDiamonds", 3);
        store->commitFrame();  // fails: the lock outlasts a frame's wait
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.heldMs));
            holder.exec("ROLLBACK");
        });
        store.reset();
        release.join();
        EXPECT_EQ(RawDb(path()).text("SELECT value FROM prefs WHERE key = 'TotalGameMoney'"), c.saved);
        const bool lost = std::string(c.saved) == "700";
        EXPECT_EQ(loggedLines("quitting without saving"), lost ? 1 : 0);
        if (lost) EXPECT_EQ(loggedLines("TotalGameMoney"), 0) << "said once, in that line";
    }
}

// Damaged journal files beside a save: the store opens, every committed value is kept or the
// file is set aside, and writing works afterwards.
struct JournalDamage {
    const char* name;
    const char* suffix;
    bool truncate;  // cut to half, else overwritten with garbage
};
void PrintTo(const JournalDamage& d, std::ostream* out) { *out << d.name; }

class DamagedJournal : public PrefFolder, public ::testing::WithParamInterface<JournalDamage> {};

TEST_P(DamagedJournal, NeverCorruptsTheSaveOrCrashes) {
    // A writer killed mid-run leaves its -wal and -shm behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePrefStore store(path());
        for (int i = 1; i <= 200; ++i) {
            store.setInt("counter", i);
            store.setInt("counterCopy", i);
            store.commitFrame();
        }
        kill(getpid(), SIGKILL);
    }
    waitpid(child, nullptr, 0);
    const fs::path journal = path() + GetParam().suffix;
    ASSERT_TRUE(fs::exists(journal));
    std::string bytes = readFile(journal);
    if (GetParam().truncate) bytes.resize(bytes.size() / 2);
    else std::fill(bytes.begin(), bytes.end(), '\x5a');
    writeFile(journal, bytes);

    SqlitePrefStore store(path());
    EXPECT_TRUE(store.canSave());
    const int counter = store.getInt("counter");
    EXPECT_GE(counter, 0);
    EXPECT_LE(counter, 200);
    EXPECT_EQ(store.getInt("counterCopy"), counter) << "a frame's keys are all or none";
    store.setInt("after", 1);
    store.commitFrame();
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(RawDb(path()).text("PRAGMA integrity_check"), "ok");
}

INSTANTIATE_TEST_SUITE_P(Journals, DamagedJournal,
                         ::testing::Values(JournalDamage{"GarbageShm", "-shm", false},
                                           JournalDamage{"HalfShm", "-shm", true},
                                           JournalDamage{"GarbageWal", "-wal", false},
                                           JournalDamage{"HalfWal", "-wal", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
