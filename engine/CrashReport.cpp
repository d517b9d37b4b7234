/*
 * Keeps the version, scene name and latest log lines in one static CrashState, and writes them to
 * a report when a fatal signal arrives. The crashNote functions fill that state during normal
 * running and the signal handler only reads it. installCrashReports() must run first for a report
 * to be written, though notes taken before it are kept.
 */
#include "engine/CrashReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr size_t kLineBytes = 240;
constexpr size_t kLines = 16;

// Everything the handler needs, in fixed storage: a handler must not allocate.
struct CrashState {
    char path[1024] = {};
    char version[64] = {};
    char scene[128] = {};
    std::array<std::array<char, kLineBytes>, kLines> lines{};
    size_t next = 0;  // ring position
    size_t count = 0;
    bool installed = false;
};
// installCrashReports() calls this before it sets any handler, so the static is already
// constructed when a signal arrives.
CrashState& crash() {
    static CrashState s;
    return s;
}

// Cuts text that is too long and always ends it with a zero byte. size must be at least 1, or size
// - 1 wraps around.
void copyInto(char* to, size_t size, std::string_view from) {
    const size_t n = std::min(size - 1, from.size());
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

// write() may accept only part of the text, so the loop continues from where it stopped. An error
// ends it quietly, as a handler has nowhere to report one.
void put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (bad memory access)";
        case SIGABRT: return "SIGABRT (aborted)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGBUS: return "SIGBUS (bus error)";
        default: return "a fatal signal";
    }
}

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
// Runs parallel to kSignals: entry i holds the action that signal i had before installation.
struct sigaction previous[std::size(kSignals)];

void onFatalSignal(int sig) {
    CrashState& s = crash();
    const int fd = ::open(s.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        put(fd, "Falafel & Kebab crash report\nversion: ");
        put(fd, s.version);
        put(fd, "\nwhat: ");
        put(fd, signalName(sig));
        put(fd, "\nscene: ");
        put(fd, s.scene[0] ? s.scene : "(none yet)");
        put(fd, "\nlast log lines:\n");
        // Finds the oldest line. With next 3 and count 3 it is slot 0; with a full ring and next 3
        // it is slot 3. Adding kLines first keeps the unsigned subtraction from wrapping.
        const size_t first = (s.next + kLines - s.count) % kLines;
        for (size_t i = 0; i < s.count; ++i) {
            put(fd, "  ");
            put(fd, s.lines[(first + i) % kLines].data());
            put(fd, "\n");
        }
        ::close(fd);
    }
    // Hand the signal on to whoever had it before (a sanitizer's report, or the default action).
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        // Restoring the earlier action before raise() keeps the signal from coming back to this
        // handler.
        if (kSignals[i] != sig) continue;
        ::sigaction(sig, &previous[i], nullptr);
    }
    ::raise(sig);
}

void reportPrevious(const std::filesystem::path& dir) {
    const auto report = dir / kCrashReportFile;
    std::error_code ec;
    if (!std::filesystem::exists(report, ec)) return;
    const auto kept = dir / kPreviousCrashReportFile;
    // Replaces an older kept report. If the rename fails, the report stays where it is and the log
    // line names that path.
    std::filesystem::rename(report, kept, ec);
    logLine("crash: the previous run ended in a crash; its report is " +
            (ec ? report.string() : kept.string()));
}

}  // namespace

void installCrashReports(const std::string& dataDir, std::string_view version) {
    CrashState& s = crash();
    const std::filesystem::path dir(dataDir);
    copyInto(s.path, sizeof s.path, (dir / kCrashReportFile).string());
    copyInto(s.version, sizeof s.version, version);
    // Moves the old report away before a crash in this run could truncate it. The log file must
    // already be set for the message to reach it.
    reportPrevious(dir);
    // A second installation would save onFatalSignal as its own previous action, and raising the
    // signal again would never get past it.
    if (s.installed) return;
    s.installed = true;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction a {};
        a.sa_handler = onFatalSignal;
        sigemptyset(&a.sa_mask);
        a.sa_flags = SA_RESETHAND;
        ::sigaction(kSignals[i], &a, &previous[i]);
    }
    // An exception nobody caught ends in std::terminate, which aborts: the handler above writes
    // the report. Say what the exception was first.
    std::set_terminate([] {
        // std::terminate can also be called with no exception active; then there is nothing to
        // note and only the abort follows.
        if (auto e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                // Goes straight into the ring and not through logLine(), so it shows in the crash
                // report but not in the log file.
                crashNoteLogLine(std::string("uncaught exception: ") + x.what());
            } catch (...) {
                crashNoteLogLine("uncaught exception of an unknown type");
            }
        }
        std::abort();
    });
}

void crashNoteScene(std::string_view sceneName) {
    CrashState& s = crash();
    copyInto(s.scene, sizeof s.scene, sceneName);
}

void crashNoteLogLine(std::string_view line) {
    CrashState& s = crash();
    copyInto(s.lines[s.next].data(), kLineBytes, line);
    // The 17th line overwrites slot 0 and count stays at 16.
    s.next = (s.next + 1) % kLines;
    s.count = std::min(s.count + 1, kLines);
}

}  // namespace engine
