#pragma once
// Files the player moves between the game and the world outside it: a file the game hands over
// (a copy of the saved progress, to keep or to carry to another device) and files the player
// hands in.
//
// Handing over: on the desktop the file is written into the exchange's folder (the player's
// Documents, else their home, else the data folder), as a new file that never replaces another;
// a page offers it to the browser as a download. Handing in: on the desktop a file dropped on the
// window, or named by a script; a page opens the browser's file picker, which the browser allows
// only inside the tap that asked. Files handed in wait until the game takes them, and are read
// only when they are regular files no larger than the game allows (engine/Files.h).
//
// Lifecycle: made by the host before the game registers, owned by the World as a platform
// service (World::platformService<FileExchange>()); a page's picked file is taken into the queue
// at the service's turn in the frame.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/PlatformService.h"

namespace engine {

class FileExchange : public PlatformService {
public:
    explicit FileExchange(std::string folder) : folder_(std::move(folder)) {}

    struct Handed {
        bool download = false;  // offered as a browser download (a page), not written to a folder
        std::string where;      // the file's path, or the download's name
    };
    // Hands `bytes` over as a file called `name`; where the name is taken already in the folder,
    // "-2", "-3", ... go before its extension. False, and why, when it cannot.
    bool handOver(const std::string& name, std::string_view bytes, Handed& out, std::string& why);

    // Asks the player for a file of at most `maxBytes`. False where the platform cannot ask (the
    // desktop: the player drops the file on the window instead).
    bool ask(size_t maxBytes);
    // A file handed in by its path (a drop, a script's command, a page's picked file).
    void handIn(std::string path) { waiting_.push_back(std::move(path)); }

    struct HandedIn {
        std::string path;
        std::string bytes;  // the whole file, when it could be read
        std::string why;    // why it could not, else empty
        bool tooLarge = false;  // it could not because it is larger than allowed
    };
    // The oldest file handed in and not yet taken, read whole when it is a regular file of at
    // most `maxBytes`; false when none waits.
    bool take(size_t maxBytes, HandedIn& out);

    const std::string& folder() const { return folder_; }
    void deliver(float unscaledSeconds) override;

    // Where a desktop player's files are handed over: their Documents folder when there is one,
    // else their home, else `fallback` (the data folder).
    static std::string playerFolder(const std::string& fallback);

private:
    std::string folder_;
    std::deque<std::string> waiting_;
    bool asked_ = false;  // a page's picker is open
};

}  // namespace engine
