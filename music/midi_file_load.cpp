#include "music/midi_file.h"

#include <cstdio>
#include <vector>

namespace om2 {

namespace {

constexpr const char* kCannotOpen = "File cannot be loaded for reading.";
constexpr const char* kFileHeader = "Error encountered when reading the MIDI file header.";
constexpr const char* kAllocation = "Error encountered when allocating memory for this file.";
// Songs are a few kilobytes; anything this large is not one of ours.
constexpr long kMaxFileBytes = 64L << 20;

} // namespace

const char* LoadMidiFile(const char* path, MIDISONG* song) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return kCannotOpen;
    std::vector<w32::BYTE> bytes;
    const char* text = nullptr;
    if (std::fseek(file, 0, SEEK_END) != 0) text = kFileHeader;
    long size = text ? -1 : std::ftell(file);
    if (!text && (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)) text = kFileHeader;
    if (!text && size > kMaxFileBytes) text = kAllocation;
    if (!text) {
        bytes.resize(std::size_t(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
    std::fclose(file);
    return text ? text : CheckMidiBytes(bytes, song);
}

} // namespace om2
