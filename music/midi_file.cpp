/*
 * Reads a standard MIDI file from memory into a MIDISONG and checks every event on the way. The
 * header gives the format, track count and time division; each track is then copied into its own
 * buffer and walked by CheckMidiTrack, which also notes channel use and length. Functions return
 * null for success or a message text, and the first message ends the read. CheckMidiBytes then
 * frees whatever was allocated.
 */
#include "music/midi_file.h"

#include "music/midi_event.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

using w32::BYTE;

namespace {

constexpr const char* kFileHeader = "Error encountered when reading the MIDI file header.";
constexpr const char* kHeaderChunk = "Error encountered when reading the MIDI header chunk.";
constexpr const char* kSmpte =
    "The SMPTE time codes used in this file are not supported by this program.";
constexpr const char* kInconsistent = "Error due to inconsistent information in MIDI header chunk.";
constexpr const char* kFormat = "The format of this MIDI file is not supported by this program.";
constexpr const char* kAllocation = "Error encountered when allocating memory for this file.";
constexpr const char* kTrackChunk = "Error encountered when reading track chunk.";

// A 4-byte tag, a 4-byte length and three 2-byte fields: format, tracks and division.
constexpr std::size_t kHeaderBytes = 14;
// A RIFF wrapper takes 20 bytes before the MIDI data: the 14 already read as a supposed header,
// and these 6.
constexpr std::size_t kRiffSkip = 6;
constexpr int kMaxRiffWrappers = 1; // a second "RIFF" fails the header test

// Messages are built in these two static buffers, so callers must not free them, and a later
// failure overwrites the text. There are two because the file message is printed from the track
// message, and snprintf must not read from the buffer it writes.
char szTrackError[128];
char szFileError[192];

// Index counts from 0 and offset from the start of the track's data, giving for example "Track 0
// Offset 5: Delta-time problem."
const char* TrackError(int index, std::ptrdiff_t offset, const char* what) {
    std::snprintf(szTrackError, sizeof szTrackError, "Track %i Offset %i%s", index, int(offset),
                  what);
    return szTrackError;
}

const char* FrameErrorText(MidiFrameError error, BYTE metaType) {
    // Affects the wording alone: type 0x03 reports a "Variable-length problem", type 0x51 a
    // "Length problem". The framing is the same for both.
    bool varLenMeta = metaType < 7 || metaType == 0x7F;
    switch (error) {
    case MidiFrameError::FirstByte:
        return ": First byte problem.";
    case MidiFrameError::IncorrectFirstByte:
        return ": Incorrect first byte.";
    case MidiFrameError::MetaType:
        return ": Second byte problem on meta-event.";
    case MidiFrameError::MetaLength:
        return varLenMeta ? ": Variable-length problem on meta-event."
                          : ": Length problem on meta-event.";
    case MidiFrameError::MetaData:
        return varLenMeta ? ": Variable-length data on meta-event."
                          : ": Data problem on meta-event.";
    case MidiFrameError::SysExLength:
        return ": Variable-length problem on SysEx message.";
    case MidiFrameError::SysExData:
        return " Variable-Length data on SysEx message.";
    case MidiFrameError::FirstData:
        return ": Message first data byte problem.";
    case MidiFrameError::SecondData:
        return ": Message second data byte problem.";
    case MidiFrameError::None:
        break;
    }
    return nullptr;
}

void NoteChannel(MIDISONG* song, const MIDIEVENT& event) {
    // The low four bits select the channel: status 0xC3 with data 5 sets the first program of
    // aChannels[3] to 5, and later program changes there are ignored.
    MIDICHANNEL& channel = song->aChannels[event.bStatus & 0x0F];
    BYTE kind = event.bStatus & 0xF0;
    if (kind == 0x90) channel.bNoteOnSeen = 1;
    if (kind == 0xC0 && channel.nFirstProgram == -1) channel.nFirstProgram = event.bData1;
}

// A cursor over the file's bytes that reads whole pieces or nothing.
struct FILEREADER {
    std::span<const BYTE> bytes;
    std::size_t pos = 0;

