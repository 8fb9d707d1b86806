// The 32-bit file interface, reading only (the game reads its songs so).
#include "kernel/file_io.h"
#include "kernel/kernel_objects.h"
#include "w32/kernel.h"

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace w32 {
namespace {

class OpenFileObject : public plat::KernelObject {
  public:
    explicit OpenFileObject(int fd) : fd(fd) {}
    ~OpenFileObject() override { ::close(fd); }
    const int fd;
};

OpenFileObject* FindFile(HANDLE h) {
    return plat::FindKernelObjectAs<OpenFileObject>(h);
}

} // namespace

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                   DWORD creation, DWORD flags, HANDLE templ) {
    if (access != GENERIC_READ || creation != OPEN_EXISTING) return INVALID_HANDLE_VALUE;
    int fd = plat::OpenResolved(path, O_RDONLY);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    return plat::AddKernelObject(std::make_unique<OpenFileObject>(fd));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes, LPDWORD read, LPOVERLAPPED overlapped) {
    if (read) *read = 0;
    auto* f = FindFile(file);
    if (!f || overlapped || (!buffer && bytes)) return FALSE;
    long n = plat::ReadFully(f->fd, buffer, bytes);
    if (n < 0) return FALSE;
    if (read) *read = DWORD(n);
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LPLONG high, DWORD method) {
    auto* f = FindFile(file);
    if (!f || high) return INVALID_SET_FILE_POINTER;
    int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(f->fd, distance, whence);
    if (pos < 0 || pos >= off_t(UINT32_MAX)) return INVALID_SET_FILE_POINTER;
    return DWORD(pos);
}

} // namespace w32
