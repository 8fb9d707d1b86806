// The C runtime's low-level file calls.
#include "kernel/file_io.h"
#include "w32/kernel.h"

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace w32 {

int _open(const char* path, int flags, int permission) {
    // _O_RDWR is tested first; with neither flag the file opens read-only.
    int f = (flags & _O_RDWR) ? O_RDWR : (flags & _O_WRONLY) ? O_WRONLY : O_RDONLY;
    if (flags & _O_CREAT) f |= O_CREAT;
    if (flags & _O_TRUNC) f |= O_TRUNC;
    mode_t mode = 0;
    if (permission & _S_IREAD) mode |= 0444;
    if (permission & _S_IWRITE) mode |= 0222;
    // Group and others never get write permission: read plus write gives 0666, which ends as 0644.
    return plat::OpenResolved(path, f, mode & 0666 & ~0022);
}

int _read(int fd, void* buffer, unsigned int bytes) {
    // The count is returned as an int, so a longer request is cut to keep it from overflowing.
    if (bytes > unsigned(INT_MAX)) bytes = unsigned(INT_MAX);
    return static_cast<int>(plat::ReadFully(fd, buffer, bytes));
}

int _close(int fd) {
    return ::close(fd) == 0 ? 0 : -1;
}

} // namespace w32
