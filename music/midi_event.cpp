#include "music/midi_event.h"

#include "music/midi_track.h"


using w32::BYTE;

namespace {

// Reads a length and checks that its data fits in what is left of the track.
MIDIFRAMEERROR ReadEventData(const BYTE*& cursor, const BYTE* end, MIDIEVENT& event,
                             MIDIFRAMEERROR lengthError, MIDIFRAMEERROR dataError) {
    int length = ReadVarLen(cursor, end);
    if (length == -1) return lengthError;
    if (length > end - cursor) return dataError;
    event.pData = cursor;
    event.nDataLength = length;
    cursor += length;
    return MIDIFRAMEERROR::None;
}

MIDIFRAMEERROR ReadMeta(const BYTE*& cursor, const BYTE* end, MIDIEVENT& event) {
    event.kind = MIDIEVENTKIND::Meta;
    int type = ReadByte(cursor, end);
    if (type == -1) return MIDIFRAMEERROR::MetaType;
    event.bMetaType = BYTE(type);
    if (type == 0x2F) return MIDIFRAMEERROR::None;
    return ReadEventData(cursor, end, event, MIDIFRAMEERROR::MetaLength, MIDIFRAMEERROR::MetaData);
}

bool HasSecondData(BYTE status) {
    BYTE kind = status & 0xF0;
    return kind != 0xC0 && kind != 0xD0;
}

MIDIFRAMEERROR ReadChannel(int first, const BYTE*& cursor, const BYTE* end, BYTE& runningStatus,
                           MIDIEVENT& event) {
    event.kind = MIDIEVENTKIND::Channel;
    int data1 = first;
    if (first >= 0x80) {
        runningStatus = BYTE(first);
        data1 = ReadByte(cursor, end);
        if (data1 == -1 || data1 >= 0x80) return MIDIFRAMEERROR::FirstData;
    } else if (runningStatus == MIDI_NO_STATUS) {
        return MIDIFRAMEERROR::IncorrectFirstByte;
    }
    event.bStatus = runningStatus;
    event.bData1 = BYTE(data1);
    if (HasSecondData(runningStatus)) {
        int data2 = ReadByte(cursor, end);
        if (data2 == -1 || data2 >= 0x80) return MIDIFRAMEERROR::SecondData;
        event.bData2 = BYTE(data2);
    }
    return MIDIFRAMEERROR::None;
}

} // namespace

MIDIFRAMEERROR ReadMidiEvent(const BYTE*& cursor, const BYTE* end, BYTE& runningStatus,
                             MIDIEVENT& event) {
    event = MIDIEVENT{};
    int b = ReadByte(cursor, end);
    if (b == -1) return MIDIFRAMEERROR::FirstByte;
    if (b == 0xFF) return ReadMeta(cursor, end, event);
    if (b == 0xF0 || b == 0xF7) {
        event.kind = MIDIEVENTKIND::SysEx;
        return ReadEventData(cursor, end, event, MIDIFRAMEERROR::SysExLength,
                             MIDIFRAMEERROR::SysExData);
    }
    if (b >= 0xF1) return MIDIFRAMEERROR::IncorrectFirstByte;
    return ReadChannel(b, cursor, end, runningStatus, event);
}

