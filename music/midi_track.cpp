/*
 * Reads numbers from a track's raw bytes: bounded reads that move a cursor and return -1 at the
 * end, and big-endian values.
 */
#include "music/midi_track.h"

using w32::BYTE;

int ReadByte(const BYTE*& cursor, const BYTE* end) {
    if (cursor >= end) return -1;
    return *cursor++;
}

int ReadVarLen(const BYTE*& cursor, const BYTE* end) {
    int value = 0;
    int b;
    do {
        b = ReadByte(cursor, end);
        if (b == -1 || value > 0x7FFFFF) return -1;
        // Seven bits per byte, high group first: 81 48 gives 1 * 128 + 72 = 200.
        value = (value << 7) | (b & 0x7F);
    } while (b >= 0x80);
    return value;
}

w32::WORD SwapWord(const BYTE* p) {
    return w32::WORD((p[0] << 8) | p[1]);
}

w32::DWORD SwapLong(const BYTE* p) {
    return (w32::DWORD(p[0]) << 24) | (w32::DWORD(p[1]) << 16) | (w32::DWORD(p[2]) << 8) | p[3];
}