    // Take never moves pos past the end, so this unsigned subtraction cannot wrap.
    std::size_t Left() const { return bytes.size() - pos; }
    const BYTE* Take(std::size_t n) {
        if (n > Left()) return nullptr;
        const BYTE* p = bytes.data() + pos;
        pos += n;
        return p;
    }
};

// The header chunk, past up to two RIFF wrappers (a song saved as RIFF MIDI
// wraps the standard file).
const char* ReadHeader(FILEREADER& file, const BYTE*& header) {
    for (int wrappers = 0;; ++wrappers) {
        header = file.Take(kHeaderBytes);
        if (!header) return kFileHeader;
        if (wrappers == kMaxRiffWrappers || std::memcmp(header, "RIFF", 4) != 0) break;
        if (!file.Take(kRiffSkip)) return kFileHeader;
    }
    // Only a header length of 6 is accepted, so the first track chunk begins right after the 14
    // bytes taken.
    if (std::memcmp(header, "MThd", 4) != 0 || SwapLong(header + 4) != 6) return kHeaderChunk;
    return nullptr;
}

const char* CheckHeaderFields(const MIDISONG* song) {
    bool badFormat = song->nFormat < 0 || song->nFormat > 2;
    // The track count was narrowed to a signed 16-bit value, so 0x8000 or more shows up as
    // negative here. Format 0 must have exactly one track; format 1 may even have none, which
    // gives an empty song.
    if (badFormat || song->nTracks < 0 || (song->nFormat == 0 && song->nTracks != 1))
        return kInconsistent;
    // Format 2 passes the test above so that it gets its own message.
    if (song->nFormat == 2) return kFormat;
    return nullptr;
}

// One track: its chunk, its buffer and its check; the first bad track ends
// the read with its message.
const char* ReadTrack(FILEREADER& file, MIDISONG* song, int index) {
    const BYTE* chunk = file.Take(8);
    if (!chunk || std::memcmp(chunk, "MTrk", 4) != 0) return kTrackChunk;
    w32::DWORD length = SwapLong(chunk + 4);
    // Checked before the allocation, so a false length cannot ask for more memory than the file
    // has bytes. It also means the Take below cannot return null.
    if (length > file.Left() || length > w32::DWORD(INT_MAX)) return kTrackChunk;
    MIDITRACK& track = song->pTracks[index];
    // At least one byte is allocated, so an empty track has a buffer too. The pointer is stored in
    // the song at once, which lets CheckMidiBytes free it if a later check fails.
    track.pData = new (std::nothrow) BYTE[length ? length : 1]();
    if (!track.pData) return kAllocation;
    track.nLength = int(length);
    std::memcpy(track.pData, file.Take(length), length);
    if (const char* text = CheckMidiTrack(song, &track, index)) {
        std::snprintf(szFileError, sizeof szFileError, "Error encountered in file: %s", text);
        return szFileError;
    }
    // Tracks play side by side, so the song is as long as its longest track: 960 and 1920 ticks
    // give 1920, not 2880.
    if (track.nTotalTicks > song->nSongLength) song->nSongLength = track.nTotalTicks;
    return nullptr;
}

const char* ReadSong(std::span<const BYTE> bytes, MIDISONG* song) {
    FILEREADER file{bytes};
    const BYTE* header = nullptr;
    if (const char* text = ReadHeader(file, header)) return text;
    song->nFormat = w32::SHORT(SwapWord(header + 8));
    song->nTracks = w32::SHORT(SwapWord(header + 10));
    song->nDivision = w32::SHORT(SwapWord(header + 12));
    // The top bit of the division marks SMPTE timing and makes the signed value negative. 0x01E0
    // is accepted as 480 ticks per quarter note.
    if (song->nDivision < 0) return kSmpte;
    song->nTempo = MIDI_DEFAULT_TEMPO;
    song->nSongLength = 0;
    if (const char* text = CheckHeaderFields(song)) return text;
    // The trailing () initialises every element. FreeMidiTracks walks all nTracks entries,
    // including those not reached when a track fails, and relies on that.
    song->pTracks = new (std::nothrow) MIDITRACK[song->nTracks > 0 ? song->nTracks : 1]();
    if (!song->pTracks) return kAllocation;
    for (MIDICHANNEL& channel : song->aChannels)
        channel = MIDICHANNEL{};
    for (int j = 0; j < song->nTracks; ++j)
        if (const char* text = ReadTrack(file, song, j)) return text;
    return nullptr;
}

} // namespace

// Walks delta time and event in turn until the end-of-track event, which is required: a track that
// runs out of bytes first fails at the next read. Bytes after that event are not looked at.
const char* CheckMidiTrack(MIDISONG* song, MIDITRACK* track, int index) {
    const BYTE* start = track->pData;
    const BYTE* cursor = start;
    const BYTE* end = track->End();
    // Starts afresh for each track, so running status does not carry over from the previous one.
    BYTE status = MIDI_NO_STATUS;
    // Wider than int, so the sum can pass INT_MAX and be caught by the test below instead of
    // overflowing.
    std::int64_t total = 0;
    track->nTotalTicks = 0;
    for (;;) {
        int delta = ReadVarLen(cursor, end);
        if (delta == -1) return TrackError(index, cursor - start, ": Delta-time problem.");
        total += delta;
        if (total > INT_MAX)
            return TrackError(index, cursor - start, ": Total ticks can't fit in integer.");
        // Set before the event is read, so the delta time in front of the end-of-track event
        // counts too: deltas 0, 480 and 480 make 960.
        track->nTotalTicks = int(total);
        MIDIEVENT event;
        MidiFrameError error = ReadMidiEvent(cursor, end, status, event);
        if (error != MidiFrameError::None)
            return TrackError(index, cursor - start, FrameErrorText(error, event.bMetaType));
        if (event.IsEndOfTrack()) return nullptr;
        if (event.kind == MIDIEVENTKIND::Channel) NoteChannel(song, event);
    }
}

// Needs nTracks to be still the count the array was allocated for. Clearing both fields makes a
// second call harmless.
void FreeMidiTracks(MIDISONG* song) {
    if (song->pTracks) {
        for (int j = 0; j < song->nTracks; ++j)
            delete[] song->pTracks[j].pData;
        delete[] song->pTracks;
        song->pTracks = nullptr;
    }
    song->nTracks = 0;
}

// The song should come in with a null pTracks: a successful read overwrites the pointer without
// freeing it, and an early failure frees whatever it holds. On success the caller owns the tracks
// and releases them with FreeMidiTracks; they are copies, so the file's bytes are no longer
// needed.
const char* CheckMidiBytes(std::span<const BYTE> file, MIDISONG* song) {
    const char* text = ReadSong(file, song);
    if (text) FreeMidiTracks(song);
    return text;
}
