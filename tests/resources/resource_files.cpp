/*
 * Turns the manifest into a flat list of entries, decodes the PNG pictures it names through
 * libpng, and picks integers out of raw bytes for the MIDI and WAVE parsers. LoadNamed joins the
 * first two steps and reads the manifest afresh on each call, so no state is kept between calls.
 * Failures surface in different ways: a manifest that cannot be opened or an unknown picture
 * throws, LoadPicture returns false with a reason, and ReadFile gives an empty vector.
 */
#include "resource_files.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace restest {

std::string ResourcesDir() {
    return OM2_RESOURCES_DIR;
}

bool FileExists(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return f.good();
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
}

static void ReadInto(const std::string& file, std::vector<ManifestEntry>* out, int depth) {
    // A manifest that includes itself would recurse without end; the limit turns that into an
    // error at the ninth nested INCLUDE.
    if (depth > 8) throw std::runtime_error("manifest INCLUDE nested too deep: " + file);
    // An included path is taken from the resources folder, not from the folder of the manifest
    // that includes it.
    std::ifstream f(ResourcesDir() + "/" + file);
    if (!f) throw std::runtime_error("cannot open manifest " + file);
    std::string line;
    while (std::getline(f, line)) {
        // A '#' starts a comment anywhere in the line, so no name or path may contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string type, a, b;
        if (!(words >> type)) continue;
        if (type == "INCLUDE") {
            words >> a;
            ReadInto(a, out, depth + 1);
            continue;
        }
        // Words are split at white space, so paths cannot hold spaces; a missing word leaves its
        // field empty.
        words >> a >> b;
        out->push_back({type, a, b});
    }
}

std::vector<ManifestEntry> ReadManifest(const std::string& file) {
    std::vector<ManifestEntry> out;
    ReadInto(file, &out, 0);
    return out;
}

bool LoadPicture(const std::string& path, Picture* out, std::string* why) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *why = image.message;
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which derives the buffer size from it: three
    // bytes a pixel, so 32 by 32 needs 3072.
    image.format = PNG_FORMAT_RGB;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgb.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 packs the rows without padding, as Picture::At expects.
    if (!png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr)) {
        *why = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

Picture LoadNamed(const std::string& name) {
    for (const auto& e : ReadManifest()) {
        if ((e.type == "BITMAP" || e.type == "ICON") && e.name == name) {
            Picture p;
            std::string why;
            if (!LoadPicture(ResourcesDir() + "/" + e.file, &p, &why))
                throw std::runtime_error(name + ": " + why);
            return p;
        }
    }
    throw std::runtime_error("no picture named " + name + " in the manifest");
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    // The top byte is widened before its shift, because a value of 0x80 or more shifted by 24
    // would not fit a signed int. The caller must make sure that four bytes exist at this offset.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}
uint16_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

} // namespace restest
