/*
 * Keeps a read-only file handle together with the file's length and the current position, so that
 * a read or skip is measured against the bytes left before the file is touched.
 */
#include "data/record_file.h"

#include "data/record_image.h"

using namespace w32;

RECORDFILE::RECORDFILE(const char* path) {
    file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
    if (file == HFILE_ERROR) return;
    const LONG end = _llseek(file, 0, FILE_END);
    if (end == LONG(HFILE_ERROR) || _llseek(file, 0, FILE_BEGIN) != 0) {
        _lclose(file);
        file = HFILE_ERROR;
        return;
    }
    length = end;
}

RECORDFILE::~RECORDFILE() {
    if (IsOpen()) _lclose(file);
}

bool RECORDFILE::ReadExact(void* buffer, std::uint32_t n) {
    // With length 100 and position 96, n = 4 passes and n = 5 fails; widening n to 64 bits keeps a
    // large value from turning negative.
    if (!IsOpen() || std::int64_t(n) > length - position) return false;
    if (n == 0) return true;
    const UINT got = _lread(file, buffer, n);
    if (got != n) return false;
    position += n;
    return true;
}

bool RECORDFILE::Skip(std::uint32_t n) {
    if (!IsOpen() || std::int64_t(n) > length - position) return false;
    const std::int64_t to = position + n;
    if (to > 0x7FFFFFFF || _llseek(file, LONG(to), FILE_BEGIN) != LONG(to)) return false;
    position = to;
    return true;
}

int CheckFileMagic(HFILE file, const char* tag) {
    if (_llseek(file, 0, FILE_BEGIN) != 0) return 0;
    char bytes[kTagWidth] = {};
    const UINT got = _lread(file, bytes, kTagWidth);
    // Rewinds before the result is judged, so a short read leaves the file at its start too.
    _llseek(file, 0, FILE_BEGIN);
    if (got != kTagWidth) return 0;
    return TagIs(bytes, tag ? tag : "") ? 1 : 0;
}
