/*
 * Moves whole files between the game and its surroundings. Outgoing bytes become a new file in
 * folder_ through replaceFile, or a browser download in a page build. Incoming files wait as paths
 * in waiting_ until take pops the oldest and reads it with readRegularFile. In a page build ask
 * opens the picker and sets asked_, and deliver then polls for the picked path and queues it.
 */
#include "engine/FileExchange.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include "engine/host/BrowserPage.h"
#endif

namespace engine {
namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat looks at a link itself, so a dangling link counts as taken too and the rename in
// replaceFile does not replace it.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// `name` in `folder`, with "-2", "-3", ... before the extension while that name is taken.
std::string freeName(const std::string& folder, const std::string& name) {
    // Only the last dot splits: "a.tar.gz" becomes "a.tar-2.gz", while ".profile" has no extension
    // and becomes ".profile-2".
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = stem.size() == name.size() ? "" : name.substr(stem.size());
    std::string path = (std::filesystem::path(folder) / name).string();
    // Gives up after "-999", and that last path may be taken as well, so handOver checks the
    // result again.
    for (int n = 2; exists(path) && n < 1000; ++n)
        path = (std::filesystem::path(folder) / (stem + "-" + std::to_string(n) + extension)).string();
    return path;
}

}  // namespace

bool FileExchange::handOver(const std::string& name, std::string_view bytes, Handed& out, std::string& why) {
#ifdef __EMSCRIPTEN__
    browser::offerDownload(name, bytes);
    out = {true, name};
    return true;
#else
    const std::string path = freeName(folder_, name);
    if (exists(path)) {
        why = "every name like " + name + " is taken in " + folder_;
        return false;
    }
    const bool written = replaceFile(path, [bytes](std::FILE* f) {
        return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }, why);
    if (!written) return false;
    out = {false, path};
    return true;
#endif
}

bool FileExchange::ask(size_t maxBytes) {
#ifdef __EMSCRIPTEN__
    browser::pickFile(maxBytes);
    asked_ = true;
    return true;
#else
    (void)maxBytes;
    return false;
#endif
}

bool FileExchange::take(size_t maxBytes, HandedIn& out) {
    if (waiting_.empty()) return false;
    // Clears why too, which readRegularFile needs empty. The path leaves the queue even if reading
    // fails, and callers tell failure by why, not by the result.
    out = {std::move(waiting_.front()), {}, {}, false};
    waiting_.pop_front();
    if (!readRegularFile(out.path, maxBytes, out.bytes, out.why)) {
        if (out.why.empty()) out.why = "cannot be read";
        struct stat st {};
        out.tooLarge = ::stat(out.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                       static_cast<unsigned long long>(st.st_size) > maxBytes;
    }
#ifdef __EMSCRIPTEN__
    std::remove(out.path.c_str());  // the picked file's copy in the page's memory
#endif
    return true;
}

void FileExchange::deliver(float) {
#ifdef __EMSCRIPTEN__
    if (!asked_) return;
    std::string path;
    if (browser::takePickedFile(path)) {
        asked_ = false;
        handIn(std::move(path));
    }
#endif
}

std::string FileExchange::playerFolder(const std::string& fallback) {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, but a HOME that is no folder leads to the fallback without
    // trying USERPROFILE.
    if (!home || !*home) home = std::getenv("USERPROFILE");
    if (home && *home) {
        const std::string documents = (std::filesystem::path(home) / "Documents").string();
        if (isFolder(documents)) return documents;
        if (isFolder(home)) return home;
    }
    return fallback;
}

}  // namespace engine
