// Multimedia: wave sounds played from memory, MIDI output to the General MIDI
// synthesizer, multimedia timers and the millisecond clock. See docs/music.md.
#pragma once

#include "w32/base.h"

namespace w32 {

using DWORD_PTR = std::uintptr_t;
using MMRESULT = UINT;

struct HMIDIOUT__;
using HMIDIOUT = HMIDIOUT__*;
using LPHMIDIOUT = HMIDIOUT*;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT MIDIERR_NODEVICE = 68;
constexpr MMRESULT TIMERR_NOERROR = 0;
constexpr MMRESULT TIMERR_NOCANDO = 97;

constexpr UINT MIDI_MAPPER = UINT(-1);
constexpr DWORD CALLBACK_NULL = 0x00000000;

// midiOutOpen on the MIDI mapper (CALLBACK_NULL only). Fails with
// MIDIERR_NODEVICE when there is no audio output or no General MIDI soundfont.
MMRESULT midiOutOpen(LPHMIDIOUT phmo, UINT uDeviceID, DWORD_PTR dwCallback, DWORD_PTR dwInstance,
                     DWORD fdwOpen);
// A packed channel message: status | data1 << 8 | data2 << 16. Status bytes
// outside 0x80-0xEF are dropped (the call still succeeds).
MMRESULT midiOutShortMsg(HMIDIOUT hmo, DWORD dwMsg);
// Sustain off and all notes off on all 16 channels; programs stay.
MMRESULT midiOutReset(HMIDIOUT hmo);
MMRESULT midiOutClose(HMIDIOUT hmo);

struct TIMECAPS {
    UINT wPeriodMin;
    UINT wPeriodMax;
};
using LPTIMECAPS = TIMECAPS*;

using LPTIMECALLBACK = void (*)(UINT uTimerID, UINT uMsg, DWORD_PTR dwUser, DWORD_PTR dw1,
                                DWORD_PTR dw2);

constexpr UINT TIME_ONESHOT = 0x0000;
constexpr UINT TIME_PERIODIC = 0x0001;

MMRESULT timeGetDevCaps(LPTIMECAPS ptc, UINT cbtc);
MMRESULT timeBeginPeriod(UINT uPeriod);
MMRESULT timeEndPeriod(UINT uPeriod);
// Starts a timer whose callback runs on the timer thread every uDelay
// milliseconds (TIME_PERIODIC) or once (TIME_ONESHOT). Deadlines are absolute,
// so periods do not drift; a late wake-up runs the missed periods back to back
// (at most 50). Returns the timer id, or 0 on failure. Never waits for a
// callback in progress.
MMRESULT timeSetEvent(UINT uDelay, UINT uResolution, LPTIMECALLBACK fptc, DWORD_PTR dwUser,
                      UINT fuEvent);
// Stops the timer: once this returns no callback of it runs. A callback
// already running on the timer thread is waited for, so never call it while
// holding a lock that callback takes; called from the timer's own callback,
// it returns at once.
MMRESULT timeKillEvent(UINT uTimerID);
// Milliseconds of the game's clock.
DWORD timeGetTime();

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;
constexpr UINT SND_MEMORY = 0x0004;

// Plays a RIFF WAVE image in memory (PCM, 8 or 16 bit, mono or stereo) with
// SND_ASYNC | SND_MEMORY; a new sound cuts off the one playing. NULL stops the
// sound and returns FALSE, as does an image that cannot be played.
BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound);

// MessageBeep(0): a short beep of the layer's own, on the wave voice.
BOOL MessageBeep(UINT uType);

} // namespace w32
