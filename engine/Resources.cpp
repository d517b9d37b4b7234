#include "engine/Resources.h"

namespace engine {
namespace {
std::string& dir() {
    static std::string d =
#ifdef FK_DEFAULT_ASSETS
        FK_DEFAULT_ASSETS;
#else
        "assets";
#endif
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
    return dir() + "/sounds/" + std::string(clip) + ".wav";
}
std::string assetFile(std::string_view relative) { return dir() + "/" + std::string(relative); }

}  // namespace engine
