#pragma once
// The platform log: one line per call, to standard error and to the log file in the data folder.
// The console's `log` command drains the lines written since it last asked.
//
// The file stays small: past kRotateBytes it is renamed to "<path>.1" (replacing the older one)
// and a new file starts; where it cannot be renamed (a folder in the way, a read-only data
// folder) it starts again in place, its first line saying so. A line longer than kMaxLineBytes
// is cut there, everywhere it goes, and says how many bytes were left out. A line that repeats one of the last few lines written is not written
// again; the repeats are counted and one line says how often, when another line comes, every
// kMaxHeldRepeats repeats, and when the file closes. The console still sees every line.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr size_t kRotateBytes = 1 << 20;
inline constexpr int kMaxHeldRepeats = 1000;
inline constexpr size_t kMaxLineBytes = 4096;

void logLine(std::string_view line);
// Logs `line` only the first time this exact text is logged through logOnce in this run.
void logOnce(std::string_view line);
// Also writes every line to `path` (appending); empty closes the file.
void setLogFile(const std::string& path);
// Silences standard error (the lines still reach the file and the console).
void setLogQuiet(bool quiet);
// The lines written since the previous call.
std::vector<std::string> takeRecentLogLines();

}  // namespace engine
