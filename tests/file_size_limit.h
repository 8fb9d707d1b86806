// Lowers the process's file-size limit for the life of the object, so that
// every write past `bytes` of a file falls short as on a full disk (EFBIG,
// with SIGXFSZ ignored meanwhile).
#pragma once

#include <csignal>
#include <sys/resource.h>

class FILESIZELIMIT {
  public:
    explicit FILESIZELIMIT(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FILESIZELIMIT() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FILESIZELIMIT(const FILESIZELIMIT&) = delete;
    FILESIZELIMIT& operator=(const FILESIZELIMIT&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};
