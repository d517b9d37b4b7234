// What a player waits for: from the exec of the game binary to its first frame presented in a
// window ("window: first frame on screen" on its log), each run a first launch on a new data
// folder. Needs a display, e.g.
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/fk_bench --benchmark_filter=ExecTo
// and is skipped without one. The game then gets SIGTERM (a quit event to SDL); its peak
// resident memory up to then is the `peak_rss_mb` counter. tools/measure_start.py measures the
// same from outside, with an empty Godot project beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view kFirstFrame = "first frame on screen";
constexpr int kGiveUpMs = 15000;

struct Launch {
    bool reachedFirstFrame = false;
    double seconds = 0;
    double peakRssMb = 0;
    std::string error;
};

// Starts the game on `dataDir`, waits for its first-frame line, stops it and reaps it.
Launch launchOnce(const std::string& dataDir) {
    Launch out;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        out.error = "pipe failed";
        return out;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::string binary = FK_GAME_BINARY;
    std::string dataFlag = "--data-dir";
    std::vector<char*> argv{binary.data(), dataFlag.data(), const_cast<char*>(dataDir.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        out.error = "could not start " + binary;
        return out;
    }

    std::string log;
    char buffer[4096];
    pollfd readable{pipeFds[0], POLLIN, 0};
    while (!out.reachedFirstFrame) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (waited > kGiveUpMs || poll(&readable, 1, static_cast<int>(kGiveUpMs - waited)) <= 0) break;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the game ended before its first frame
        log.append(buffer, static_cast<size_t>(n));
        if (log.find(kFirstFrame) != std::string::npos) {
            out.reachedFirstFrame = true;
            out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    kill(pid, SIGTERM);
    while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!out.reachedFirstFrame) out.error = "no first frame within 15 s; the game's log:\n" + log;
    return out;
}

void BM_ExecToFirstFrameOnScreen(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display (run it under xvfb-run)");
        return;
    }
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("fk-exec-" + std::to_string(getpid()));
    int run = 0;
    double peak = 0;
    for (auto _ : state) {
        const fs::path data = root / std::to_string(run++);
        fs::create_directories(data);
        const Launch launch = launchOnce(data.string());
        if (!launch.reachedFirstFrame) {
            state.SkipWithError(launch.error.c_str());
            break;
        }
        state.SetIterationTime(launch.seconds);
        peak = std::max(peak, launch.peakRssMb);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_ExecToFirstFrameOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
