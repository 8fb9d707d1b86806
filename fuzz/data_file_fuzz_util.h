// Shared by the data-file fuzz targets: a private folder for the file the
// fuzzer writes, the game buffers, and messages that go nowhere.
#pragma once

#include "data/file_messages.h"
#include "data/game_buffers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace fuzzfiles {

inline void Quiet(w32::HWND, const char*, const char*) {}

constexpr const char* kFolderPrefix = "om2_fuzz_";

// libFuzzer ends without running exit handlers, so each run clears away the
// folders of earlier runs whose process is gone.
inline void RemoveFoldersOfEndedRuns() {
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    for (const auto& entry : std::filesystem::directory_iterator(tmp, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + std::strlen(kFolderPrefix), nullptr, 10);
        if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        RemoveFoldersOfEndedRuns();
        const std::filesystem::path d =
            std::filesystem::temp_directory_path() / (kFolderPrefix + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        if (!AllocGameBuffers()) std::abort();
        SetFileMessageSink(Quiet);
        return d;
    }();
    return dir;
}

inline std::string WriteFile(const std::string& name, const void* data, std::size_t size) {
    const std::string path = (Folder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), std::streamsize(size));
    return path;
}

} // namespace fuzzfiles
