#include "engine/Log.h"

#include "engine/CrashReport.h"

#include <cstdio>
#include <fstream>

namespace engine {
namespace {
struct LogState {
    std::ofstream file;
    std::vector<std::string> recent;
    bool quiet = false;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void logLine(std::string_view line) {
    LogState& s = state();
    crashNoteLogLine(line);
    if (!s.quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
    // Bounded, so a chatty component can't grow memory forever between `log` commands.
    if (s.recent.size() >= 10000) s.recent.erase(s.recent.begin(), s.recent.begin() + 5000);
    s.recent.emplace_back(line);
}

void setLogFile(const std::string& path) {
    LogState& s = state();
    s.file.close();
    if (!path.empty()) {
        s.file.open(path, std::ios::app);
        if (!s.file) logLine("log: cannot open log file " + path);
    }
}

void setLogQuiet(bool quiet) { state().quiet = quiet; }

std::vector<std::string> takeRecentLogLines() {
    std::vector<std::string> out;
    out.swap(state().recent);
    return out;
}

}  // namespace engine
