/*
 * Packs the saved preferences into one block of bytes with a checksum, and checks and unpacks such
 * a block again. write() takes its rows from a store; read() only fills a list of rows and touches
 * no store, so summarize() can describe them before bringIn() replaces the player's progress.
 * bringIn() merges the purchase ids, decides which keys stay as they are on this device, and
 * leaves the rewriting to replaceKeeping().
 */
#include "core/ProgressFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "core/ProgressKeys.h"
#include "engine/host/WindowPrefs.h"

namespace progressfile {
namespace {

uint32_t crc32(std::string_view bytes) {
    // The table is built on the first call and shared by later ones; write() and read() must use
    // the same sum, or every file would be refused.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put(std::string& out, uint32_t v, int bytes) {
    // Low byte first, whatever the machine's own order: 300 in two bytes is 2C 01.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads little-endian numbers and byte runs; any read past the end marks the whole read bad.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    bool bad = false;

    uint32_t number(int size) {
        // The size is compared with what is left rather than added to `at`, so a huge length from
        // the file cannot wrap round. `at` stays within the bytes, which keeps the subtraction
        // from going below zero.
        if (bytes.size() - at < static_cast<size_t>(size)) {
            bad = true;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < size; ++i) v |= uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
        at += size;
        return v;
    }
    std::string_view run(size_t size) {
        if (bytes.size() - at < size) {
            bad = true;
            return {};
        }
        std::string_view r = bytes.substr(at, size);
        at += size;
        return r;
    }
};

bool printableKey(std::string_view key) {
    // Spaces, control characters and bytes from 0x7f up are refused; where char is signed, those
    // from 0x80 up are negative and fail the first comparison.
    return !key.empty() && key.size() <= kMaxKeyBytes &&
           std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The keys the game declares with one type each: a file that holds one of them with another
// type did not come from this game.
engine::PrefType declaredType(std::string_view key) {
    struct Declared {
        std::string_view key;
        engine::PrefType type;
    };
    using engine::PrefType;
    static constexpr Declared declared[] = {
        {keys::TotalGameMoney.name, PrefType::Int},   {keys::TotalDiamonds.name, PrefType::Int},
        {keys::XPPoints.name, PrefType::Float},       {keys::UserLevel.name, PrefType::Float},
        {keys::PointsToLevelUp.name, PrefType::Float}, {keys::Language.name, PrefType::String},
        {keys::WorldTut1.name, PrefType::Int},        {keys::SoundOff.name, PrefType::Int},
        {keys::MusicOff.name, PrefType::Int},         {keys::Relaxed.name, PrefType::Int},
        {keys::MashawiRestUnlocked.name, PrefType::Int},
        {keys::CreditedPurchases.name, PrefType::String},
    };
    for (const Declared& d : declared)
        if (d.key == key) return d.type;
    // None means the key is not listed, and read() then accepts it with whichever type it has.
    return PrefType::None;
}

engine::PrefType typeOf(const engine::PrefValue& v) {
    return std::holds_alternative<int>(v)     ? engine::PrefType::Int
           : std::holds_alternative<float>(v) ? engine::PrefType::Float
                                              : engine::PrefType::String;
}

bool isDeviceKey(std::string_view key) {
    const auto& device = deviceKeys();
    return std::find(device.begin(), device.end(), key) != device.end();
}

// The ids of both lists, this device's first, each once.
std::string joinedPurchases(const std::string& device, const std::string& file) {
    std::string joined;
    std::set<std::string> seen;
    for (const std::string* list : {&device, &file}) {
        std::istringstream in(*list);
        for (std::string id; in >> id;) {
            // The set drops repeats within one list as well as between the two: "a b" and "b c"
            // give "a b c".
            if (!seen.insert(id).second) continue;
            if (!joined.empty()) joined += ' ';
            joined += id;
        }
    }
    return joined;
}

}  // namespace

// These describe the window on this device, so write() leaves them out and bringIn() keeps the
// local ones.
const std::vector<std::string_view>& deviceKeys() {
    static const std::vector<std::string_view> keys{
        engine::windowprefs::kFullscreen, engine::windowprefs::kX, engine::windowprefs::kY,
        engine::windowprefs::kWidth, engine::windowprefs::kHeight};
    return keys;
}

const std::vector<std::string_view>& settingKeys() {
    static const std::vector<std::string_view> keys{keys::SoundOff.name, keys::MusicOff.name, keys::Relaxed.name,
                                                     keys::Language.name};
    return keys;
}

std::string write(const engine::PrefStore& prefs, std::time_t when) {
    Rows rows = prefs.entries();
    // An earlier date row has to go before the new one is added, since read() refuses a file with
    // the same key twice.
    std::erase_if(rows, [](const auto& row) { return isDeviceKey(row.first) || row.first == kDateKey; });
    rows.emplace_back(std::string(kDateKey), dateOf(when));
    std::string out(kMagic);
    put(out, kVersion, 4);
    put(out, static_cast<uint32_t>(rows.size()), 4);
    for (const auto& [key, value] : rows) {
        // The type byte is the variant's index, which read() takes as 0 for int, 1 for float and 2
        // for string. Reordering the alternatives of PrefValue would therefore change the file
        // format.
        out.push_back(static_cast<char>(value.index()));
        put(out, static_cast<uint32_t>(key.size()), 2);
        out += key;
        if (const int* i = std::get_if<int>(&value)) {
            put(out, static_cast<uint32_t>(*i), 4);
        } else if (const float* f = std::get_if<float>(&value)) {
            uint32_t bits = 0;
            // Copying the bits brings the float back exactly, with no rounding through text.
            std::memcpy(&bits, f, sizeof bits);
            put(out, bits, 4);
        } else {
            const std::string& s = std::get<std::string>(value);
            put(out, static_cast<uint32_t>(s.size()), 4);
            out += s;
        }
    }
    // The sum covers everything before it, the magic and the header included, and is worked out
    // before its own four bytes are appended.
    put(out, crc32(out), 4);
    return out;
}

Refusal read(std::string_view bytes, Rows& rows) {
    // Cleared first and filled only at the very end, so a refused file leaves `rows` empty, never
    // half read.
    rows.clear();
    if (bytes.size() > kMaxBytes) return Refusal::TooLarge;
    if (bytes.substr(0, kMagic.size()) != kMagic) return Refusal::NotOurs;
    constexpr size_t kSmallest = kMagic.size() + 4 + 4 + 4;
    // The smallest file has no rows: magic, version, count and sum. Anything shorter must stop
    // here, before the sum is looked for in the last four bytes.
    if (bytes.size() < kSmallest) return Refusal::Damaged;
    Reader tail{bytes.substr(bytes.size() - 4)};
    // Checked ahead of the version, so a damaged version number is reported as damage and not as a
    // newer game.
    if (tail.number(4) != crc32(bytes.substr(0, bytes.size() - 4))) return Refusal::Damaged;
    Reader r{bytes.substr(0, bytes.size() - 4), kMagic.size()};
    const uint32_t version = r.number(4);
    if (version > kVersion) return Refusal::TooNew;  // the sum holds: a newer game wrote it
    if (version != kVersion) return Refusal::Damaged;
    const uint32_t count = r.number(4);
    Rows read;
    std::set<std::string_view> keys;
    // The count is only an upper limit: if it promises more rows than there are bytes, the first
    // short read ends the loop.
    for (uint32_t n = 0; n < count && !r.bad; ++n) {
        const uint32_t type = r.number(1);
        const std::string_view key = r.run(r.number(2));
        if (r.bad || type > 2 || !printableKey(key) || !keys.insert(key).second) return Refusal::Damaged;
        engine::PrefValue value;
        if (type == 0) {
            value = static_cast<int>(r.number(4));
        } else if (type == 1) {
            const uint32_t bits = r.number(4);
            float f = 0;
            std::memcpy(&f, &bits, sizeof f);
            // Infinity and NaN have valid bit patterns, so the sum alone would let them through.
            if (!std::isfinite(f)) return Refusal::Damaged;
            value = f;
        } else {
            value = std::string(r.run(r.number(4)));
        }
        const engine::PrefType declared = declaredType(key);
        if (declared != engine::PrefType::None && declared != typeOf(value)) return Refusal::NotOurs;
        read.emplace_back(std::string(key), std::move(value));
    }
    // Bytes left over after the last row count as damage too, as the count and the content then
    // disagree.
    if (r.bad || r.at != r.bytes.size()) return Refusal::Damaged;
    rows = std::move(read);
    return Refusal::None;
}

void replaceKeeping(engine::PrefStore& prefs, const std::vector<std::string_view>& kept, const Rows& rows) {
    // Copied before deleteAll(), which would otherwise take the kept values with it.
    Rows keep = prefs.entries();
    std::erase_if(keep, [&](const auto& row) {
        return std::find(kept.begin(), kept.end(), row.first) == kept.end();
    });
    prefs.deleteAll();
    for (const Rows* list : {&rows, static_cast<const Rows*>(&keep)}) {
        for (const auto& [key, value] : *list) {
            // A kept key is skipped even when the store has no value for it, so it stays absent
            // instead of taking the file's.
            if (list == &rows && std::find(kept.begin(), kept.end(), key) != kept.end()) continue;
            if (const int* i = std::get_if<int>(&value)) prefs.setInt(key, *i);
            else if (const float* f = std::get_if<float>(&value)) prefs.setFloat(key, *f);
            else prefs.setString(key, std::get<std::string>(value));
        }
    }
}

void bringIn(engine::PrefStore& prefs, const Rows& rows) {
    std::string fromFile;
    for (const auto& [key, value] : rows)
        if (key == keys::CreditedPurchases.name)
            if (const std::string* s = std::get_if<std::string>(&value)) fromFile = *s;
    // Joined while the store still holds its own list. The key is then kept from replacement and
    // written last, so an id recorded on either side stays recorded.
    const std::string purchases = joinedPurchases(keys::read(prefs, keys::CreditedPurchases), fromFile);
    std::vector<std::string_view> kept = deviceKeys();
    kept.push_back(keys::CreditedPurchases.name);
    kept.push_back(kDateKey);  // the file's, not progress
    for (const std::string_view setting : settingKeys()) {
        const bool inFile = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.first == setting; });
        // A setting the file holds replaces the local one; a setting it lacks would be lost in the
        // deletion if it were not kept.
        if (!inFile) kept.push_back(setting);
    }
    replaceKeeping(prefs, kept, rows);
    if (!purchases.empty()) keys::write(prefs, keys::CreditedPurchases, purchases);
}

