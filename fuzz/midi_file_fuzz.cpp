// The song loader on any bytes; an accepted song is then walked event by event
// the way the player walks it, which must stay inside every track.
#include "music/midi_event.h"
#include "music/midi_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MIDISONG song;
    if (!CheckMidiBytes(std::span<const std::uint8_t>(data, size), &song)) {
        for (int j = 0; j < song.nTracks; ++j) {
            MIDITRACK& track = song.pTracks[j];
            track.pCursor = track.pData;
            std::uint8_t status = MIDI_NO_STATUS;
            MIDIEVENT event;
            while (track.ReadVarLen() >= 0 &&
                   ReadMidiEvent(track.pCursor, track.End(), status, event) ==
                       MidiFrameError::None &&
                   !event.IsEndOfTrack()) {
            }
        }
    }
    FreeMidiTracks(&song);
    return 0;
}
