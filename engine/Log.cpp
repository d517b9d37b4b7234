#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unordered_set>

#include "engine/CrashReport.h"

namespace engine {
namespace {

// How many distinct recent lines a repeat is looked for in: a fault that logs two lines on every
// tap (a missing scene: the world's line and the caller's) is still folded.
constexpr size_t kHeldLines = 4;

struct HeldLine {
    std::string text;
    int repeats = 0;
};

struct LogState {
    std::ofstream file;
    std::string path;
    size_t fileBytes = 0;
    std::vector<HeldLine> held;  // the last lines written, oldest first
    std::unordered_set<std::string> onceSeen;
    std::vector<std::string> recent;
    bool quiet = false;
};
LogState& state() {
    static LogState s;
    return s;
}
// Lines may come from more than one thread (the save opens on its own while the window is made).
std::recursive_mutex& lock() {
    static std::recursive_mutex m;
    return m;
}

size_t sizeOf(const std::string& path) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<size_t>(bytes);
}

// Puts one line in the file, counting its bytes.
void put(LogState& s, std::string_view line) {
    s.file << line << '\n';
    s.file.flush();
    s.fileBytes += line.size() + 1;
}

void rotate(LogState& s) {
    s.file.close();
    const std::string older = s.path + ".1";
    std::error_code ec;
    std::filesystem::rename(s.path, older, ec);
    // Where the lines cannot be moved aside (a folder in the way, a read-only data folder) they
    // are dropped: the file starts again rather than grow without end.
    s.file.open(s.path, std::ios::trunc);
    s.fileBytes = 0;
    if (ec && s.file.is_open())
        put(s, "log: cannot move " + s.path + " to " + older + " (" + ec.message() + "); older lines dropped");
}

void write(LogState& s, std::string_view line) {
    if (!s.quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (!s.file.is_open()) return;
    if (s.fileBytes + line.size() + 1 > kRotateBytes && s.fileBytes > 0) rotate(s);
    if (s.file.is_open()) put(s, line);
}

// A line past kMaxLineBytes keeps its start, cut before a UTF-8 sequence, and says how much went.
std::string_view bounded(std::string_view line, std::string& cut) {
    if (line.size() <= kMaxLineBytes) return line;
    size_t keep = kMaxLineBytes;
    while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    cut.assign(line.substr(0, keep));
    cut += " ... (" + std::to_string(line.size() - keep) + " more bytes)";
    return cut;
}

void writeRepeats(LogState& s) {
    for (HeldLine& h : s.held) {
        if (h.repeats == 0) continue;
        write(s, "(" + std::to_string(h.repeats) + (h.repeats == 1 ? " more time: " : " more times: ") +
                     h.text + ")");
        h.repeats = 0;
    }
}

}  // namespace

void logLine(std::string_view whole) {
    std::lock_guard hold(lock());
    LogState& s = state();
    std::string cut;
    const std::string_view line = bounded(whole, cut);
    crashNoteLogLine(line);
    // Bounded, so a chatty component can't grow memory forever between `log` commands.
    if (s.recent.size() >= 10000) s.recent.erase(s.recent.begin(), s.recent.begin() + 5000);
    s.recent.emplace_back(line);

    const auto same = std::find_if(s.held.begin(), s.held.end(),
                                   [line](const HeldLine& h) { return h.text == line; });
    if (same != s.held.end()) {
        if (++same->repeats >= kMaxHeldRepeats) writeRepeats(s);
        return;
    }
    writeRepeats(s);
    write(s, line);
    if (s.held.size() == kHeldLines) s.held.erase(s.held.begin());
    s.held.push_back({std::string(line), 0});
}

void logOnce(std::string_view line) {
    std::lock_guard hold(lock());
    if (state().onceSeen.emplace(line).second) logLine(line);
}

void setLogFile(const std::string& path) {
    std::lock_guard hold(lock());
    LogState& s = state();
    writeRepeats(s);
    s.held.clear();
    s.file.close();
    s.path = path;
    s.fileBytes = 0;
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    if (!s.file) {
        logLine("log: cannot open log file " + path);
        return;
    }
    s.fileBytes = sizeOf(path);
}

void setLogQuiet(bool quiet) {
    std::lock_guard hold(lock());
    state().quiet = quiet;
}

std::vector<std::string> takeRecentLogLines() {
    std::lock_guard hold(lock());
    std::vector<std::string> out;
    out.swap(state().recent);
    return out;
}

}  // namespace engine
