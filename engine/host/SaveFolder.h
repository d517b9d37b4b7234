#pragma once
// The data folder of one run (saves and the log), held for as long as the object lives: one game
// at a time plays on a save, since two would each write from their own copy of the values.
//
// The hold is an advisory lock on "<folder>/game.lock", which the system drops however the
// process ends (kill -9 included), so a crashed game never leaves its save locked. A second game
// on the same folder is refused before it reads or writes anything.
#include <string>

namespace engine {

class SaveFolder {
public:
    enum class Status { Ok, Unusable, InUse };

    // Resolves `requested` (empty: the platform's user data folder), creates it when missing and
    // takes the lock.
    explicit SaveFolder(const std::string& requested);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    Status status() const { return status_; }
    bool ok() const { return status_ == Status::Ok; }
    const std::string& path() const { return path_; }
    // Why the folder cannot be used, in words for the player; empty when ok().
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
    Status status_ = Status::Unusable;
    int lockFd_ = -1;
};

// The file whose lock marks a folder in use.
std::string lockFile(const std::string& dataDir);

}  // namespace engine
