/*
 * Reads and writes whole files through POSIX descriptors, returning false with a short reason in
 * why when a step fails. readRegularFile opens first and checks type and size on the open
 * descriptor, so the checks and the reads concern the same file. replaceFile fills a temporary
 * file beside the target and renames it over the target only after writing and closing have
 * succeeded.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& content, std::string& why) {
    // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) why = std::string("cannot be read (") + std::strerror(errno) + ")";
    else if (!S_ISREG(st.st_mode)) why = "is not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        why = "is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
              " a data file may have";
    // why doubles as the verdict of the checks above, so it must come in empty: leftover text
    // would refuse a good file.
    ok = ok && why.empty();
    content.clear();
    // Read to one byte past the limit: a file that grows while it is read is caught too.
    std::vector<char> chunk(64 * 1024);
    while (ok) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("cannot be read (") + std::strerror(errno) + ")";
            ok = false;
        } else if (content.size() + static_cast<size_t>(n) > maxBytes) {
            // Tested before the append, so content never passes the limit: with 90 bytes held and
            // a limit of 100, a read of 11 stops here.
            why = "grew past the " + std::to_string(maxBytes) + " bytes a data file may have";
            ok = false;
        } else {
            content.append(chunk.data(), static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (!ok) content.clear();
    return ok;
}

bool replaceFile(const std::string& path, const std::function<bool(std::FILE*)>& write, std::string& why) {
    // mkstemp makes a new file of its own (it never opens an existing one or a link).
    std::string temporary = path + ".XXXXXX";
    // The X's are overwritten in place with the name actually made, which the rename and unlink
    // below use.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        why = std::string("cannot make a file beside it (") + std::strerror(errno) + ")";
        return false;
    }
    ::fchmod(fd, 0644);
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        why = std::string("cannot write (") + std::strerror(errno) + ")";
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    bool ok = write(file);
    if (!ok && why.empty()) why = "the writing failed";
    // Buffered bytes may be written only at fclose, so a full disk can first show here. It comes
    // before ok in the test so that the file is closed after a failed write too.
    if (std::fclose(file) != 0 && ok) {
        why = std::string("cannot write (") + std::strerror(errno) + ")";
        ok = false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        why = std::string("cannot take its place (") + std::strerror(errno) + ")";
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace engine
