#pragma once
// The platform log: one line per call, to standard error and to the log file in the data folder.
// The console's `log` command drains the lines written since it last asked.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void logLine(std::string_view line);
// Also writes every line to `path` (appending); empty closes the file.
void setLogFile(const std::string& path);
// Silences standard error (the lines still reach the file and the console).
void setLogQuiet(bool quiet);
// The lines written since the previous call.
std::vector<std::string> takeRecentLogLines();

}  // namespace engine
