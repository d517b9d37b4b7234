#pragma once
// Files a script or a player points the game at (a level design, a screenshot): read only what
// can be a data file, write without damaging what was there.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace engine {

// The whole of a regular file (or of the regular file a link leads to) of at most `maxBytes`.
// A folder, FIFO, device or socket is turned away without waiting on it, as is a larger file:
// false, and why in `why` ("is not a regular file", ...; the path is not repeated).
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& content, std::string& why);

// Writes the file at `path` through `write`, into a new file beside it that then takes its name:
// a reader never sees half a file, and what stood at `path` (a link too) is replaced, never
// written through. False, and why, when anything fails; `path` is then as it was.
bool replaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write, std::string& why);

}  // namespace engine
