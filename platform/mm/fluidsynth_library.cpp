/*
 * Loads FluidSynth at run time and hands out one table of pointers to its functions. Open fills
 * the table from the header's function list, and FluidSynthLibrary keeps what the first call
 * returned, so a failure is not tried again. The table is all or nothing: one missing function
 * gives null, and a caller that has the table can use each entry unchecked.
 */
#include "mm/fluidsynth_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <initializer_list>

namespace w32::mm {

namespace {

void QuietLog(int, const char*, void*) {}

// Null when the library or one of its functions is missing.
const FLUIDSYNTHLIBRARY* Open() {
    static FLUIDSYNTHLIBRARY library;
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the open instead of
    // a later call.
    void* handle = dlopen(OM2_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Orlemarch II: music is off: %s\n", dlerror());
        return nullptr;
    }
#define OM2_FLUIDSYNTH_FIND(name)                                                                  \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                      \
    if (!library.name) {                                                                           \
        std::fprintf(stderr, "Orlemarch II: music is off: %s has no %s\n", OM2_FLUIDSYNTH_SONAME,  \
                     #name);                                                                       \
        return nullptr;                                                                            \
    }
    OM2_FLUIDSYNTH_FUNCTIONS(OM2_FLUIDSYNTH_FIND)
#undef OM2_FLUIDSYNTH_FIND
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        library.fluid_set_log_function(level, QuietLog, nullptr);
    // The handle stays open, since closing it could unload the code these pointers lead to.
    return &library;
}

} // namespace

const FLUIDSYNTHLIBRARY* FluidSynthLibrary() {
    static const FLUIDSYNTHLIBRARY* library = Open(); // thread-safe, once
    return library;
}

} // namespace w32::mm
