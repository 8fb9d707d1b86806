// Descriptor-level helpers shared by the three file interfaces.
#pragma once

#include <cstddef>
#include <string>

namespace w32::plat {

// Opens a game path (translated by ResolvePath) with open(2) flags; -1 on failure.
int OpenResolved(const char* gamePath, int flags, int mode = 0644);
// Reads until `bytes` are in or the file ends: a short count at the end of
// the file is success. -1 on an error before anything was read.
long ReadFully(int fd, void* buffer, std::size_t bytes);
long WriteFully(int fd, const void* buffer, std::size_t bytes);

} // namespace w32::plat
