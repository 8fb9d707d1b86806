/*
 * Opens the file in the constructor and records the outcome in mode, which Read and the destructor
 * test before they touch fd.
 */
#include "data/binfile.h"

#include "w32/kernel.h"

using namespace w32;

BINFILE::BINFILE(const char* path, int openMode) {
    if (openMode == MODE_READ)
        fd = _open(path, _O_BINARY | _O_RDONLY);
    else if (openMode == MODE_WRITE)
        fd = _open(path, _O_BINARY | _O_CREAT | _O_WRONLY | _O_TRUNC, _S_IREAD | _S_IWRITE);
    // An unknown openMode leaves fd at -1, so it ends as MODE_NONE just like a failed open.
    mode = fd >= 0 ? openMode : MODE_NONE;
}

BINFILE::~BINFILE() {
    if (mode != MODE_NONE) _close(fd);
}

int BINFILE::Read(void* buffer, unsigned int n, unsigned int* got) {
    if (got) *got = 0;
    if (mode == MODE_NONE) return READ_FAILED;
    if (mode == MODE_WRITE) return READ_WRONG_MODE;
    const int read = _read(fd, buffer, n);
    if (read < 0) return READ_FAILED;
    if (got) *got = unsigned(read);
    return READ_OK;
}
