/*
 * Forks and execs the binary with its input on a pipe and its two outputs in files, which are read
 * afresh on each call. The flag ended_ means the child has been reaped: wait() and running() set
 * it, and signals are sent only while it is false, because a reaped pid can be reused. Output may
 * be partial until the child ends, and the destructor deletes both files.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace fktest {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::filesystem::path& outputDir, bool permissionsHold) {
    static int serial = 0;
    // The pid separates test processes running side by side, the counter separates games within
    // one: game-4242-1, then game-4242-2.
    const std::string stem = "game-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    outFile_ = outputDir / (stem + ".out");
    errFile_ = outputDir / (stem + ".err");
    int toGame[2];
    if (pipe(toGame) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toGame[0], 0);
        close(toGame[0]);
        // While the child held its own copy of the write end, closeInput() could not give it end
        // of input.
        close(toGame[1]);
        const int out = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        // Anything the game would write beside itself lands where the test can see it.
        if (chdir(outputDir.c_str()) != 0) _exit(126);
        // Root's program gets only the capabilities left in the bounding set.
        if (permissionsHold && getuid() == 0) {
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        }
        std::vector<char*> argv;
        std::string binary = FK_GAME_BINARY;
        argv.push_back(binary.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    close(toGame[0]);
    in_ = fdopen(toGame[1], "w");
}

GameProcess::~GameProcess() {
    closeInput();
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    std::error_code ignored;
    std::filesystem::remove(outFile_, ignored);
    std::filesystem::remove(errFile_, ignored);
}

void GameProcess::send(const std::string& text) {
    if (!in_) return;
    std::fputs(text.c_str(), in_);
    std::fflush(in_);
}

void GameProcess::closeInput() {
    if (in_) std::fclose(in_);
    // Null makes a second close harmless, as when the destructor follows an explicit one.
    in_ = nullptr;
}

int GameProcess::wait() {
    if (!ended_ && pid_ > 0) {
        waitpid(pid_, &status_, 0);
        ended_ = true;
    }
    // SIGKILL gives -9, a normal exit(3) gives 3.
    if (WIFSIGNALED(status_)) return -WTERMSIG(status_);
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void GameProcess::kill(int signal) {
    if (pid_ > 0 && !ended_) ::kill(pid_, signal);
}

bool GameProcess::running() {
    // WNOHANG yields 0 while the child runs; once it ends, the status stored here is what wait()
    // decodes.
    if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return !ended_ && pid_ > 0;
}

std::string GameProcess::out() const { return readText(outFile_); }
std::string GameProcess::err() const { return readText(errFile_); }

}  // namespace fktest
