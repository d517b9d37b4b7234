/*
 * Finds ready-made smaller PNG copies of sprites, and makes them. An index file lists each copy by
 * path and size, with a stamp of the picture it was made from; it is read on first use and kept in
 * one shared, mutex-guarded table. A lookup returns a copy's file only if it is listed, exists and
 * its source still has the recorded stamp; otherwise an empty string sends the caller to the full
 * picture. Making a copy returns the index line that describes it, which the caller must store.
 */
#include "engine/ReducedCopies.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "engine/PngFile.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, int, int>;

struct Index {
    std::mutex mutex;
    std::string dir;  // the assets folder it was read from
    bool read = false;
    std::map<Key, FileStamp, std::less<>> copies;
};

Index& index() {
    static Index i;
    return i;
}

// The caller holds the mutex. The index counts as read even when the file is absent, so lookups do
// not keep trying to open it; a changed assets folder or forgetHeldCopies() brings a new reading.
void readIndex(Index& i) {
    i.copies.clear();
    i.dir = assetsDir();
    i.read = true;
    std::ifstream in(assetFile(std::string(kHeldCopiesDir) + "/index.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path;
        int w = 0, h = 0;
        FileStamp s;
        // Takes path, width, height, byte count and stamp, in the order makeHeldCopy() writes
        // them. A repeated path and size keeps the last line's stamp.
        if (fields >> path >> w >> h >> s.bytes >> s.stamp && w > 0 && h > 0) i.copies[{path, w, h}] = s;
        else if (!line.empty()) logOnce("sprite: held copies' index: cannot read \"" + line + "\"");
    }
}
}  // namespace

std::optional<FileStamp> fileStamp(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // The signature, a header chunk and the end chunk at least.
    if (size < 8 + 25 + 12) return std::nullopt;
    // A PNG ends with a 12-byte IEND chunk, so the first four of these 16 bytes are the checksum
    // of the chunk before it. With the file size they identify the content without decoding it.
    unsigned char tail[16];
    in.seekg(size - 16);
    if (!in.read(reinterpret_cast<char*>(tail), sizeof tail)) return std::nullopt;
    FileStamp s;
    s.bytes = static_cast<uint64_t>(size);
    s.stamp = uint32_t{tail[0]} << 24 | uint32_t{tail[1]} << 16 | uint32_t{tail[2]} << 8 | tail[3];
    return s;
}

// For "ui/coin" at 64 by 32 this gives "64x32/ui/coin.png" inside the held copies folder.
std::string heldCopyRelative(std::string_view path, int width, int height) {
    return std::string(kHeldCopiesDir) + "/" + std::to_string(width) + "x" + std::to_string(height) + "/" +
           std::string(path) + ".png";
}

std::string heldCopy(std::string_view path, int width, int height) {
    Index& i = index();
    FileStamp made;
    {
        // The lock covers only the table; the stamp is copied out so that the file checks below
        // run without holding up other threads.
        std::lock_guard lock(i.mutex);
        if (!i.read || i.dir != assetsDir()) readIndex(i);
        auto it = i.copies.find(Key{std::string(path), width, height});
        if (it == i.copies.end()) return {};
        made = it->second;
    }
    const std::string copy = assetFile(heldCopyRelative(path, width, height));
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(copy, ec)) {
        logOnce("sprite: " + std::string(path) + " has no copy at " + size + ", reading the full picture");
        return {};
    }
    // A source that cannot be stamped gives an empty optional, which also differs from `made`, so
    // its copy is refused.
    if (fileStamp(spriteFile(path)) != made) {
        logOnce("sprite: " + std::string(path) + "'s copy at " + size +
                " was made from another version of it, reading the full picture");
        return {};
    }
    return copy;
}

void forgetHeldCopies() {
    Index& i = index();
    std::lock_guard lock(i.mutex);
    i.read = false;
    i.copies.clear();
}

std::optional<std::string> makeHeldCopy(std::string_view path, const std::string& from, const std::string& to,
                                        int width, int height, std::string& why) {
    const std::optional<FileStamp> stamp = fileStamp(from);
    if (!stamp) {
        why = "cannot read " + from;
        return std::nullopt;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const PixelTarget target{pixels.data(), width, height, width * 4};
    // The target ignores the file's own size; readPng() reduces to it, and fails if it is larger
    // than the file in either direction.
    if (!readPng(from, [&](int, int) { return target; }, why)) return std::nullopt;
    std::error_code ec;
    // An error here is not checked, because the fopen below then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(to).parent_path(), ec);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(to.c_str(), "wb"), std::fclose);
    if (!out) {
        why = "cannot write " + to;
        return std::nullopt;
    }
    if (!writePng(out.get(), {pixels.data(), width, height, width * 4, PixelLayout::Argb8888}, why,
                  PngWriting::QuickToRead))
        return std::nullopt;
    // Closing flushes what is still buffered and can fail, so the result is checked. Releasing the
    // pointer first keeps the file from being closed twice.
    if (std::fclose(out.release()) != 0) {
        why = "cannot finish writing " + to;
        return std::nullopt;
    }
    return std::string(path) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
           std::to_string(stamp->bytes) + " " + std::to_string(stamp->stamp);
}

}  // namespace engine
