/*
 * Names seen before stay in a set, so repeats log nothing.
 */
#include "shell/missing_hook.h"

#include "shell/log.h"

#include <set>
#include <string>

void ReportMissingHook(const char* name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) LogMessage("Hook %s is not installed", name);
}
