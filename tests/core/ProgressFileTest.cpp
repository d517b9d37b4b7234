// The progress file: what goes out comes back exactly; every damaged or foreign file is refused
// and leaves the store as it was; bringing one in keeps what belongs to the device and never
// loses the record of a pack paid for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/ProgressFile.h"
#include "engine/MemoryPrefStore.h"

namespace {

using progressfile::Refusal;
using progressfile::Rows;

// A campaign in the middle: every value type, a float that only its bits tell apart, Arabic and
// an empty string, a key of the window's.
void fill(engine::PrefStore& s) {
    s.setInt("TotalGameMoney", 4321);
    s.setInt("TotalDiamonds", -7);
    s.setInt("HummusRestLevel12_score", 3);
    s.setFloat("XPPoints", 1234.5f);
    s.setFloat("UserLevel", -0.0f);
    s.setFloat("PointsToLevelUp", std::numeric_limits<float>::denorm_min());
    s.setString("Language", "English");
    s.setString("SelectedKUpgrade", "");
    s.setString("CreditedPurchases", "pack-1 pack-2");
    s.setString("Note", "فلافل\nkebab");
    s.setInt("WindowWidth", 1280);
}

// Rewrites the CRC-32 at the end, as a file made by hand (or by a faulty writer) would carry.
std::string withSum(std::string bytes) {
    bytes.resize(bytes.size() - 4);
    uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) {
        c ^= static_cast<unsigned char>(b);
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    c ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((c >> (8 * i)) & 0xFF));
    return bytes;
}

// A file of these rows, written as the game writes one.
std::string fileOf(const std::vector<std::pair<std::string, engine::PrefValue>>& rows) {
    engine::MemoryPrefStore s;
    for (const auto& [key, value] : rows) {
        if (const int* i = std::get_if<int>(&value)) s.setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) s.setFloat(key, *f);
        else s.setString(key, std::get<std::string>(value));
    }
    return progressfile::write(s);
}

uint32_t bitsOf(float f) {
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(ProgressFileTest, WhatGoesOutComesBackValueForValueWithoutTheWindowsKeys) {
    engine::MemoryPrefStore from;
    fill(from);
    Rows rows;
    ASSERT_EQ(progressfile::read(progressfile::write(from), rows), Refusal::None);

    engine::MemoryPrefStore to;
    progressfile::bringIn(to, rows);
    auto expected = from.entries();
    std::erase_if(expected, [](const auto& row) { return row.first == "WindowWidth"; });
    const auto got = to.entries();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first);
        EXPECT_EQ(got[i].second.index(), expected[i].second.index()) << got[i].first;
        if (const float* f = std::get_if<float>(&got[i].second))
            EXPECT_EQ(bitsOf(*f), bitsOf(std::get<float>(expected[i].second))) << got[i].first;
        else
            EXPECT_EQ(got[i].second, expected[i].second) << got[i].first;
    }
    EXPECT_FALSE(to.hasKey("WindowWidth"));
    EXPECT_EQ(progressfile::write(from), progressfile::write(to)) << "the same progress, the same bytes";
}

