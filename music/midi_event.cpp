/*
 * Turns the bytes at a cursor into one MIDIEVENT, choosing the channel, meta or SysEx path by the
 * first byte. Running status is kept by the caller between calls, and event data is pointed to,
 * not copied, so the track buffer must outlive the event.
 */
#include "music/midi_event.h"

#include "music/midi_track.h"

using w32::BYTE;

namespace {

// Reads a length and checks that its data fits in what is left of the track.
MidiFrameError ReadEventData(const BYTE*& cursor, const BYTE* end, MIDIEVENT& event,
                             MidiFrameError lengthError, MidiFrameError dataError) {
    int length = ReadVarLen(cursor, end);
    if (length == -1) return lengthError;
    // Compares with the bytes left instead of adding to the cursor, so a huge length cannot form a
    // pointer past the track. A length equal to the rest is accepted.
    if (length > end - cursor) return dataError;
    event.pData = cursor;
    event.nDataLength = length;
    cursor += length;
    return MidiFrameError::None;
}

MidiFrameError ReadMeta(const BYTE*& cursor, const BYTE* end, MIDIEVENT& event) {
    event.kind = MIDIEVENTKIND::Meta;
    int type = ReadByte(cursor, end);
    if (type == -1) return MidiFrameError::MetaType;
    event.bMetaType = BYTE(type);
    if (type == 0x2F) return MidiFrameError::None;
    return ReadEventData(cursor, end, event, MidiFrameError::MetaLength, MidiFrameError::MetaData);
}

// Program change (0xCn) and channel pressure (0xDn) carry one data byte: 0xC3 & 0xF0 gives 0xC0,
// so no second byte is read.
bool HasSecondData(BYTE status) {
    BYTE kind = status & 0xF0;
    return kind != 0xC0 && kind != 0xD0;
}

MidiFrameError ReadChannel(int first, const BYTE*& cursor, const BYTE* end, BYTE& runningStatus,
                           MIDIEVENT& event) {
    event.kind = MIDIEVENTKIND::Channel;
    int data1 = first;
    // A status byte is remembered for later events. After 90 3C 40, the bytes 3E 40 start below
    // 0x80, so 3E becomes the first data byte and the status is again 0x90.
    if (first >= 0x80) {
        runningStatus = BYTE(first);
        data1 = ReadByte(cursor, end);
        if (data1 == -1 || data1 >= 0x80) return MidiFrameError::FirstData;
    } else if (runningStatus == MIDI_NO_STATUS) {
        return MidiFrameError::IncorrectFirstByte;
    }
    event.bStatus = runningStatus;
    event.bData1 = BYTE(data1);
    if (HasSecondData(runningStatus)) {
        int data2 = ReadByte(cursor, end);
        if (data2 == -1 || data2 >= 0x80) return MidiFrameError::SecondData;
        event.bData2 = BYTE(data2);
    }
    return MidiFrameError::None;
}

} // namespace

MidiFrameError ReadMidiEvent(const BYTE*& cursor, const BYTE* end, BYTE& runningStatus,
                             MIDIEVENT& event) {
    event = MIDIEVENT{};
    int b = ReadByte(cursor, end);
    if (b == -1) return MidiFrameError::FirstByte;
    if (b == 0xFF) return ReadMeta(cursor, end, event);
    if (b == 0xF0 || b == 0xF7) {
        event.kind = MIDIEVENTKIND::SysEx;
        return ReadEventData(cursor, end, event, MidiFrameError::SysExLength,
                             MidiFrameError::SysExData);
    }
    // 0xF0, 0xF7 and 0xFF were handled above, so this rejects just 0xF1-0xF6 and 0xF8-0xFE, and
    // ReadChannel sees no status above 0xEF.
    if (b >= 0xF1) return MidiFrameError::IncorrectFirstByte;
    return ReadChannel(b, cursor, end, runningStatus, event);
}
