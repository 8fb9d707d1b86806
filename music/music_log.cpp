#include "music/music_log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace om2 {

namespace {
std::atomic<MUSICLOGSINK> g_sink{nullptr};
}

void SetMusicLogSink(MUSICLOGSINK sink) { g_sink = sink; }

void MusicLog(const char* format, ...) {
    MUSICLOGSINK sink = g_sink;
    if (!sink) return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    sink(line);
}

} // namespace om2
