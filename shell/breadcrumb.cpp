/*
 * Each recorded label replaces the last in one fixed, null-terminated buffer.
 */
#include "shell/breadcrumb.h"

#include <cstdio>

char szStep[kStepLabelSize];

void SetStep(const char* label) {
    std::snprintf(szStep, sizeof szStep, "%s", label);
}
