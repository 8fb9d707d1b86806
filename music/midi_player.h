// The MIDI player: plays one loaded song at a time on the MIDI output device,
// looping it, driven by a periodic multimedia timer. The timer's callback runs
// on the timer thread; the player lock guards everything it touches.
#pragma once

#include "music/midi_file.h"
#include "w32/mm.h"

#include <mutex>

constexpr int MIDI_DEVICE_MAPPER = -1;
constexpr int MIDI_DEVICE_FAILED = -2;

class MIDIMESSAGES {
  public:
    MIDIMESSAGES() = default;
    MIDIMESSAGES(const MIDIMESSAGES&) = delete;
    MIDIMESSAGES& operator=(const MIDIMESSAGES&) = delete;

    // Opens the output device; without one the player runs silent.
    void Open(int owner);
    // Loads the song at path (or reloads the last one when path is null) and
    // plays it from its start. A song that fails to load leaves the player as
    // it was. path must outlive the player.
    void Play(const char* path);
    // Stops the timer and silences the device; once it returns no tick runs.
    void Stop();
    void Unload();
    // Stop, close the device, free the song. Safe to repeat.
    void Close();
    // Rewinds and, for target > 0, fast-forwards by whole timer periods,
    // sending only control and program changes. Caller holds the lock.
    void Seek(unsigned target);
    // Handles the next event of track j; returns the track's ended flag.
    // Caller holds the lock.
    int DoEvent(int j, int play);
    void SetPosition(int ticks) { nPosition = ticks; }

    // One timer period of the song (the body of TimerProc). Caller holds the lock.
    void Step();

    std::mutex& Lock() { return playerLock; }
    w32::UINT TimerId() const { return uTimerId; }
    w32::HMIDIOUT Device() const { return hMidiOut; }
    const MIDISONG& Song() const { return song; }
    float Position() const { return fPosition; }

    friend void TimerProc(w32::UINT, w32::UINT, w32::DWORD_PTR, w32::DWORD_PTR, w32::DWORD_PTR);

  private:
    float TicksPerPeriod() const;
    void StepTrack(int j, int play);
    void SendEvent(const struct MIDIEVENT& event, int play);

    int nOwner = 0;
    w32::HMIDIOUT hMidiOut = nullptr;
    MIDISONG song;
    int nTimerPeriod = 0;
    int bLoaded = 0;
    int bTimerRunning = 0;
    w32::UINT uTimerId = 0;
    float fPosition = 0.0f;
    float fSpeed = 0.0f;
    int nPosition = 0;
    int nDeviceId = MIDI_DEVICE_MAPPER;
    const char* pszFileName = nullptr;
    std::mutex playerLock; // the player lock
};

// The periodic multimedia-timer callback; dwUser is the player.
void TimerProc(w32::UINT uTimerID, w32::UINT uMsg, w32::DWORD_PTR dwUser, w32::DWORD_PTR dw1,
               w32::DWORD_PTR dw2);

// Opens the MIDI device and sets program 0 on every channel; null on failure.
w32::HMIDIOUT OpenMidiOut(int deviceId);
void SendShortMsg(w32::HMIDIOUT device, w32::DWORD msg);
void SendChannelMsg(w32::HMIDIOUT device, int status, int channel, int data1, int data2);
void SendProgramChange(w32::HMIDIOUT device, int channel, int program);
