// What a seam does while nothing is installed in it: each seam between the
// game's libraries names itself here the first time it is asked for and found
// empty, so the log says which hook was missing instead of staying silent.
#pragma once

// Writes "Hook NAME is not installed" to the log, once per name.
void ReportMissingHook(const char* name);
