// Builds MIDI files byte by byte for the music tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

// The two arguments must be different vectors, as a vector cannot insert a range of itself.
inline void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Highest byte first, as MIDI files want: 480 becomes 00 00 01 E0.
inline Bytes Be32(std::uint32_t v) {
    return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

// The length is written as given while six bytes of fields follow regardless, so a test can
// declare 7 and add the extra byte itself. Each field keeps its low 16 bits.
inline Bytes Header(int format, int tracks, int division, std::uint32_t length = 6) {
    Bytes out{'M', 'T', 'h', 'd'};
    Append(out, Be32(length));
    for (int v : {format, tracks, division}) {
        out.push_back(std::uint8_t(v >> 8));
        out.push_back(std::uint8_t(v));
    }
    return out;
}

inline Bytes Track(const Bytes& data) {
    Bytes out{'M', 'T', 'r', 'k'};
    Append(out, Be32(std::uint32_t(data.size())));
    Append(out, data);
    return out;
}

// A format 0 file (or format 1 with several tracks) of the given division.
inline Bytes Song(int division, std::initializer_list<Bytes> tracks, int format = -1) {
    // An explicit format is written unchecked, which allows contradictions such as format 0 with
    // two tracks.
    if (format < 0) format = tracks.size() == 1 ? 0 : 1;
    Bytes out = Header(format, int(tracks.size()), division);
    for (const Bytes& t : tracks)
        Append(out, Track(t));
    return out;
}

inline Bytes RiffWrapped(const Bytes& inner) {
    Bytes out{'R', 'I', 'F', 'F'};
    // The extra 12 bytes are RMID, data and the inner length: a 26-byte song gives 38 here and 26
    // below.
    Append(out, Be32(std::uint32_t(inner.size() + 12)));
    Append(out, Bytes{'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'});
    Append(out, Be32(std::uint32_t(inner.size())));
    Append(out, inner);
    return out;
}

inline Bytes Repeat(const Bytes& piece, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i)
        Append(out, piece);
    return out;
}

} // namespace test
