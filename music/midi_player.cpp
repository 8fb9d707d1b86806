/*
 * Plays a loaded song by turning timer periods into song ticks and sending the events that fall
 * due to the MIDI output. Play loads and rewinds a song and starts a periodic timer; TimerProc
 * then takes the player lock and runs Step, which gives each unfinished track its turn through
 * StepTrack and DoEvent. When the last track ends, Step rewinds the song, so it loops until Stop.
 * Stop takes the lock itself, so it must be called without it.
 */
#include "music/midi_player.h"

#include "music/midi_event.h"
#include "music/music_log.h"
#include "w32/kernel.h"

#include <climits>
#include <cmath>

using namespace w32;

namespace {

constexpr DWORD kSettleMs = 10;

// A plain cast of a float outside int's range is undefined, so such values are clamped.
// float(INT_MAX) rounds up to 2147483648, hence the >= test.
int SaturatingInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= float(INT_MAX)) return INT_MAX;
    if (v <= float(INT_MIN)) return INT_MIN;
    return int(v);
}

// A tempo event is used only with its three bytes and a tempo above 0.
int TempoOf(const MIDIEVENT& event) {
    if (event.nDataLength < 3) return 0;
    const BYTE* p = event.pData;
    // Three bytes, high byte first: 07 A1 20 gives 500000 microseconds per quarter note.
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

} // namespace