TEST(ProgressFileTest, DamagedForeignAndOversizedFilesAreRefusedAndChangeNothing) {
    engine::MemoryPrefStore source;
    fill(source);
    const std::string good = progressfile::write(source);
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    std::string flippedSum = good;
    flippedSum.back() ^= 0x01;
    std::string newer = good;
    newer[8] = 2;
    std::string zeroVersion = good;
    zeroVersion[8] = 0;
    std::string bigCount = good;
    bigCount[13] = 0x7f;  // more rows than there are
    std::string oversized = good;
    oversized.resize(progressfile::kMaxBytes + 1, '\0');
    const std::string sqlite = std::string("SQLite format 3\0", 16) + std::string(4080, '\0');
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\x01');
    const std::string header(progressfile::kMagic);

    struct Case {
        const char* what;
        std::string bytes;
        Refusal why;
    };
    const Case cases[] = {
        {"an empty file", "", Refusal::NotOurs},
        {"another game's SQLite save", sqlite, Refusal::NotOurs},
        {"a PNG picture", png, Refusal::NotOurs},
        {"text", "TotalGameMoney=99999999\n", Refusal::NotOurs},
        {"the mark alone", header, Refusal::Damaged},
        {"cut after the version", good.substr(0, 12), Refusal::Damaged},
        {"cut in the middle", good.substr(0, good.size() / 2), Refusal::Damaged},
        {"cut by one byte", good.substr(0, good.size() - 1), Refusal::Damaged},
        {"one byte longer", good + "x", Refusal::Damaged},
        {"a flipped bit in a row", flipped, Refusal::Damaged},
        {"a flipped bit in the sum", flippedSum, Refusal::Damaged},
        {"more rows counted than written", withSum(bigCount), Refusal::Damaged},
        {"a newer layout", withSum(newer), Refusal::TooNew},
        {"layout zero", withSum(zeroVersion), Refusal::Damaged},
        {"over the size cap", oversized, Refusal::TooLarge},
        {"gold as a string", fileOf({{"TotalGameMoney", std::string("lots")}}), Refusal::NotOurs},
        {"the level as an int", fileOf({{"UserLevel", 9}}), Refusal::NotOurs},
        {"the language as a number", fileOf({{"Language", 1}}), Refusal::NotOurs},
        {"a key with a space", fileOf({{"Total Money", 1}}), Refusal::Damaged},
        {"an empty key", fileOf({{"", 1}}), Refusal::Damaged},
    };
    for (const Case& c : cases) {
        engine::MemoryPrefStore store;
        fill(store);
        store.commitFrame();
        const auto before = store.entries();
        const uint64_t mark = store.writeMark();
        Rows rows;
        EXPECT_EQ(progressfile::read(c.bytes, rows), c.why) << c.what;
        EXPECT_TRUE(rows.empty()) << c.what;
        EXPECT_EQ(store.entries(), before) << c.what;
        EXPECT_EQ(store.writeMark(), mark) << c.what;
    }
}

// Rows a faulty writer could make that no game makes: the sum holds, the rows do not.
TEST(ProgressFileTest, RowsNoGameWritesAreRefusedEvenWithTheirSumRight) {
    const std::string header = std::string(progressfile::kMagic) + std::string("\x01\0\0\0", 4);
    const auto file = [&](uint32_t count, const std::string& rows) {
        std::string f = header;
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
        return withSum(f + rows + "sum!");
    };
    const std::string intRow = std::string("\x00\x03\x00" "Abc" "\x05\x00\x00\x00", 10);
    const std::string nanRow = std::string("\x01\x03\x00" "Flt" "\x00\x00\xc0\x7f", 10);
    const std::string infRow = std::string("\x01\x03\x00" "Flt" "\x00\x00\x80\x7f", 10);
    const std::string typeRow = std::string("\x03\x03\x00" "Abc" "\x05\x00\x00\x00", 10);
    const std::string longString = std::string("\x02\x03\x00" "Str" "\xff\xff\x00\x00", 10) + "short";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a key twice", file(2, intRow + intRow)},
        {"a float that is not a number", file(1, nanRow)},
        {"an infinite float", file(1, infRow)},
        {"a type number past string", file(1, typeRow)},
        {"a string longer than the file", file(1, longString)},
        {"fewer rows counted than written", file(0, intRow)},
    };
    for (const Case& c : cases) {
        Rows rows;
        EXPECT_EQ(progressfile::read(c.bytes, rows), Refusal::Damaged) << c.what;
    }
    Rows rows;
    EXPECT_EQ(progressfile::read(file(1, intRow), rows), Refusal::None) << "the fixture's own sound file";
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].second, engine::PrefValue(5));
}

