#pragma once
// Local crash reports. Once installed, a fatal signal (a crash, an abort, an exception that
// escapes main) writes `crash-report.txt` beside the log in the data folder: the version, the
// scene that was running and the last log lines. Nothing is sent anywhere. The next start finds
// the report, says so in the log and keeps it as `crash-report.previous.txt`.
//
// The report is written from the signal handler with write(2) only, from text prepared while
// the game runs (the scene name and the last lines are copied into fixed buffers as they come).
#include <string>
#include <string_view>

namespace engine {

// Installs the handlers (once per process; later calls only change the folder) and reports a
// crash of the previous run found in `dataDir`.
void installCrashReports(const std::string& dataDir, std::string_view version);

// Called by the engine as things happen; cheap, no allocation.
void crashNoteScene(std::string_view sceneName);
void crashNoteLogLine(std::string_view line);

// The report file's name in a data folder.
inline constexpr const char* kCrashReportFile = "crash-report.txt";
inline constexpr const char* kPreviousCrashReportFile = "crash-report.previous.txt";

}  // namespace engine
