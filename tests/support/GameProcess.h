#pragma once
// The game binary run as its own process, the way a player or a script starts it: standard input
// is a pipe the test writes to, standard output and standard error go to files read afterwards.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fktest {

class GameProcess {
public:
    // Starts FK_GAME_BINARY with `args` in the working directory `outputDir`, where its output
    // files go too. `permissionsHold`: the game obeys file permissions even when the tests run
    // as root (it runs without root's override of them).
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                bool permissionsHold = false);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Writes to the game's standard input (flushed at once).
    void send(const std::string& text);
    void closeInput();
    // Waits for the end; the exit code, or -signal when a signal ended it.
    int wait();
    void kill(int signal);
    // False once the game has ended (it is then reaped, and wait() returns at once).
    bool running();
    pid_t pid() const { return pid_; }

    std::string out() const;
    std::string err() const;

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    std::filesystem::path outFile_, errFile_;
    int status_ = 0;
    bool ended_ = false;
};

std::string readText(const std::filesystem::path& path);

}  // namespace fktest