TEST(ProgressFileTest, BringingInReplacesProgressKeepsTheDeviceAndJoinsThePurchases) {
    engine::MemoryPrefStore other;
    other.setInt("TotalGameMoney", 900);
    other.setInt("HummusRestLevel3", 1);
    other.setString("CreditedPurchases", "p2 p3");
    other.setInt("SoundOff", 1);
    other.setInt("WindowWidth", 640);  // the other device's window: not carried
    Rows rows;
    ASSERT_EQ(progressfile::read(progressfile::write(other), rows), Refusal::None);

    engine::MemoryPrefStore here;
    here.setInt("TotalGameMoney", 5);
    here.setInt("HummusRestLevel7", 1);  // progress the file does not hold: gone
    here.setString("CreditedPurchases", "p1 p2");
    here.setInt("WindowWidth", 1920);
    here.setInt("WindowFullscreen", 1);
    here.setString("Language", "English");  // the file has none: the device's stays
    here.setInt("SoundOff", 0);             // the file has one: the file's
    progressfile::bringIn(here, rows);

    EXPECT_EQ(here.getInt("TotalGameMoney"), 900);
    EXPECT_EQ(here.getInt("HummusRestLevel3"), 1);
    EXPECT_FALSE(here.hasKey("HummusRestLevel7"));
    EXPECT_EQ(here.getString("CreditedPurchases"), "p1 p2 p3") << "a pack credited here stays credited";
    EXPECT_EQ(here.getInt("WindowWidth"), 1920);
    EXPECT_EQ(here.getInt("WindowFullscreen"), 1);
    EXPECT_EQ(here.getString("Language"), "English");
    EXPECT_EQ(here.getInt("SoundOff"), 1);
}

TEST(ProgressFileTest, TheFileIsNamedByItsDay) {
    std::tm day{};
    day.tm_year = 2027 - 1900;
    day.tm_mon = 0;
    day.tm_mday = 4;
    day.tm_hour = 12;
    EXPECT_EQ(progressfile::fileName(std::mktime(&day)), "falafel-kebab-progress-2027-01-04.fksave");
}

// What the question before an import shows: the totals, the highest level open in each
// restaurant (a new player's first level is open), the grill open only once no video is owed,
// and the date the file was written on, which is the file's own and never progress.
TEST(ProgressFileTest, ASummaryTellsTheTotalsTheLevelsTheGrillAndTheFilesDate) {
    struct Case {
        const char* what;
        Rows store;
        progressfile::Summary expected;
    };
    const Case cases[] = {
        {"a new player", {}, {0, 0, 1, 1, false, ""}},
        {"mid campaign",
         {{"TotalGameMoney", 4505}, {"TotalDiamonds", 31}, {"HummusRestLevelLastUnlocked", 9},
          {"MashawiRestUnlocked", 0}, {"MashawiRestLevelLastUnlocked", 3}},
         {4505, 31, 9, 3, true, ""}},
        {"grill videos still owed", {{"MashawiRestUnlocked", 2}, {"MashawiRestLevelLastUnlocked", 0}},
         {0, 0, 1, 1, false, ""}},
    };
    for (const Case& c : cases) {
        engine::MemoryPrefStore store;
        progressfile::bringIn(store, c.store);
        EXPECT_EQ(progressfile::summarize(store.entries()), c.expected) << c.what;

        // Through a file written on a known day: the same, with that day.
        const std::time_t day = 1798000000;  // 2026-12-22 (local time may move it a day)
        Rows rows;
        ASSERT_EQ(progressfile::read(progressfile::write(store, day), rows), Refusal::None) << c.what;
        progressfile::Summary dated = c.expected;
        dated.date = progressfile::dateOf(day);
        EXPECT_EQ(progressfile::summarize(rows), dated) << c.what;
        engine::MemoryPrefStore brought;
        progressfile::bringIn(brought, rows);
        EXPECT_EQ(brought.entries(), store.entries()) << c.what << ": the date is not brought in";
    }
}

}  // namespace
