#pragma once
// Where a run keeps its saves and its log: `--data-dir DIR`, else the platform's user data folder.
#include <string>

namespace engine {

// The data folder, created if needed. Falls back to the working directory (with a log line) when
// neither the given folder nor the platform's can be made.
std::string resolveDataDir(const std::string& requested);
// The preference store's file inside a data folder.
std::string prefsFile(const std::string& dataDir);
std::string logFile(const std::string& dataDir);

}  // namespace engine
