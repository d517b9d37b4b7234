#include "engine/host/DataDir.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/Log.h"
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
    SDL_free(path);
    return dir;
#endif
}
}  // namespace

std::string resolveDataDir(const std::string& requested) {
    const std::string dir = requested.empty() ? platformDataDir() : requested;
    std::error_code ec;
    if (!dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (!ec && std::filesystem::is_directory(dir, ec)) return dir;
    }
    logLine("data: cannot use the data folder '" + dir + "' (" +
            (ec ? ec.message() : std::string(SDL_GetError())) + "); using the working directory");
    return ".";
}

std::string prefsFile(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "prefs.sqlite").string();
}

std::string logFile(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "game.log").string();
}

}  // namespace engine