std::string dateOf(std::time_t when) {
    std::tm local{};
    // Local time, so the date is the player's own calendar day.
    localtime_r(&when, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

std::string fileName(std::time_t when) {
    // The name carries only the day, so two files written on one day get the same name.
    return "falafel-kebab-progress-" + dateOf(when) + std::string(kExtension);
}

Summary summarize(const Rows& rows) {
    Summary s;
    const std::string hummus = keys::lastUnlocked(keys::HummusRestaurant).name;
    const std::string grill = keys::lastUnlocked(keys::MashawiRestaurant).name;
    for (const auto& [key, value] : rows) {
        const int* i = std::get_if<int>(&value);
        // The date is tested first because it is a string, and the next branch passes over
        // whatever is not an int.
        if (key == kDateKey) {
            if (const std::string* d = std::get_if<std::string>(&value)) s.date = *d;
        } else if (!i) {
            continue;
        } else if (key == keys::TotalGameMoney.name) {
            s.gold = *i;
        } else if (key == keys::TotalDiamonds.name) {
            s.diamonds = *i;
        } else if (key == hummus) {
            // A saved 0 or less is shown as level 1.
            s.hummusLevel = std::max(1, *i);
        } else if (key == grill) {
            s.grillLevel = std::max(1, *i);
        } else if (key == keys::MashawiRestUnlocked.name) {
            s.grillOpen = *i < 1;  // the videos still owed; a store without the key has not started
        }
    }
    return s;
}

}  // namespace progressfile
