// A name under the temporary directory that belongs to this test process:
// ctest runs the tests of one program side by side, and several builds may
// run them at once, so a fixed name would be one test's file emptied or
// replaced under another.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

inline std::filesystem::path OwnTempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}
