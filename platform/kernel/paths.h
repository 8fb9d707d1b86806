// Translation of the game's file names to Linux paths.
#pragma once

#include <string>
#include <string_view>

namespace w32::plat {

// The Linux path for a name as the game writes it: every '\\' becomes '/', and
// each component that does not exist as written is matched case-insensitively
// (ASCII) among the entries of its directory; of several matches the first in
// byte order wins. A component with no match stays as written, so a new file
// gets the game's spelling.
std::string ResolvePath(std::string_view gamePath);

// The absolute form of a resolved path (the current directory joined in front
// of a relative one, "." and ".." folded), without touching the file.
std::string AbsolutePath(const std::string& path);

} // namespace w32::plat
