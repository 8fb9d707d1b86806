/*
 * Loads a song file in two stages: the whole file is read into memory, then CheckMidiBytes parses
 * those bytes into the song. Each failure comes back as a text, null meaning success.
 */
#include "music/midi_file.h"

#include "w32/kernel.h"

#include <vector>

using namespace w32;

namespace {

constexpr const char* kCannotOpen = "File cannot be loaded for reading.";
constexpr const char* kFileHeader = "Error encountered when reading the MIDI file header.";
constexpr const char* kAllocation = "Error encountered when allocating memory for this file.";
// Songs are a few kilobytes; anything this large is not one of ours.
constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;
constexpr DWORD kChunk = 64 * 1024;

// The whole file, read in pieces; null text on success.
const char* ReadWholeFile(HANDLE file, std::vector<BYTE>& bytes) {
    // A piece shorter than 64 KB marks the end of the file, so a 130 KB file takes three reads:
    // 64, 64 and 2 KB.
    for (;;) {
        if (bytes.size() > kMaxFileBytes) return kAllocation;
        std::size_t at = bytes.size();
        bytes.resize(at + kChunk);
        DWORD read = 0;
        if (!ReadFile(file, bytes.data() + at, kChunk, &read, nullptr)) return kFileHeader;
        bytes.resize(at + read);
        if (read < kChunk) return nullptr;
    }
}

} // namespace

const char* LoadMidiFile(const char* path, MIDISONG* song) {
    if (!path) return kCannotOpen;
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return kCannotOpen;
    std::vector<BYTE> bytes;
    const char* text = ReadWholeFile(file, bytes);
    // The bytes are in memory now, so the handle is closed before either outcome is returned.
    CloseHandle(file);
    return text ? text : CheckMidiBytes(bytes, song);
}
