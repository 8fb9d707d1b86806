/*
 * Chooses a soundfont and drives a FluidSynth instance through the table of loaded functions.
 * Create makes the settings, the synthesizer and the loaded font in that order and gives null if
 * one of them fails, so the other methods use the instance unchecked. ShortMsg and Reset change
 * what sounds, and Render pulls the audio. The soundfont path is shared by the process and has its
 * own lock.
 */
#include "mm/synth.h"

#include "mm/fluidsynth_library.h"

#include <filesystem>
#include <mutex>

namespace w32::mm {

namespace {

std::mutex g_pathLock;
std::string g_soundFontPath;
bool g_soundFontSet = false;

const char* const kSearch[] = {
    "/usr/share/sounds/sf2/default-GM.sf2", // the sf2-soundfont-gm alternative
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

} // namespace

std::string FindSoundFont() {
    std::lock_guard<std::mutex> guard(g_pathLock);
    std::error_code ec;
    // A path that was set but is not a file gives an empty result, with no fall back to the
    // search. The error code overload keeps file system errors from throwing.
    if (g_soundFontSet)
        return std::filesystem::is_regular_file(g_soundFontPath, ec) ? g_soundFontPath : "";
    for (const char* path : kSearch)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return "";
}

void SetSoundFontPath(const std::string& path) {
    std::lock_guard<std::mutex> guard(g_pathLock);
    g_soundFontPath = path;
    g_soundFontSet = !path.empty();
}

struct SYNTH::IMPL {
    const FLUIDSYNTHLIBRARY& fs;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    explicit IMPL(const FLUIDSYNTHLIBRARY& library) : fs(library) {}
    ~IMPL() {
        // The synthesizer goes first because it still refers to its settings. Either may be null
        // when Create gave up halfway.
        if (synth) fs.delete_fluid_synth(synth);
        if (settings) fs.delete_fluid_settings(settings);
    }
};

std::unique_ptr<SYNTH> SYNTH::Create(int rate, const std::string& soundfont) {
    if (soundfont.empty()) return nullptr;
    const FLUIDSYNTHLIBRARY* fs = FluidSynthLibrary();
    if (!fs) return nullptr;
    std::unique_ptr<SYNTH> synth(new SYNTH);
    synth->m_impl = std::make_unique<IMPL>(*fs);
    IMPL& impl = *synth->m_impl;
    impl.settings = fs->new_fluid_settings();
    if (!impl.settings) return nullptr;
    fs->fluid_settings_setnum(impl.settings, "synth.sample-rate", double(rate));
    fs->fluid_settings_setnum(impl.settings, "synth.gain", 0.6);
    // Needed because ShortMsg runs under the MIDI device lock and Render under the mixer's, so the
    // two can overlap.
    fs->fluid_settings_setint(impl.settings, "synth.threadsafe-api", 1);
    impl.synth = fs->new_fluid_synth(impl.settings);
    if (!impl.synth) return nullptr;
    // The 1 makes FluidSynth reassign the channels' presets from the new font.
    if (fs->fluid_synth_sfload(impl.synth, soundfont.c_str(), 1) == FLUID_FAILED) return nullptr;
    return synth;
}

SYNTH::~SYNTH() = default;

// Unpacks status, then two 7-bit data bytes, from the low end up: 0x007F3C90 is note on, channel
// 0, key 60, velocity 127.
void SYNTH::ShortMsg(DWORD msg) {
    int status = int(msg & 0xFF);
    int channel = status & 0x0F;
    int d1 = int((msg >> 8) & 0x7F);
    int d2 = int((msg >> 16) & 0x7F);
    fluid_synth_t* s = m_impl->synth;
    const FLUIDSYNTHLIBRARY& fs = m_impl->fs;
    switch (status & 0xF0) {
    case 0x80:
        fs.fluid_synth_noteoff(s, channel, d1);
        break;
    case 0x90:
        fs.fluid_synth_noteon(s, channel, d1, d2);
        break;
    case 0xA0:
        fs.fluid_synth_key_pressure(s, channel, d1, d2);
        break;
    case 0xB0:
        fs.fluid_synth_cc(s, channel, d1, d2);
        break;
    case 0xC0:
        fs.fluid_synth_program_change(s, channel, d1);
        break;
    case 0xD0:
        fs.fluid_synth_channel_pressure(s, channel, d1);
        break;
    case 0xE0:
        // Joins two 7-bit halves, low first: 0 and 64 give 8192, the centre of the 14-bit range.
        fs.fluid_synth_pitch_bend(s, channel, d1 | (d2 << 7));
        break;
    default:
        break; // not a channel message: never forwarded
    }
}

void SYNTH::Reset() {
    constexpr int kSustain = 64;
    for (int channel = 0; channel < 16; ++channel) {
        // Sustain is lifted first, as a held pedal would keep the released notes sounding.
        m_impl->fs.fluid_synth_cc(m_impl->synth, channel, kSustain, 0);
        m_impl->fs.fluid_synth_all_notes_off(m_impl->synth, channel);
    }
}

void SYNTH::Render(float* out, int frames) {
    // Left starts at out[0] and right at out[1], both in steps of 2, which interleaves them.
    m_impl->fs.fluid_synth_write_float(m_impl->synth, frames, out, 0, 2, out, 1, 2);
}

} // namespace w32::mm
