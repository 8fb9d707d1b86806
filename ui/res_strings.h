// LoadResString: string-table texts in three slots of 512 bytes. Slot 0 holds
// message texts and dialog titles, slot 1 message captions, slot 2 the
// message box's own comparisons. A text stays valid until its slot is loaded
// again; callers that keep a text longer copy it.
#pragma once

#include <cstdint>

constexpr int kStringSlotCount = 3;
constexpr int kStringSlotBytes = 512;

// At most 510 characters and a terminator; an id the table lacks gives the
// empty text. A slot outside 0..2 gives a constant empty text and loads nothing.
const char* LoadResString(int id, int slot);
