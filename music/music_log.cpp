/*
 * Formats each music log line and passes it to the installed sink, or to LogMessage without one.
 */
#include "music/music_log.h"

#include "shell/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {
std::atomic<MUSICLOGSINK> musicLogSink{nullptr};
}

void SetMusicLogSink(MUSICLOGSINK sink) {
    musicLogSink = sink;
}

void MusicLog(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // Loaded once, so the sink tested is the sink called.
    if (MUSICLOGSINK sink = musicLogSink)
        sink(line);
    else
        LogMessage("%s", line);
}
