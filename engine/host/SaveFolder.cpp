#include "engine/host/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/host/DataDir.h"

namespace engine {

std::string lockFile(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "game.lock").string();
}

SaveFolder::SaveFolder(const std::string& requested) {
    std::string why;
    path_ = resolveDataDir(requested, why);
    if (path_.empty()) {
        problem_ = why;
        return;
    }
    const std::string lock = lockFile(path_);
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) lockFd_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder
    if (lockFd_ < 0) {
        // Without a lock file the game cannot tell whether it is alone; a folder where nothing can
        // be created is saved nowhere anyway, and the store says so on screen.
        status_ = Status::Ok;
        return;
    }
    // Only another holder refuses the run; a file system without locks plays on unguarded.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
        status_ = Status::Ok;
        return;
    }
    status_ = Status::InUse;
    problem_ = "Falafel & Kebab is already running with the save in " + path_ +
               ". Close it first: two games on one save would overwrite each other's progress.";
    ::close(lockFd_);
    lockFd_ = -1;
}

SaveFolder::~SaveFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace engine
