// The current directory and splitting paths.
#include "w32/kernel.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace w32 {
namespace {

// Copies [begin, end), cut to size - 1 characters plus the zero. A null `out` skips that part;
// `size` must be at least 1, or size - 1 would wrap.
void CopyCut(char* out, std::size_t size, const char* begin, const char* end) {
    if (!out) return;
    std::size_t n = std::min<std::size_t>(std::size_t(end - begin), size - 1);
    std::memcpy(out, begin, n);
    out[n] = '\0';
}

} // namespace

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return 0;
    std::size_t len = std::strlen(cwd);
    // Nothing is written here; the result counts the terminating zero, unlike on success: "/tmp"
    // gives 5 here and 4 below.
    if (!buffer || len + 1 > size) return DWORD(len + 1);
    std::memcpy(buffer, cwd, len + 1);
    return DWORD(len);
}

void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    const char* p = path ? path : "";
    const char* end = p + std::strlen(p);
    const char* rest = p;
    if (end - p >= 2 && p[1] == ':' &&
        ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z')))
        rest = p + 2;
    CopyCut(drive, _MAX_DRIVE, p, rest);

    const char* name = rest;
    for (const char* c = rest; c < end; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    CopyCut(dir, _MAX_DIR, rest, name);

    // Only the last dot of the file name counts: "C:\a\b.tar.gz" splits into "C:", "\a\", "b.tar"
    // and ".gz". Without a dot, the extension is empty.
    const char* dot = end;
    for (const char* c = name; c < end; ++c)
        if (*c == '.') dot = c;
    CopyCut(fname, _MAX_FNAME, name, dot);
    CopyCut(ext, _MAX_EXT, dot, end);
}

} // namespace w32
