// Part of the platform interface; see docs/platform.md.
#pragma once

#include "w32/base.h"

namespace w32 {} // namespace w32
