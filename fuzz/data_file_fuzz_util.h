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
#include <unistd.h>

namespace fuzzfiles {

inline void Quiet(w32::HWND, const char*, const char*) {}

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("om2_fuzz_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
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
