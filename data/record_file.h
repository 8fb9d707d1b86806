// RECORDFILE: a file of records opened for reading with the 16-bit file
// calls, whose every read must be whole. A short read, a seek past the end or
// a length that does not fit is a failure, never stale data.
#pragma once

#include "w32/kernel.h"

#include <cstdint>

class RECORDFILE {
  public:
    explicit RECORDFILE(const char* path);
    ~RECORDFILE();
    RECORDFILE(const RECORDFILE&) = delete;
    RECORDFILE& operator=(const RECORDFILE&) = delete;

    bool IsOpen() const { return file != w32::HFILE_ERROR; }
    w32::HFILE Handle() const { return file; }
    // Reads exactly n bytes; false when the file ends first or the read fails.
    bool ReadExact(void* buffer, std::uint32_t n);
    bool ReadU32(std::uint32_t* value) { return ReadExact(value, sizeof *value); }
    // Moves n bytes forward; false when that passes the end of the file.
    bool Skip(std::uint32_t n);

  private:
    w32::HFILE file = w32::HFILE_ERROR;
    std::int64_t length = 0;
    std::int64_t position = 0;
};

// 1 when the file's first six bytes, read as a text that ends at the first
// zero byte or after the sixth byte, are exactly `tag` (case counts). The file
// is read from its start and left at its start.
int CheckFileMagic(w32::HFILE file, const char* tag);
