#pragma once
// Sprite resource paths and the assets folder.
#include <string>
#include <string_view>

namespace engine {

// "GUI/PauseMenu" -> "GUI/EnPauseMenu": "En" in front of the last path element.
std::string englishVariant(std::string_view path);

// The built assets folder: an installed game's (<prefix>/share/falafel-kebab/assets beside its
// bin/), else the build tree's; a host or test may set another.
void setAssetsDir(std::string dir);
const std::string& assetsDir();
// Absolute file of a sprite path: <assets>/<path>.png
std::string spriteFile(std::string_view path);
// Absolute file of a sound clip: <assets>/sounds/<clip>.ogg where the assets were packed with
// compressed sounds (the web page's), else <assets>/sounds/<clip>.wav
std::string soundFile(std::string_view clip);
// Absolute file of an assets-relative path ("fonts/DejaVuSans.ttf").
std::string assetFile(std::string_view relative);

}  // namespace engine
