// BINFILE: a binary file on the runtime's low-level descriptor calls, opened
// for reading the start-up tables. It never shows a message; its callers
// decide what a failure means.
#pragma once

class BINFILE {
  public:
    // Open modes; any other value opens nothing.
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_READ = 1;
    static constexpr int MODE_WRITE = 2; // creates or truncates the file

    // Read results.
    static constexpr int READ_OK = 0; // also for a short read and at the end of the file
    static constexpr int READ_WRONG_MODE = 2;
    static constexpr int READ_FAILED = 3; // not open, or the read failed

    BINFILE(const char* path, int mode);
    ~BINFILE();
    BINFILE(const BINFILE&) = delete;
    BINFILE& operator=(const BINFILE&) = delete;

    // Reads up to n bytes into buffer. A file shorter than n fills what it has
    // and still answers READ_OK; `got` (when given) receives the bytes read.
    int Read(void* buffer, unsigned int n, unsigned int* got = nullptr);
    int GetMode() const { return mode; }

  private:
    int mode = MODE_NONE;
    int fd = -1;
};
