#include "kernel/file_io.h"
#include "kernel/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace w32::plat {

int OpenResolved(const char* gamePath, int flags, int mode) {
    if (!gamePath) return -1;
    std::string path = ResolvePath(gamePath);
    if (path.empty()) return -1;
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

long ReadFully(int fd, void* buffer, std::size_t bytes) {
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < bytes) {
        ssize_t n = ::read(fd, p + done, bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done ? long(done) : -1;
        if (n == 0) break;
        done += std::size_t(n);
    }
    return long(done);
}

long WriteFully(int fd, const void* buffer, std::size_t bytes) {
    auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < bytes) {
        ssize_t n = ::write(fd, p + done, bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return done ? long(done) : -1;
        done += std::size_t(n);
    }
    return long(done);
}

} // namespace w32::plat
