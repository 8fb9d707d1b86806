// The single-instance block: the first copy's main window in the lock file of
// its named mutex, and the datagram socket on which the first copy takes the
// other copies' requests to restore, raise and enable that window.
#include "backend/backend.h"
#include "kernel/named_mutex.h"
#include "w32/kernel.h"
#include "w32/user.h"

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <unordered_map>

namespace w32::plat {
namespace {

constexpr char kBlockMagic[4] = {'O', 'M', '2', 'W'};
constexpr std::uint32_t kRequestMagic = 0x4f4d3252; // "OM2R"

// What the lock file holds from offset 0: 4 + 4 + 8 = 16 bytes without padding, written and read
// whole.
struct Block {
    char magic[4];
    std::uint32_t pid;
    std::uint64_t window;
};

// One datagram is one request, also 16 bytes. `window` is the handle value in the receiving
// process, not the sender's proxy.
struct Request {
    std::uint32_t magic;
    std::uint32_t kind;
    std::uint64_t window;
};

// Another copy's window as this process knows it.
struct FirstCopyWindow {
    std::string socketPath;
    std::uint64_t window;
};

// Nothing locks these maps, so the functions that use them belong on one thread.
struct State {
    std::unordered_map<HANDLE, HWND> served; // this copy's mutexes and the window each stored
    std::unordered_map<std::uintptr_t, FirstCopyWindow> proxies;
    // Steps of 2 keep each proxy odd: 0x7f000001, then 0x7f000003.
    std::uintptr_t nextProxy = 0x7f000001; // odd: never a window of this process
};

State& S() {
    static State* s = new State(); // outlives global destructors
    return *s;
}

// False when the path and its terminating zero do not fit `sun_path`; a cut path would name
// another socket.
bool FillAddress(const std::string& path, sockaddr_un& addr) {
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int Listen(const std::string& path) {
    sockaddr_un addr;
    if (!FillAddress(path, addr)) return -1;
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // bind fails on a path that already exists, so the old name has to go first.
    unlink(path.c_str()); // left by a copy that died; we hold the lock now
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A kind outside the enum matches no case and does nothing.
void Carry(HWND window, const Request& r) {
    switch (InstanceRequest(r.kind)) {
    case InstanceRequest::Restore:
        ShowWindow(window, SW_RESTORE);
        break;
    case InstanceRequest::Foreground:
        SetForegroundWindow(window);
        CurrentBackend().Raise();
        break;
    case InstanceRequest::Enable:
        EnableWindow(window, TRUE);
        break;
    }
}

} // namespace

// The budget is shared by all served mutexes, not given to each one anew.
int ServeInstanceRequests() {
    int served = 0;
    for (auto& [mutex, window] : S().served) {
        auto* m = FindKernelObjectAs<NamedMutex>(mutex);
        // A closed mutex stays in `served`, but its handle finds nothing any more, so the entry is
        // passed over.
        if (!m || m->ListenFd() < 0) continue;
        Request r;
        // The count is tested before recv, so a datagram beyond the budget stays queued for the
        // next pass. The socket does not block: an empty queue gives -1 and ends the loop.
        while (served < kRequestsPerPass &&
               recv(m->ListenFd(), &r, sizeof r, 0) == ssize_t(sizeof r)) {
            // Counted before the check below, so requests that are dropped use up the budget as
            // well.
            ++served;
            // Only the window stored last for this mutex is acted on; a request naming an earlier
            // one is dropped.
            if (r.magic == kRequestMagic && r.window == reinterpret_cast<std::uintptr_t>(window))
                Carry(window, r);
        }
    }
    return served;
}

bool IsFirstCopyWindow(HWND hwnd) {
    return S().proxies.count(reinterpret_cast<std::uintptr_t>(hwnd)) != 0;
}

// Looks up the socket and the real window behind the proxy and sends one datagram. TRUE means it
// was queued at the first copy, not that it was carried out.
BOOL SendInstanceRequest(HWND hwnd, InstanceRequest request) {
    auto it = S().proxies.find(reinterpret_cast<std::uintptr_t>(hwnd));
    sockaddr_un addr;
    if (it == S().proxies.end() || !FillAddress(it->second.socketPath, addr)) return FALSE;
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return FALSE;
    Request r{kRequestMagic, std::uint32_t(request), it->second.window};
    ssize_t sent =
        sendto(fd, &r, sizeof r, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    close(fd);
    return sent == ssize_t(sizeof r) ? TRUE : FALSE;
}

} // namespace w32::plat

namespace w32 {
using namespace plat;

BOOL SetSharedMainWindow(HANDLE mutex, HWND window) {
    auto* m = FindKernelObjectAs<NamedMutex>(mutex);
    // A mutex without a name has descriptor -1 and no file to store a window in, so it is refused
    // here.
    if (!m || m->Fd() < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!m->IsCreator()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The socket comes before the block: a copy that can read the window can then already send to
    // it. A later call keeps the socket that is open.
    if (m->ListenFd() < 0) m->SetListenFd(Listen(m->SocketPath()));
    Block b{};
    std::memcpy(b.magic, kBlockMagic, sizeof b.magic);
    b.pid = std::uint32_t(getpid());
    b.window = reinterpret_cast<std::uintptr_t>(window);
    if (pwrite(m->Fd(), &b, sizeof b, 0) != ssize_t(sizeof b)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    S().served[mutex] = window;
    return TRUE;
}

HWND GetSharedMainWindow(HANDLE mutex) {
    auto* m = FindKernelObjectAs<NamedMutex>(mutex);
    if (!m || m->Fd() < 0) return nullptr;
    // The creator gets back its own real window; only a later copy needs a proxy.
    if (m->IsCreator()) return S().served.count(mutex) ? S().served[mutex] : nullptr;
    Block b{};
    // CreateMutexA empties the file for the creator, so until a window is stored the read comes up
    // short and the answer is null.
    if (pread(m->Fd(), &b, sizeof b, 0) != ssize_t(sizeof b)) return nullptr;
    if (std::memcmp(b.magic, kBlockMagic, sizeof b.magic) != 0 || b.window == 0) return nullptr;
    auto& s = S();
    // Each successful call makes a new proxy, so two handles for the same window can differ; both
    // lead to it.
    std::uintptr_t proxy = s.nextProxy;
    s.nextProxy += 2;
    s.proxies[proxy] = FirstCopyWindow{m->SocketPath(), b.window};
    return reinterpret_cast<HWND>(proxy);
}

} // namespace w32
