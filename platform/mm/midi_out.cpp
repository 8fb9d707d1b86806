// MIDI output on the MIDI mapper: the synthesizer mixed into the audio output,
// or in headless tests a recorder.
#include "w32/mm.h"

#include "mm/headless_audio.h"
#include "mm/mixer.h"
#include "mm/synth.h"

#include <map>
#include <memory>
#include <mutex>

namespace w32 {

namespace {

constexpr MMRESULT MMSYSERR_ALLOCATED = 4;

struct MIDIDEVICE {
    std::unique_ptr<mm::SYNTH> synth; // null for the recorder
};

// midiOutOpen attaches the synthesizer with this held, so the mixer's lock is taken inside it;
// code running under the mixer's lock must not take this one.
std::mutex g_lock; // the devices and the record
std::map<std::uintptr_t, MIDIDEVICE> g_devices;
// Starts at 1 so that the first handle differs from null, which midiOutOpen leaves behind when it
// fails.
std::uintptr_t g_nextHandle = 1;
bool g_recording = false;
std::vector<mm::headless::MIDIRECORD> g_record;

HMIDIOUT ToHandle(std::uintptr_t id) {
    return reinterpret_cast<HMIDIOUT>(id);
}
std::uintptr_t FromHandle(HMIDIOUT h) {
    return reinterpret_cast<std::uintptr_t>(h);
}

// Only the low byte counts: 0x90 passes, while 0xF8 or a data byte such as 0x3C does not.
bool IsChannelStatus(DWORD msg) {
    DWORD status = msg & 0xFF;
    return status >= 0x80 && status <= 0xEF;
}

// Takes no lock itself; the caller must hold g_lock.
void Record(mm::headless::MIDIRECORD::KIND kind, DWORD msg = 0) {
    g_record.push_back({kind, msg});
}

} // namespace

MMRESULT midiOutOpen(LPHMIDIOUT phmo, UINT uDeviceID, DWORD_PTR, DWORD_PTR, DWORD fdwOpen) {
    if (!phmo) return MMSYSERR_INVALPARAM;
    *phmo = nullptr;
    if (uDeviceID != MIDI_MAPPER && uDeviceID != 0) return MMSYSERR_BADDEVICEID;
    if (fdwOpen != CALLBACK_NULL) return MMSYSERR_INVALFLAG;
    std::lock_guard<std::mutex> guard(g_lock);
    // One device at a time, because the mixer holds a single synthesizer pointer.
    if (!g_devices.empty()) return MMSYSERR_ALLOCATED;
    MIDIDEVICE device;
    // Tested before the output rate, so that a recorder opens without any audio output.
    if (g_recording) {
        Record(mm::headless::MIDIRECORD::Open);
    } else {
        int rate = mm::OutputRate();
        if (rate == 0) return MIDIERR_NODEVICE;
        device.synth = mm::SYNTH::Create(rate, mm::FindSoundFont());
        if (!device.synth) return MIDIERR_NODEVICE;
        // The mixer gets a bare pointer. Moving the device into g_devices below moves ownership
        // only, so the address stays good.
        mm::Mixer().SetSynth(device.synth.get());
    }
    std::uintptr_t id = g_nextHandle++;
    g_devices[id] = std::move(device);
    *phmo = ToHandle(id);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutShortMsg(HMIDIOUT hmo, DWORD dwMsg) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_devices.find(FromHandle(hmo));
    if (it == g_devices.end()) return MMSYSERR_INVALHANDLE;
    // Other messages are dropped but still reported as a success.
    if (!IsChannelStatus(dwMsg)) return MMSYSERR_NOERROR;
    // The device's own synth decides, not g_recording, so a device keeps the kind it was opened
    // with when RecordMidi changes.
    if (it->second.synth)
        it->second.synth->ShortMsg(dwMsg);
    else
        Record(mm::headless::MIDIRECORD::Short, dwMsg);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutReset(HMIDIOUT hmo) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_devices.find(FromHandle(hmo));
    if (it == g_devices.end()) return MMSYSERR_INVALHANDLE;
    if (it->second.synth)
        it->second.synth->Reset();
    else
        Record(mm::headless::MIDIRECORD::Reset);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutClose(HMIDIOUT hmo) {
    // Declared outside the locked block so that the synthesizer outlives its map entry and is
    // destroyed only after the mixer has let go of it.
    std::unique_ptr<mm::SYNTH> synth;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = g_devices.find(FromHandle(hmo));
        if (it == g_devices.end()) return MMSYSERR_INVALHANDLE;
        synth = std::move(it->second.synth);
        if (!synth) Record(mm::headless::MIDIRECORD::Close);
        g_devices.erase(it);
    }
    if (synth) mm::Mixer().SetSynth(nullptr);
    return MMSYSERR_NOERROR;
}

namespace mm::headless {

void RecordMidi(bool on) {
    std::lock_guard<std::mutex> guard(g_lock);
    // Switching either way also discards what was recorded so far.
    g_recording = on;
    g_record.clear();
}

std::vector<MIDIRECORD> TakeMidiRecord() {
    std::lock_guard<std::mutex> guard(g_lock);
    std::vector<MIDIRECORD> out;
    out.swap(g_record);
    return out;
}

} // namespace mm::headless

} // namespace w32
