/*
 * Builds file paths for sprites, sounds and other assets under one shared folder. That folder is
 * worked out on first use, from the executable's location or else a build-time fallback, and kept
 * in a function-local static. Setting another folder changes only the paths built afterwards.
 */
#include "engine/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// An installed game keeps its assets in <prefix>/share/falafel-kebab/assets beside
// <prefix>/bin; a game run from its build tree uses the tree it was built with.
std::string defaultDir() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path installed =
            std::filesystem::path(base) / ".." / "share" / "falafel-kebab" / "assets";
        SDL_free(base);
        std::error_code ec;
        // The error_code overload makes a failed lookup count as not found instead of throwing, so
        // control falls through to the fallback folder.
        if (std::filesystem::exists(installed / "manifest.txt", ec))
            return std::filesystem::weakly_canonical(installed, ec).string();
    }
#ifdef FK_DEFAULT_ASSETS
    return FK_DEFAULT_ASSETS;
#else
    return "assets";
#endif
}

std::string& dir() {
    static std::string d = defaultDir();
    return d;
}
}  // namespace

std::string englishVariant(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return "En" + std::string(path);
    std::string out(path.substr(0, slash + 1));
    out += "En";
    out += path.substr(slash + 1);
    return out;
}

void setAssetsDir(std::string d) { dir() = std::move(d); }
const std::string& assetsDir() { return dir(); }
std::string spriteFile(std::string_view path) { return dir() + "/" + std::string(path) + ".png"; }
std::string soundFile(std::string_view clip) {
    const std::string base = dir() + "/sounds/" + std::string(clip);
    std::error_code ec;
    // Looked up on disk at each call; a clip with neither file still yields the .wav path.
    if (std::filesystem::exists(base + ".ogg", ec)) return base + ".ogg";
    return base + ".wav";
}
std::string assetFile(std::string_view relative) { return dir() + "/" + std::string(relative); }

}  // namespace engine
