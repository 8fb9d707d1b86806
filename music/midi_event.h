// The one routine that frames a track event, used both by the loader's
// checker and by the sequencer, so that what is accepted is what is played.
#pragma once

#include "w32/base.h"

enum class MIDIEVENTKIND { Channel, Meta, SysEx };

// What went wrong while framing an event; each has its own checker text.
enum class MidiFrameError {
    None,
    FirstByte,          // no byte where an event starts
    IncorrectFirstByte, // 0xF1-0xFE (not 0xF7), or a data byte with no running status
    MetaType,           // no type byte after 0xFF
    MetaLength,         // the meta length runs out or is too large
    MetaData,           // the meta data is longer than the track
    SysExLength,
    SysExData,
    FirstData,
    SecondData,
};

struct MIDIEVENT {
    MIDIEVENTKIND kind = MIDIEVENTKIND::Channel;
    w32::BYTE bStatus = 0; // channel: the status after running status is applied
    w32::BYTE bData1 = 0;
    w32::BYTE bData2 = 0;             // 0 for 0xCn and 0xDn
    w32::BYTE bMetaType = 0;          // meta only
    const w32::BYTE* pData = nullptr; // meta and SysEx: the event's data
    int nDataLength = 0;

    bool IsEndOfTrack() const { return kind == MIDIEVENTKIND::Meta && bMetaType == 0x2F; }
    w32::DWORD Packed() const {
        return bStatus | (w32::DWORD(bData1) << 8) | (w32::DWORD(bData2) << 16);
    }
};

// Frames the event at cursor (after its delta time). runningStatus is read and
// updated. Meta lengths are variable-length quantities for every type, as in
// the standard file format; the end-of-track event (FF 2F) stops right after
// its type byte. The length of meta and SysEx data is checked against the
// bytes left before anything is skipped: on MetaData or SysExData the cursor
// stays just after the length. On any other error the cursor stays after the
// last byte read (the failing one included), so the bytes consumed give the
// offset the checker reports.
MidiFrameError ReadMidiEvent(const w32::BYTE*& cursor, const w32::BYTE* end,
                             w32::BYTE& runningStatus, MIDIEVENT& event);
