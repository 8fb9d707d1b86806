// Conventions shared by every record that travels in a file: the images are
// raw little-endian memory with 16-bit words, packed to two bytes so that a
// 32-bit field may sit on any even offset, and built only from fixed-width
// integers and char arrays. Text fields are read through bounded views (a
// file may leave no terminator) and written zero-filled.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "record images are stored in the machine's own byte order");

// Width of the type tag at the start of most records; a tag holds at most five
// characters and the rest of the field is zero.
constexpr std::size_t kTagWidth = 6;
constexpr std::size_t kTagChars = 5;

// The text of a fixed-width field: up to the first zero byte, and never more
// than the field's width.
inline std::string_view FieldText(const char* field, std::size_t width) {
    std::size_t n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return std::string_view(field, n);
}

// Zero-fills the field, then copies at most maxChars characters of text into
// it. With maxChars below width the field always ends with a terminator.
inline void SetFieldText(char* field, std::size_t width, std::string_view text,
                         std::size_t maxChars) {
    std::memset(field, 0, width);
    std::size_t n = text.size() < maxChars ? text.size() : maxChars;
    if (n > width) n = width;
    std::memcpy(field, text.data(), n);
}

// Copies a text into a field of width bytes, keeping room for the terminator.
inline void CopyBoundedText(char* field, std::size_t width, std::string_view text) {
    SetFieldText(field, width, text, width - 1);
}

// Writes a type tag: the six bytes are zeroed and at most five characters copied.
inline void SetTag(char* tag, std::string_view text) {
    SetFieldText(tag, kTagWidth, text, kTagChars);
}

// A tag compares equal when its text, read up to the first zero byte or the
// sixth byte, is exactly the expected text (case counts).
inline bool TagIs(const char* tag, std::string_view expected) {
    return FieldText(tag, kTagWidth) == expected;
}

// Map locations: two signed 16-bit pixel words that travel as one 32-bit value,
// x in the low half and y in the high half.
inline constexpr std::uint32_t PackLocation(std::int16_t x, std::int16_t y) {
    return std::uint32_t(std::uint16_t(x)) | (std::uint32_t(std::uint16_t(y)) << 16);
}
inline constexpr std::int16_t LocationX(std::uint32_t p) {
    return std::int16_t(p & 0xFFFF);
}
inline constexpr std::int16_t LocationY(std::uint32_t p) {
    return std::int16_t(p >> 16);
}

// Sound numbers that a record may carry: sound n plays wave n + 1.
constexpr int kSoundCount = 93;
