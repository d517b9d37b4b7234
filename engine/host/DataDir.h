#pragma once
// Where a run keeps its saves and its log: `--data-dir DIR`, else the platform's user data folder.
#include <string>

namespace engine {

// The data folder, created if needed: `requested`, or the platform's user data folder when it is
// empty. "" when it cannot be made or is not a folder, with the reason in `why`.
std::string resolveDataDir(const std::string& requested, std::string& why);
// The preference store's file inside a data folder.
std::string prefsFile(const std::string& dataDir);
std::string logFile(const std::string& dataDir);

}  // namespace engine
