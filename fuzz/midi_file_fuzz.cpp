// The song loader on any bytes; an accepted song is then walked event by event
// the way the player walks it, which must stay inside every track.
#include "music/midi_event.h"
#include "music/midi_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    om2::MIDISONG song;
    if (!om2::CheckMidiBytes(std::span<const std::uint8_t>(data, size), &song)) {
        for (int j = 0; j < song.nTracks; ++j) {
            om2::MIDITRACK& track = song.pTracks[j];
            track.pCursor = track.pData;
            std::uint8_t status = om2::MIDI_NO_STATUS;
            om2::MIDIEVENT event;
            while (track.ReadVarLen() >= 0 &&
                   om2::ReadMidiEvent(track.pCursor, track.End(), status, event) == om2::MIDIFRAMEERROR::None &&
                   !event.IsEndOfTrack()) {
            }
        }
    }
    om2::FreeMidiTracks(&song);
    return 0;
}
