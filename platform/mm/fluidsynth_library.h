// FluidSynth, opened when the first synthesizer is made instead of linked:
// the library and the 55 libraries it needs (audio servers, codecs, glib)
// cost a start-up about ten milliseconds of dynamic linking, and a run with
// no soundfont or no audio output (the headless runs) never uses it.
#pragma once

#include <fluidsynth.h>

namespace w32::mm {

// The functions the synthesizer calls, under the library's own names.
#define OM2_FLUIDSYNTH_FUNCTIONS(X)                                                                \
    X(fluid_set_log_function)                                                                      \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(fluid_settings_setint)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_noteon)                                                                          \
    X(fluid_synth_noteoff)                                                                         \
    X(fluid_synth_key_pressure)                                                                    \
    X(fluid_synth_cc)                                                                              \
    X(fluid_synth_program_change)                                                                  \
    X(fluid_synth_channel_pressure)                                                                \
    X(fluid_synth_pitch_bend)                                                                      \
    X(fluid_synth_all_notes_off)                                                                   \
    X(fluid_synth_write_float)

struct FLUIDSYNTHLIBRARY {
#define OM2_FLUIDSYNTH_POINTER(name) decltype(&::name) name = nullptr;
    OM2_FLUIDSYNTH_FUNCTIONS(OM2_FLUIDSYNTH_POINTER)
#undef OM2_FLUIDSYNTH_POINTER
};

// The library, opened at the first call and kept for the run; null (and one
// message on stderr) when it cannot be opened or lacks a function.
const FLUIDSYNTHLIBRARY* FluidSynthLibrary();

} // namespace w32::mm
