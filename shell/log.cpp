/*
 * Stamps lines with the time since OpenLog and appends them to a file. The variadic functions pack
 * their arguments for WriteLine, which does the writing and checks the switch.
 */
#include "shell/log.h"

#include "w32/mm.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {

int logOn = 0;
int logStart = 0; // tenths of a second on the multimedia clock

int Tenths() {
    // Whole tenths: 12345 ms gives 123.
    return static_cast<int>(w32::timeGetTime() / 100);
}

int WriteLine(const char* format, va_list args) {
    char stamp[24];
    std::snprintf(stamp, sizeof stamp, "%i:  ", Tenths() - logStart);
    if (!logOn) return 1;
    // Opened and closed for each line, so finished lines survive a later crash of the program.
    std::FILE* file = std::fopen("log.txt", "a+");
    if (!file) return 0;
    std::fputs(stamp, file);
    std::vfprintf(file, format, args);
    std::fputc('\n', file);
    std::fclose(file);
    return 1;
}

int WriteFormatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = WriteLine(format, args);
    va_end(args);
    return result;
}

} // namespace

int LogMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = WriteLine(format, args);
    va_end(args);
    return result;
}

int OpenLog(const char* name) {
    // Set before the heading is written, so its stamp counts from this moment.
    logStart = Tenths();
    logOn = 1;
    const std::time_t now = std::time(nullptr);
    // The ctime text ends in its own newline, so an empty line precedes "Time Message".
    WriteFormatted("Log file for %s: %s\nTime Message", name, std::ctime(&now));
    return 1;
}

int DPF(int level, const char* format, ...) {
    WriteFormatted("DPF Message\\Error ");
    va_list args;
    va_start(args, format);
    WriteLine(format, args);
    va_end(args);
    WriteFormatted("  ");
    return 1;
}
