// Where the music's log lines go: the game's debug log (which stays off), or
// the sink a test or the song tool installs in its place. Any thread.
#pragma once

using MUSICLOGSINK = void (*)(const char* line);

// Null returns the lines to the game's debug log; no hook register entry,
// since empty is its normal state. Atomic: the sequencer's thread reads it.
void SetMusicLogSink(MUSICLOGSINK sink);
// printf-style; the line is cut at 511 characters.
void MusicLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
