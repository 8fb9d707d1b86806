// The debug log. It writes time-stamped lines to "log.txt" only after OpenLog,
// which the game never calls, so no file is ever written in play.
#pragma once

// Appends one line (printf rules) when the log is on. 1 when written or when
// the log is off; 0 when the file cannot be opened.
int LogMessage(const char* format, ...);
// Turns the log on and writes its heading line; returns 1.
int OpenLog(const char* name);
// Logs a debug message in three lines; the level is ignored. Returns 1.
int DPF(int level, const char* format, ...);
