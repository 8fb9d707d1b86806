// Where the music's log lines go. The game's debug log is off, so by default
// they go nowhere; tests and the song tool install a sink. Any thread.
#pragma once

namespace om2 {

using MUSICLOGSINK = void (*)(const char* line);

void SetMusicLogSink(MUSICLOGSINK sink);
// printf-style; the line is cut at 511 characters.
void MusicLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace om2
