#pragma once
// A copy of the saved progress as a file of its own, to keep safe or to carry to another device,
// and the rule that brings one back in.
//
// The file (little-endian): eight bytes that mark it as ours (kMagic), the layout's version
// (u32), the number of rows (u32), each row as its type (u8: 0 int, 1 float, 2 string), its
// key's length (u16) and key, then the value (int: i32; float: its 32 bits; string: u32 length
// and bytes), and last the CRC-32 of everything before it (u32). Keys are printable ASCII;
// floats are finite; a key appears once.
//
// What travels: every key of the store but the window's own (where the window stood, its size,
// full screen), which belong to the device; the player's settings are taken from the file when it
// has them. Bringing a file in replaces the progress with the
// file's only once the whole file is read and checked; a file that is not ours, cut short,
// damaged, too large, from a newer version or with a known key of the wrong type changes
// nothing. The record of the packs paid for (`CreditedPurchases`) is joined, never replaced: a
// pack this device has credited stays credited, so a purchase its store still holds is not
// credited again.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Prefs.h"

namespace progressfile {

inline constexpr std::string_view kMagic{"\x89" "FKSAVE\n", 8};
inline constexpr uint32_t kVersion = 1;
// A whole campaign is a few KB; anything near this is not one of ours.
inline constexpr size_t kMaxBytes = 1 << 20;
inline constexpr size_t kMaxKeyBytes = 200;
inline constexpr std::string_view kExtension = ".fksave";

inline constexpr std::string_view kDateKey = "ProgressFileDate";

using Rows = std::vector<std::pair<std::string, engine::PrefValue>>;

enum class Refusal {
    None,
    NotOurs,    // not a progress file of this game (another file, another game's save)
    Damaged,    // cut short, a byte changed, rows that make no sense
    TooLarge,   // more than kMaxBytes
    TooNew,     // written by a newer version of the game
    Unreadable, // the file could not be read at all (a folder, a device, no permission)
};

// The file's bytes for what `prefs` holds now, dated `when`.
std::string write(const engine::PrefStore& prefs, std::time_t when = std::time(nullptr));
// The rows of a file; Refusal::None when it is sound, else why not (`rows` then empty).
Refusal read(std::string_view bytes, Rows& rows);
// Replaces the progress in `prefs` with the rows (from read()), by the rule above; the writes
// land in the current frame's commit, all or none.
void bringIn(engine::PrefStore& prefs, const Rows& rows);
// The name a file made at `when` gets: "falafel-kebab-progress-2027-01-04.fksave".
std::string fileName(std::time_t when);
// The local date of `when`, "2027-01-04".
std::string dateOf(std::time_t when);

// What a player weighs before one progress replaces another.
struct Summary {
    int gold = 0;
    int diamonds = 0;
    int hummusLevel = 1;  // the highest level open in each restaurant
    int grillLevel = 1;
    bool grillOpen = false;
    std::string date;     // the file's date; empty for a store or an undated file
    bool operator==(const Summary&) const = default;
};
Summary summarize(const Rows& rows);

// Erases every key of `prefs` except those in `kept`, then writes `rows` (keys in `kept` skipped).
void replaceKeeping(engine::PrefStore& prefs, const std::vector<std::string_view>& kept, const Rows& rows);

// The keys that belong to the device, never carried in a file.
const std::vector<std::string_view>& deviceKeys();
// The player's settings (sound, music, the relaxed pace, the language): a file's values replace
// the device's, but a file without one leaves the device's as it is.
const std::vector<std::string_view>& settingKeys();

}  // namespace progressfile
