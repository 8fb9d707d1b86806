// The named mutex behind CreateMutexA, and the single-instance block that
// lives beside it (docs/platform.md, "One copy at a time").
//
// A named mutex is a lock file, NAME.lock, in the user's runtime directory.
// The copy that creates it holds an exclusive flock on it for as long as its
// handle is open; a later copy finds the lock taken and learns that the
// mutex already exists. The first copy keeps its main window in the file
// and listens on NAME.sock beside it for the other copies' requests.
#pragma once

#include "kernel/kernel_objects.h"
#include "w32/base.h"

#include <string>

namespace w32::plat {

class NamedMutex : public KernelObject {
  public:
    NamedMutex(int fd, bool creator, bool owned, std::string lockPath, std::string socketPath);
    ~NamedMutex() override;
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    int Fd() const { return fd_; }
    bool IsCreator() const { return creator_; }
    bool Owned() const { return owned_; }
    void Disown() { owned_ = false; }
    const std::string& SocketPath() const { return socketPath_; }
    // The first copy's request socket (-1 until its window is stored).
    int ListenFd() const { return listenFd_; }
    void SetListenFd(int fd) { listenFd_ = fd; }

  private:
    int fd_;
    bool creator_;
    bool owned_;
    std::string lockPath_;
    std::string socketPath_;
    int listenFd_ = -1;
};

// The directory of the lock files: $XDG_RUNTIME_DIR when it is an absolute
// path to a directory of this user that no one else may write to, else
// ~/.cache/orlemarch2 (made 0700; the home and ~/.cache must be this user's
// and closed to others' writes too), so no other user can take the lock or
// the socket first. Empty (with a line on stderr) when neither will do.
std::string InstanceDirectory();

// The first copy's side: answers the requests other copies sent to the
// windows this process stored with SetSharedMainWindow, at most
// kRequestsPerPass of them, so that a flood of requests cannot hold up the
// message loop that calls it before it waits. Returns the number served.
constexpr int kRequestsPerPass = 4;
int ServeInstanceRequests();

// The other copies' side: whether `hwnd` stands for the first copy's window,
// and the request that ShowWindow (SW_RESTORE, SW_SHOW, SW_SHOWNORMAL),
// SetForegroundWindow and EnableWindow (TRUE) send for it. These three are
// all a later copy may ask, and none carries an argument: nothing it sends
// can hide or disable the first copy's window. Requests are sent without
// waiting; FALSE when it could not be sent.
enum class InstanceRequest : std::uint32_t { Restore = 1, Foreground = 2, Enable = 3 };
bool IsFirstCopyWindow(HWND hwnd);
BOOL SendInstanceRequest(HWND hwnd, InstanceRequest request);

} // namespace w32::plat
