// The 16-bit file interface: _lopen family and OpenFile.
#include "kernel/file_io.h"
#include "kernel/paths.h"
#include "w32/kernel.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace w32 {
namespace {

// Only the low two bits choose the access; sharing and action bits in `mode` are masked off, and
// what is neither write nor read-write opens for reading.
int AccessFlags(int mode) {
    switch (mode & 0x3) {
    case OF_WRITE:
        return O_WRONLY;
    case OF_READWRITE:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

// Fills the path fields of `info`; false when the full path does not fit.
bool FillInfo(LPOFSTRUCT info, const std::string& resolved) {
    // Clearing everything leaves nErrCode at 0, which stands unless a later step fails.
    std::memset(info, 0, sizeof *info);
    info->cBytes = sizeof *info;
    info->fFixedDisk = 1;
    std::string full = plat::AbsolutePath(resolved);
    // The terminating zero needs a byte too, so a path exactly as long as the array is refused.
    if (full.size() >= sizeof info->szPathName) {
        info->nErrCode = WORD(plat::FileErrorOf(ENAMETOOLONG));
        return false;
    }
    std::memcpy(info->szPathName, full.c_str(), full.size() + 1);
    return true;
}

// Takes errno as an argument, so it must be handed over before another call can change it.
HFILE Fail(LPOFSTRUCT info, int err) {
    info->nErrCode = WORD(plat::FileErrorOf(err));
    return HFILE_ERROR;
}

} // namespace

// An HFILE is the bare Linux descriptor, not an entry in the kernel object table: it is closed
// with _lclose, not CloseHandle.
HFILE _lopen(LPCSTR path, int mode) {
    return plat::OpenResolved(path, AccessFlags(mode));
}

HFILE _lcreat(LPCSTR path, int attribute) {
    return plat::OpenResolved(path, O_RDWR | O_CREAT | O_TRUNC);
}

// A failed read's -1 turns into the largest UINT, so callers must test for that before using the
// count.
UINT _lread(HFILE file, LPVOID buffer, UINT bytes) {
    return static_cast<UINT>(plat::ReadFully(file, buffer, bytes));
}

UINT _lwrite(HFILE file, LPCSTR buffer, UINT bytes) {
    return static_cast<UINT>(plat::WriteFully(file, buffer, bytes));
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    // An origin that is neither current nor end counts from the start.
    int whence = origin == FILE_CURRENT ? SEEK_CUR : origin == FILE_END ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(file, offset, whence);
    if (pos < 0 || pos > LONG_MAX) return HFILE_ERROR;
    return static_cast<LONG>(pos);
}

HFILE _lclose(HFILE file) {
    return ::close(file) == 0 ? 0 : HFILE_ERROR;
}

HFILE OpenFile(LPCSTR path, LPOFSTRUCT info, UINT style) {
    if (!path || !info) return HFILE_ERROR;
    std::string resolved = plat::ResolvePath(path);
    if (!FillInfo(info, resolved)) return HFILE_ERROR;

    if (style & OF_DELETE) {
        // Deleting opens nothing: the 1 returned below reports success and is no descriptor to
        // close.
        if (::unlink(resolved.c_str()) != 0) return Fail(info, errno);
        return 1;
    }
    int flags = AccessFlags(int(style));
    // Creating replaces the access bits: the file is emptied and opened for both reading and
    // writing.
    if (style & OF_CREATE) flags = O_RDWR | O_CREAT | O_TRUNC;
    int fd = plat::OpenRegular(resolved, flags);
    if (fd < 0) return Fail(info, errno);
    // With OF_EXIST the number returned only says that the file could be opened; its descriptor is
    // already closed.
    if (style & OF_EXIST) ::close(fd);
    return fd;
}

} // namespace w32
