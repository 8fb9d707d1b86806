/*
 * Opens, reads and writes files through POSIX calls and maps errno values to Win32 error codes.
 * OpenResolved turns a game path into a host path and passes it to OpenRegular, which yields a
 * descriptor the caller must close. The read and write loops repeat short transfers until the
 * requested count is reached.
 */
#include "kernel/file_io.h"
#include "kernel/paths.h"
#include "w32/kernel.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace w32::plat {

int OpenRegular(const std::string& path, int flags, int mode) {
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and
    // is then refused like every other file that is not a regular one.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        // Set after the close, which may itself change errno.
        errno = err;
        return -1;
    }
    // Non-blocking mode was needed only for the open; the other status flags are kept.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

int OpenResolved(const char* gamePath, int flags, int mode) {
    if (!gamePath) return -1;
    std::string path = ResolvePath(gamePath);
    if (path.empty()) return -1;
    return OpenRegular(path, flags, mode);
}

long ReadFully(int fd, void* buffer, std::size_t bytes) {
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < bytes) {
        ssize_t n = ::read(fd, p + done, bytes - done);
        if (n < 0 && errno == EINTR) continue;
        // Bytes already read outweigh a later error: 4096 bytes followed by a failure return 4096,
        // not -1. End of file gives a short count, or 0 when nothing was left.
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
        // Zero also ends the loop, which would otherwise spin without progress.
        if (n <= 0) return done ? long(done) : -1;
        done += std::size_t(n);
    }
    return long(done);
}

DWORD FileErrorOf(int err) {
    switch (err) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    // Opening a directory is reported as access denied, matching the EISDIR that OpenRegular sets.
    case EISDIR:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        return ERROR_GEN_FAILURE;
    }
}

} // namespace w32::plat
