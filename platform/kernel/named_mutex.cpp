#include "kernel/named_mutex.h"

#include "w32/kernel.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace w32::plat {
namespace {

constexpr std::size_t kMaxNameLength = 200;

// A directory of this user that nobody else may write to: no one else can
// put, take or replace an entry in it.
bool IsPrivateDirectory(const std::string& path, bool followLink) {
    struct stat st {};
    const int r = followLink ? stat(path.c_str(), &st) : lstat(path.c_str(), &st);
    return r == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// `parent`/`name`, made 0700 when it is missing; empty unless the parent and
// the result are private directories of this user.
std::string PrivateSubdirectory(const std::string& parent, const char* name) {
    if (parent.empty() || !IsPrivateDirectory(parent, true)) return "";
    std::string path = parent + "/" + name;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return "";
    return IsPrivateDirectory(path, true) ? path : "";
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : "";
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
        xdg && xdg[0] == '/' && IsPrivateDirectory(xdg, false))
        return xdg;
    // Under the user's own home, where no other user can make it first.
    std::string dir =
        PrivateSubdirectory(PrivateSubdirectory(HomeDirectory(), ".cache"), "orlemarch2");
    if (dir.empty())
        std::fprintf(stderr, "Orlemarch II: no private directory for the one-copy guard "
                             "(XDG_RUNTIME_DIR and ~/.cache/orlemarch2 are missing or open to "
                             "other users); another copy of the game cannot be seen.\n");
    return dir;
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
