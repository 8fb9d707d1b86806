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
// path to a directory of this user, else /tmp/om2-UID (made 0700, and only
// used when it is a real directory of this user). Empty when neither will do.
std::string InstanceDirectory();

// The first copy's side: answers the requests other copies sent to the
// windows this process stored with SetSharedMainWindow. Called by the
// message loop before it waits.
void ServeInstanceRequests();

// The other copies' side: whether `hwnd` stands for the first copy's window,
// and the request that ShowWindow, SetForegroundWindow and EnableWindow send
// for it. Requests are sent without waiting; FALSE when it could not be sent.
enum class InstanceRequest : std::uint32_t { Show = 1, Foreground = 2, Enable = 3 };
bool IsFirstCopyWindow(HWND hwnd);
BOOL SendInstanceRequest(HWND hwnd, InstanceRequest request, int argument);

} // namespace w32::plat
