// The 32-bit file interface: reading the songs, and writing a file safely
// (a new file, flushed to the disk, then moved over the old one).
#include "kernel/clock.h"
#include "kernel/file_io.h"
#include "kernel/kernel_objects.h"
#include "kernel/paths.h"
#include "w32/kernel.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <unistd.h>

namespace w32 {
namespace {

// Owns the descriptor: removing the object from the handle table closes the file.
class OpenFileObject : public plat::KernelObject {
  public:
    explicit OpenFileObject(int file) : fd(file) {}
    ~OpenFileObject() override { ::close(fd); }
    const int fd;
};

// Null for a closed handle and also for a live one of another type, such as a mutex.
OpenFileObject* FindFile(HANDLE h) {
    return plat::FindKernelObjectAs<OpenFileObject>(h);
}

// open(2) flags for an access and creation pair; -1 for what is not built.
int OpenFlags(DWORD access, DWORD creation) {
    int flags;
    if (access == GENERIC_READ)
        flags = O_RDONLY;
    else if (access == GENERIC_WRITE)
        flags = O_WRONLY;
    else if (access == (GENERIC_READ | GENERIC_WRITE))
        flags = O_RDWR;
    else
        return -1;
    switch (creation) {
    case OPEN_EXISTING:
        return flags;
    case CREATE_NEW: // never follows a link left in its place
        // O_EXCL makes an existing file an error (EEXIST). Creating with read access alone is
        // refused, here and for CREATE_ALWAYS.
        return access == GENERIC_READ ? -1 : flags | O_CREAT | O_EXCL | O_NOFOLLOW;
    case CREATE_ALWAYS:
        return access == GENERIC_READ ? -1 : flags | O_CREAT | O_TRUNC;
    default:
        return -1;
    }
}

// Returns FALSE so that a caller can record the error and leave in one statement.
BOOL FailWith(int err) {
    SetLastError(plat::FileErrorOf(err));
    return FALSE;
}

// The directory part of a resolved path ("." for a bare name).
std::string DirectoryOf(const std::string& path) {
    // "songs/a.mid" gives "songs", and "/a.mid" gives "/" rather than an empty string.
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is only on the disk once its directory is.
bool SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot
    ::close(fd);
    return ok;
}

} // namespace

// Failure is INVALID_HANDLE_VALUE, not null, so callers must compare with that.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                   DWORD creation, DWORD flags, HANDLE templ) {
    const int openFlags = OpenFlags(access, creation);
    if (openFlags < 0 || !path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int fd = plat::OpenResolved(path, openFlags);
    if (fd < 0) {
        FailWith(errno);
        return INVALID_HANDLE_VALUE;
    }
    SetLastError(ERROR_SUCCESS);
    return plat::AddKernelObject(std::make_unique<OpenFileObject>(fd));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes, LPDWORD read, LPOVERLAPPED overlapped) {
    // Zeroed first, so a failed call leaves no stale count. At the end of the file the call
    // succeeds with a short or zero count.
    if (read) *read = 0;
    auto* f = FindFile(file);
    if (!f || overlapped || (!buffer && bytes)) return FALSE;
    long n = plat::ReadFully(f->fd, buffer, bytes);
    if (n < 0) return FailWith(errno);
    if (read) *read = DWORD(n);
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytes, LPDWORD written, LPOVERLAPPED overlapped) {
    if (written) *written = 0;
    auto* f = FindFile(file);
    if (!f || overlapped || (!buffer && bytes)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Cleared so that a short write can be told apart below: an errno still 0 then means no call
    // reported a cause, and ENOSPC is used.
    errno = 0;
    long n = plat::WriteFully(f->fd, buffer, bytes);
    if (n < 0) return FailWith(errno);
    // Stored before the short-write test: if 1000 of 4096 bytes went out, the caller gets FALSE
    // and still learns the 1000.
    if (written) *written = DWORD(n);
    if (DWORD(n) < bytes) return FailWith(errno ? errno : ENOSPC); // the disk is full
    return TRUE;
}

// When a file is replaced by a new one, this belongs between the last WriteFile and MoveFileExA;
// otherwise a crash could leave the final name on incomplete data.
BOOL FlushFileBuffers(HANDLE file) {
    auto* f = FindFile(file);
    if (!f) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return ::fsync(f->fd) == 0 ? TRUE : FailWith(errno);
}

DWORD SetFilePointer(HANDLE file, LONG distance, LPLONG high, DWORD method) {
    auto* f = FindFile(file);
    if (!f || high) return INVALID_SET_FILE_POINTER;
    int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(f->fd, distance, whence);
    // 0xFFFFFFFF is the error value itself, so the largest position that can be returned is
    // 0xFFFFFFFE.
    if (pos < 0 || pos >= off_t(UINT32_MAX)) return INVALID_SET_FILE_POINTER;
    return DWORD(pos);
}

BOOL DeleteFileA(LPCSTR path) {
    if (!path) return FailWith(EINVAL);
    return ::unlink(plat::ResolvePath(path).c_str()) == 0 ? TRUE : FailWith(errno);
}

BOOL MoveFileExA(LPCSTR existing, LPCSTR target, DWORD flags) {
    // A flag other than these two is refused rather than ignored.
    if (!existing || !target || (flags & ~(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        return FailWith(EINVAL);
    const std::string from = plat::ResolvePath(existing);
    const std::string to = plat::ResolvePath(target);
    // RENAME_NOREPLACE lets the kernel check and move in one step, so a target that appears
    // meanwhile is not overwritten; it fails with EEXIST.
    const unsigned mode = (flags & MOVEFILE_REPLACE_EXISTING) ? 0 : RENAME_NOREPLACE;
    // A rename cannot cross file systems (EXDEV), so a temporary file should be made in the
    // target's own directory.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), mode) != 0)
        return FailWith(errno);
    // The move is already done here: FALSE from this line means it could not be confirmed on the
    // disk, not that the old file is back.
    if ((flags & MOVEFILE_WRITE_THROUGH) && !SyncDirectory(DirectoryOf(to))) return FailWith(errno);
    return TRUE;
}

// Returns the number used in the name, or 0 on failure. Prefix "save" with number 0x1A2B gives
// "sav1A2B.TMP"; with a given number no file is made or looked for.
UINT GetTempFileNameA(LPCSTR directory, LPCSTR prefix, UINT unique, LPSTR tempFile) {
    if (!directory || !tempFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string dir(*directory ? directory : ".");
    if (dir.back() != '/' && dir.back() != '\\') dir.push_back('/');
    char pre[4] = {};
    // Three characters at most go into four zeroed bytes, so `pre` is always terminated.
    if (prefix) std::strncpy(pre, prefix, 3);
    const std::string resolvedDir = plat::ResolvePath(dir);
    // A given number only names the file; 0 tries numbers from the clock on
    // until a new file could be made.
    const UINT first = unique ? unique & 0xFFFF : UINT(plat::Clock::Get().Now() & 0xFFFF);
    // Goes once round the 16-bit numbers: from 0xFFFE it tries 0xFFFE, 0xFFFF, skips 0 and goes on
    // with 1.
    for (UINT tries = 0; tries <= 0xFFFF; ++tries) {
        const UINT n = (first + tries) & 0xFFFF;
        // 0 is the failure result, so it cannot serve as a number.
        if (n == 0) continue;
        char name[16];
        std::snprintf(name, sizeof name, "%s%04X.TMP", pre, n);
        if (!unique) {
            // O_EXCL tests and creates in one step, so two callers cannot get the same name. The
            // empty file stays behind to hold it.
            int fd =
                plat::OpenRegular(resolvedDir + name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            // Only a taken name is worth another number; another error, such as a missing
            // directory, would repeat each time.
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) break;
            ::close(fd);
        }
        // Built from the caller's spelling of the directory, not the resolved one; later calls
        // resolve it again.
        std::string full = dir;
        full.append(name);
        // The length is not checked against the buffer: `tempFile` must have room for the
        // directory, a slash, up to 11 characters and the zero.
        std::memcpy(tempFile, full.c_str(), full.size() + 1);
        SetLastError(ERROR_SUCCESS);
        return n;
    }
    FailWith(errno);
    return 0;
}

} // namespace w32
