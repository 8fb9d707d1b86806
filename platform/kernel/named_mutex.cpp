#include "kernel/named_mutex.h"

#include "w32/kernel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace w32::plat {
namespace {

constexpr std::size_t kMaxNameLength = 200;

bool IsOwnDirectory(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

bool ValidName(const char* name) {
    std::size_t n = std::strlen(name);
    return n > 0 && n <= kMaxNameLength && !std::strpbrk(name, "/\\");
}

// A mutex without a name: nobody else can open it, so it never exists
// already; it only knows whether it is owned.
HANDLE CreateUnnamed(BOOL initialOwner) {
    SetLastError(ERROR_SUCCESS);
    return AddKernelObject(std::make_unique<NamedMutex>(-1, true, initialOwner != FALSE, "", ""));
}

} // namespace

NamedMutex::NamedMutex(int fd, bool creator, bool owned, std::string lockPath,
                       std::string socketPath)
    : fd_(fd), creator_(creator), owned_(owned), lockPath_(std::move(lockPath)),
      socketPath_(std::move(socketPath)) {}

NamedMutex::~NamedMutex() {
    if (listenFd_ >= 0) {
        close(listenFd_);
        unlink(socketPath_.c_str());
    }
    if (fd_ >= 0) close(fd_); // gives the lock up: the mutex no longer exists
}

std::string InstanceDirectory() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR");
        xdg && xdg[0] == '/' && IsOwnDirectory(xdg))
        return xdg;
    std::string fallback = "/tmp/om2-" + std::to_string(getuid());
    if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return "";
    return IsOwnDirectory(fallback) ? fallback : "";
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
    if (!name) return CreateUnnamed(initialOwner);
    if (!ValidName(name)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    std::string dir = InstanceDirectory();
    if (dir.empty()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    std::string base = dir + "/" + name;
    int fd = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    bool creator = flock(fd, LOCK_EX | LOCK_NB) == 0;
    bool owned = creator && initialOwner;
    if (creator && ftruncate(fd, 0) != 0) { // a block left by a copy that died is void
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    HANDLE h = AddKernelObject(
        std::make_unique<NamedMutex>(fd, creator, owned, base + ".lock", base + ".sock"));
    SetLastError(creator ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return h;
}

BOOL ReleaseMutex(HANDLE mutex) {
    auto* m = FindKernelObjectAs<NamedMutex>(mutex);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!m->Owned()) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    m->Disown();
    return TRUE;
}

} // namespace w32
