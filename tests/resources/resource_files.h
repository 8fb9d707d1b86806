// Reading the committed resources for their checks: the manifest, PNG
// pictures (decoded to RGB), and whole files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace restest {

struct ManifestEntry {
    std::string type;
    std::string name;
    std::string file; // relative to the resources folder
};

std::string ResourcesDir();
std::vector<ManifestEntry> ReadManifest(const std::string& file = "manifest.txt");
std::vector<uint8_t> ReadFile(const std::string& path);
bool FileExists(const std::string& path);

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb; // width * height * 3
    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
};

// Decodes a PNG file to 8-bit RGB; false (and a reason) when it cannot.
bool LoadPicture(const std::string& path, Picture* out, std::string* why);

// The picture of a BITMAP or ICON of the manifest, by name.
Picture LoadNamed(const std::string& name);

uint32_t Le32(const std::vector<uint8_t>& b, size_t at);
uint16_t Le16(const std::vector<uint8_t>& b, size_t at);
uint32_t Be32(const std::vector<uint8_t>& b, size_t at);
uint16_t Be16(const std::vector<uint8_t>& b, size_t at);

} // namespace restest
