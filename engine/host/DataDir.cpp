/*
 * Settles which folder a run writes to and names the files inside it. resolveDataDir() does the
 * disk work and reports failure as an empty string plus a reason; the two file helpers only join
 * paths.
 */
#include "engine/host/DataDir.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/host/BrowserPage.h"

namespace engine {

namespace {
std::string platformDataDir() {
#ifdef __EMSCRIPTEN__
    return browser::kSaveDir;  // SDL's folder in a page lives in memory only
#else
    char* path = SDL_GetPrefPath("FalafelKebab", "FalafelKebab");
    if (!path) return {};
    std::string dir = path;
    // SDL hands over ownership of the string, so it is freed once copied.
    SDL_free(path);
    return dir;
#endif
}
}  // namespace

std::string resolveDataDir(const std::string& requested, std::string& why) {
    const std::string dir = requested.empty() ? platformDataDir() : requested;
    if (dir.empty()) {
        why = std::string("no user data folder: ") + SDL_GetError() + "; name one with --data-dir";
        return {};
    }
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        why = "cannot use '" + dir + "' as the data folder: it is a file, not a folder";
        return {};
    }
    // Creates missing parents too, and an existing folder is no error, so ec alone decides the
    // result.
    std::filesystem::create_directories(dir, ec);
    if (!ec) return dir;
    why = "cannot use '" + dir + "' as the data folder: " + ec.message();
    return {};
}

std::string prefsFile(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

std::string logFile(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "game.log").string();
}

}  // namespace engine
