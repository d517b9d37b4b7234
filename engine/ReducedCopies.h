#pragma once
// Copies of big pictures made smaller when the game is built, so that a window of a common size
// decodes a small file rather than reducing a big one while the player waits (the map's
// full-screen background is most of the first frame's work).
//
// A copy of the picture <path> held at W x H pixels is <assets>/held/<W>x<H>/<path>.png, made by
// the same reduction as the game's (readPng into W x H, then writePng, quick to read): its pixels
// are those the game would make from the full file. <assets>/held/index.txt lists every copy, one line each:
//     <path> <W> <H> <full file's bytes> <full file's stamp>
// The stamp is the checksum of the full file's last chunk before its end (its pixel data's end,
// which carries the checksum of all its pixels): reading 16 bytes tells a copy made from another
// version of the picture. A copy that is listed but missing or stale is not used (the full file
// is read, and a log line says why); no index means no copies (the web page packs none).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The size and stamp of a PNG file; none when it cannot be read or is too short to be one.
struct FileStamp {
    uint64_t bytes = 0;
    uint32_t stamp = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::string& file);

// The copies' folder and index, relative to the assets folder.
inline constexpr std::string_view kHeldCopiesDir = "held";
std::string heldCopyRelative(std::string_view path, int width, int height);

// The file of the copy of `path` made at width x height from the picture's file as it is now,
// if there is one; else empty (logged once per copy when the index lists it but it is missing
// or stale). Reads the index of the current assets folder once. Any thread.
std::string heldCopy(std::string_view path, int width, int height);
// Forgets the index read (a test or tool that wrote a new one).
void forgetHeldCopies();

// Reads the picture file `from` reduced to width x height and writes it to `to` as a PNG, and
// returns its index line; nothing, with why, when it cannot.
std::optional<std::string> makeHeldCopy(std::string_view path, const std::string& from, const std::string& to,
                                        int width, int height, std::string& why);

}  // namespace engine