HMIDIOUT OpenMidiOut(int deviceId) {
    HMIDIOUT device = nullptr;
    // Device -1 converts to the UINT value of MIDI_MAPPER, the system's default output.
    if (midiOutOpen(&device, UINT(deviceId), 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return nullptr;
    midiOutReset(device);
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel) {
        SendProgramChange(device, channel, 0);
        Sleep(kSettleMs);
    }
    return device;
}

void SendShortMsg(HMIDIOUT device, DWORD msg) {
    midiOutShortMsg(device, msg);
}

void SendChannelMsg(HMIDIOUT device, int status, int channel, int data1, int data2) {
    // The status byte goes lowest, with the channel in its low four bits: status 0xC0 on channel 9
    // with program 5 packs to 0x05C9.
    SendShortMsg(device, DWORD(status | channel) | (DWORD(data1) << 8) | (DWORD(data2) << 16));
}

void SendProgramChange(HMIDIOUT device, int channel, int program) {
    SendChannelMsg(device, 0xC0, channel, program, 0);
}

void MIDIMESSAGES::Open(int owner) {
    nOwner = owner;
    hMidiOut = OpenMidiOut(nDeviceId);
    if (!hMidiOut) {
        nDeviceId = MIDI_DEVICE_FAILED;
        MusicLog("The default MIDI output device cannot be opened at this time.");
    }
}

void MIDIMESSAGES::Play(const char* path) {
    MIDISONG fresh;
    // The file is loaded into a separate song first, so a bad file leaves the current one playing.
    if (const char* text = LoadMidiFile(path ? path : pszFileName, &fresh)) {
        MusicLog("LoadMidiFile reports: %s\n", text);
        return;
    }
    if (path) pszFileName = path;
    // Must come before the lock is taken: Stop locks the same mutex, which is not recursive.
    Stop();
    std::lock_guard<std::mutex> guard(playerLock);
    FreeMidiTracks(&song);
    // A plain copy hands the track pointers to the player; fresh has no destructor that would free
    // them.
    song = fresh;
    bLoaded = 1;
    fSpeed = 1.0f;
    TIMECAPS caps{};
    timeGetDevCaps(&caps, sizeof caps);
    nTimerPeriod = int(caps.wPeriodMin);
    nPosition = 0;
    // Rewinding also sets the default tempo, which TicksPerPeriod divides by, so it has to happen
    // before the first tick.
    Seek(0);
    timeBeginPeriod(UINT(nTimerPeriod));
    bTimerRunning = 1;
    // A first tick that comes before the id is stored waits for the lock.
    uTimerId = timeSetEvent(UINT(nTimerPeriod), 0, TimerProc, DWORD_PTR(this), TIME_PERIODIC);
}

void MIDIMESSAGES::Stop() {
    if (!bTimerRunning) return;
    // Returns once a tick in progress has ended; never under the lock, which
    // that tick may be waiting for.
    timeKillEvent(uTimerId);
    std::lock_guard<std::mutex> guard(playerLock);
    bTimerRunning = 0;
    timeEndPeriod(UINT(nTimerPeriod));
    midiOutReset(hMidiOut);
}

void MIDIMESSAGES::Unload() {
    Stop();
    std::lock_guard<std::mutex> guard(playerLock);
    FreeMidiTracks(&song);
    nPosition = 0;
}

void MIDIMESSAGES::Close() {
    Stop();
    if (hMidiOut) {
        midiOutClose(hMidiOut);
        hMidiOut = nullptr;
    }
    std::lock_guard<std::mutex> guard(playerLock);
    FreeMidiTracks(&song);
}

float MIDIMESSAGES::TicksPerPeriod() const {
    // Ticks in one period: at speed 1, a 1 ms period, 480 ticks per quarter note and tempo 500000,
    // this is 1000 * 480 / 500000 = 0.96.
    return float(double(fSpeed) * 1000.0 * nTimerPeriod * song.nDivision / song.nTempo);
}

void MIDIMESSAGES::Seek(unsigned target) {
    fPosition = 0.0f;
    song.nTempo = MIDI_DEFAULT_TEMPO;
    for (int j = 0; j < song.nTracks; ++j) {
        MIDITRACK& track = song.pTracks[j];
        track.pCursor = track.pData;
        track.bRunningStatus = MIDI_NO_STATUS;
        track.bDeltaPending = 0;
        track.bEnded = 0;
        track.fTicksToNext = 0.0f;
    }
    while (unsigned(SaturatingInt(fPosition)) < target) {
        // Taken before the tracks run, since a tempo event among them changes the length of the
        // next step.
        float step = TicksPerPeriod();
        if (!(step > 0.0f)) break; // a song that cannot move (division 0)
        for (int j = 0; j < song.nTracks; ++j)
            if (!song.pTracks[j].bEnded) StepTrack(j, 0);
        fPosition += step;
    }
}

void MIDIMESSAGES::SendEvent(const MIDIEVENT& event, int play) {
    // Dropping the channel bits leaves the message kind: 0xC9 becomes 0xC0, a program change.
    BYTE kind = event.bStatus & 0xF0;
    if (play || kind == 0xB0 || kind == 0xC0) SendShortMsg(hMidiOut, event.Packed());
}

int MIDIMESSAGES::DoEvent(int j, int play) {
    MIDITRACK& track = song.pTracks[j];
    MIDIEVENT event;
    MidiFrameError error = ReadMidiEvent(track.pCursor, track.End(), track.bRunningStatus, event);
    if (error != MidiFrameError::None || event.IsEndOfTrack()) {
        track.bEnded = 1; // the data ran out: the track ends there
    } else if (event.kind == MIDIEVENTKIND::Meta && event.bMetaType == 0x51) {
        // A tempo of 0 is ignored, which keeps the divisor in TicksPerPeriod above 0.
        if (int tempo = TempoOf(event); tempo > 0) song.nTempo = tempo;
    } else if (event.kind == MIDIEVENTKIND::Channel) {
        SendEvent(event, play);
    }
    return track.bEnded;
}

// One track's share of a timer period (Step runs it for every track that has
// not ended, before it moves the song's position on): the events now due.
void MIDIMESSAGES::StepTrack(int j, int play) {
    MIDITRACK& track = song.pTracks[j];
    if (!track.bDeltaPending) {
        int delta = track.ReadVarLen();
        if (delta < 0) {
            track.bEnded = 1;
            return;
        }
        track.fTicksToNext = float(delta);
        track.bDeltaPending = 1;
    } else {
        // The first call only loads the delta; later calls count it down. With 0.96 ticks a
        // period, a delta of 2 goes 2, 1.04, 0.08, -0.88, and the event is played.
        track.fTicksToNext -= TicksPerPeriod();
    }
    while (!(track.fTicksToNext > 0.0f)) {
        if (DoEvent(j, play)) return;
        int delta = track.ReadVarLen();
        if (delta < 0) {
            track.bEnded = 1;
            return;
        }
        // Adding to the remainder keeps the timing from drifting: -0.88 plus a delta of 2 leaves
        // 1.12. A delta of 0 keeps the loop going, so simultaneous events play in the same period.
        track.fTicksToNext += float(delta);
    }
}

void MIDIMESSAGES::Step() {
    int active = 0;
    for (int j = 0; j < song.nTracks; ++j) {
        if (song.pTracks[j].bEnded) continue;
        StepTrack(j, 1);
        if (!song.pTracks[j].bEnded) ++active;
    }
    fPosition += TicksPerPeriod();
    SetPosition(SaturatingInt(fPosition));
    // The reset silences notes still sounding before the song starts over.
    if (active == 0) {
        midiOutReset(hMidiOut);
        Seek(0);
        MusicLog("TimerProc Restarting the music");
    }
}

void TimerProc(UINT uTimerID, UINT, DWORD_PTR dwUser, DWORD_PTR, DWORD_PTR) {
    auto* player = reinterpret_cast<MIDIMESSAGES*>(dwUser);
    std::lock_guard<std::mutex> guard(player->playerLock);
    if (!player->bTimerRunning || player->uTimerId != uTimerID) return;
    player->Step();
}
