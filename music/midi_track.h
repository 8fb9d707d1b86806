// One track of a loaded song and the byte readers shared by the loader's
// checker and the sequencer.
#pragma once

#include "w32/base.h"

#include <cstdint>

// Reads one byte at cursor and advances it; -1 when cursor has reached end.
int ReadByte(const w32::BYTE*& cursor, const w32::BYTE* end);

// Reads a variable-length quantity; -1 when the bytes run out or the value
// grows too large. The size test comes after each byte is read, so up to five
// bytes are taken and values up to 0x3FFFFFFF pass (83 FF FF FF 7F); leading
// 0x80 bytes add nothing.
int ReadVarLen(const w32::BYTE*& cursor, const w32::BYTE* end);

// Big-endian 16- and 32-bit values as stored in a MIDI file.
w32::WORD SwapWord(const w32::BYTE* p);
w32::DWORD SwapLong(const w32::BYTE* p);

constexpr int MIDI_NO_STATUS = 0;

struct MIDITRACK {
    int nLength = 0;            // bytes of track data
    w32::BYTE* pData = nullptr; // owned; zero-filled when allocated
    const w32::BYTE* pCursor = nullptr;
    w32::BYTE bRunningStatus = 0; // MIDI_NO_STATUS until a status byte is met
    int bDeltaPending = 0;
    int bEnded = 0;
    float fTicksToNext = 0.0f;
    int nTotalTicks = 0;

    const w32::BYTE* End() const { return pData + nLength; }
    // The sequencer's readers: they never leave the track's data; -1 at its end.
    int ReadByte() { return ::ReadByte(pCursor, End()); }
    int ReadVarLen() { return ::ReadVarLen(pCursor, End()); }
};
