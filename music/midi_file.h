// The song loader: reads a Standard MIDI File (format 0 or 1, ticks per
// quarter note, bare or in a RIFF wrapper) into one buffer per track and
// checks every track once, so the sequencer can walk them without checking.
#pragma once

#include "music/midi_track.h"
#include "w32/base.h"

#include <cstddef>
#include <span>

constexpr int MIDI_CHANNELS = 16;
constexpr int MIDI_DEFAULT_TEMPO = 500000; // microseconds per quarter note: 120 beats a minute

struct MIDICHANNEL {
    int bNoteOnSeen = 0;
    int nFirstProgram = -1;
};

// The song record the loader fills; the first part of the player.
struct MIDISONG {
    w32::SHORT nFormat = 0;
    w32::SHORT nTracks = 0;
    w32::SHORT nDivision = 0;
    int nTempo = 0;
    MIDITRACK* pTracks = nullptr; // nTracks entries, owned
    int nSongLength = 0;          // the longest track's total ticks
    MIDICHANNEL aChannels[MIDI_CHANNELS];
};

// Loads the file at path into song, which must hold no tracks. Returns null on
// success, else a text saying what is wrong; then nothing stays allocated. A
// returned text stays valid until the next failing load.
const char* LoadMidiFile(const char* path, MIDISONG* song);

// The same on a file's bytes already in memory.
const char* CheckMidiBytes(std::span<const w32::BYTE> file, MIDISONG* song);

// Checks one track's data end to end and fills its total ticks. Returns null
// when the track is sound, else a text valid until the next failing check.
const char* CheckMidiTrack(MIDISONG* song, MIDITRACK* track, int index);

// Frees every track's data and the track array; the song then has no tracks.
void FreeMidiTracks(MIDISONG* song);
