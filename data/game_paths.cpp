/*
 * Builds file paths from one stored game directory, which defaults to the current directory when
 * first asked for while still empty.
 */
#include "data/game_paths.h"

#include <filesystem>
#include <system_error>

namespace {

// The local static is constructed on the first call, so start-up code elsewhere can use it.
std::string& Directory() {
    static std::string dir;
    return dir;
}

} // namespace

void InitGamePaths() {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    SetGameDirectory(ec ? std::string(".") : here.string());
}

void SetGameDirectory(const std::string& directory) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(directory, ec);
    if (ec) p = directory;
    std::string s = p.lexically_normal().string();
    // "/games/x/" becomes "/games/x", but a lone "/" stays.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    Directory() = s;
}

const std::string& GameDirectory() {
    if (Directory().empty()) InitGamePaths();
    return Directory();
}

std::string GamePath(const char* name) {
    return (std::filesystem::path(GameDirectory()) / (name ? name : "")).string();
}
