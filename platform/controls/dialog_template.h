// Reading an in-memory dialog template (DLGTEMPLATE and its DLGITEMTEMPLATEs)
// into a plain description the dialog manager builds windows from.
#pragma once

#include "w32/controls.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace w32::plat {

struct DialogItemLayout {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0; // dialog units
    WORD id = 0;
    std::string className; // an atom is turned into its class name
    std::string text;      // empty when the text is an ordinal
    bool textIsOrdinal = false;
    WORD textOrdinal = 0;
};

struct DialogLayout {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::string menu;
    std::string className;
    std::string caption;
    bool hasFont = false;
    WORD pointSize = 0;
    std::string face;
    std::vector<DialogItemLayout> items;
};

// Largest template the reader walks; a real one is a few kilobytes.
constexpr std::size_t kMaxDialogTemplateBytes = 1 << 20;

// Reads the template at `bytes`, never looking past `size` bytes. Returns
// nothing for an extended template (DLGTEMPLATEEX) or one cut short.
std::optional<DialogLayout> ParseDialogTemplate(const void* bytes, std::size_t size);

// "#123": a resource or class given by number, as a name.
std::string OrdinalName(WORD ordinal);

// Dialog units to pixels with the given base units (x * baseX / 4,
// y * baseY / 8, truncating toward zero).
inline int DialogUnitsToPixelsX(int units, int baseX) {
    return units * baseX / 4;
}
inline int DialogUnitsToPixelsY(int units, int baseY) {
    return units * baseY / 8;
}

} // namespace w32::plat
