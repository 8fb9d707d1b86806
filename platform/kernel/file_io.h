// Descriptor-level helpers shared by the three file interfaces.
#pragma once

#include "w32/base.h"

#include <cstddef>
#include <string>

namespace w32::plat {

// Opens a Linux path with open(2) flags, close-on-exec. Only a regular file
// is opened, and never with a wait: a FIFO, a device or a directory fails at
// once (-1, errno EINVAL or EISDIR), so a file that never ends cannot hang
// the game. -1 on failure.
int OpenRegular(const std::string& path, int flags, int mode = 0644);
// The same for a game path (translated by ResolvePath).
int OpenResolved(const char* gamePath, int flags, int mode = 0644);
// Reads until `bytes` are in or the file ends: a short count at the end of
// the file is success. -1 on an error before anything was read.
long ReadFully(int fd, void* buffer, std::size_t bytes);
long WriteFully(int fd, const void* buffer, std::size_t bytes);
// The error code (GetLastError, OFSTRUCT::nErrCode) for an errno value.
DWORD FileErrorOf(int err);

} // namespace w32::plat
