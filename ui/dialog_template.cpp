/*
 * Builds a dialog template in one zero-filled block of fixed size. BuildTemplateFrom writes the
 * header, then each row up to the null class, through a TEMPLATEWRITER that tracks the position
 * and remembers an overflow. The row count is known only at the end, so it is patched into the
 * header last. BuildDialogTemplate does the same for a dialog in the tables.
 */
#include "ui/dialog_template.h"

#include "w32/kernel.h"

#include <cstring>

using namespace w32;

namespace {

// Writes into the zero-filled template block; any write past its end marks
// the block as overflowed and writes nothing.
class TEMPLATEWRITER {
  public:
    explicit TEMPLATEWRITER(BYTE* block) : base(block) {}

    void Bytes(const void* p, std::size_t n) {
        if (!Room(n)) return;
        std::memcpy(base + pos, p, n);
        pos += n;
    }
    void Word(WORD w) { Bytes(&w, sizeof w); }
    // A Latin-1 text as UTF-16 with its terminator; null is the empty text.
    void String(const char* s) {
        for (const char* p = s ? s : ""; *p; ++p)
            Word(WORD(static_cast<unsigned char>(*p)));
        Word(0);
    }
    void AlignDword() {
        // Rounds up to a multiple of 4: 18 becomes 20. The skipped bytes stay zero from the
        // allocation.
        const std::size_t aligned = (pos + 3) & ~std::size_t(3);
        if (Room(aligned - pos)) pos = aligned;
    }
    std::size_t Position() const { return pos; }
    bool Overflowed() const { return overflow; }

  private:
    // The overflow flag is never cleared, so after one write fails, a later, smaller one cannot
    // land in the space left.
    bool Room(std::size_t n) {
        if (pos + n > kTemplateBytes) overflow = true;
        return !overflow;
    }
    BYTE* base;
    std::size_t pos = 0;
    bool overflow = false;
};

struct BASEUNITS {
    int x, y;
};

BASEUNITS DialogBaseUnits() {
    // The low half is the horizontal base unit, the high half the vertical one, both in pixels.
    const LONG base = GetDialogBaseUnits();
    return BASEUNITS{LOWORD(DWORD(base)), HIWORD(DWORD(base))};
}

void WriteHeader(TEMPLATEWRITER& out, const DIALOGHEADER& h, BASEUNITS units) {
    DLGTEMPLATE t{};
    t.style = h.style;
    t.x = SHORT(h.x);
    t.y = SHORT(h.y);
    // A template unit is a quarter of the horizontal base unit and an eighth of the vertical one,
    // so these factors make a table unit two pixels. With base units 8 and 16, cx 170 stays 170
    // and shows as 340 pixels. The division drops fractions.
    t.cx = SHORT(h.cx * 8 / units.x);
    t.cy = SHORT(h.cy * 16 / units.y);
    out.Bytes(&t, sizeof t);
    out.String(h.menu);
    out.String(h.cls);
    out.String(h.caption);
    // The format has the font fields only when DS_SETFONT is set; written without it, they would
    // be read as part of the first item.
    if (h.style & DS_SETFONT) {
        out.Word(WORD(h.pointSize));
        out.String(h.face);
    }
}

void WriteItem(TEMPLATEWRITER& out, const DIALOGITEM& row, BASEUNITS units) {
    out.AlignDword();
    DLGITEMTEMPLATE t{};
    t.style = row.style | WS_CHILD;
    t.x = SHORT(row.x * 8 / units.x);
    t.y = SHORT(row.y * 16 / units.y);
    t.cx = SHORT(row.cx * 8 / units.x);
    t.cy = SHORT(row.cy * 16 / units.y);
    t.id = WORD(row.id);
    out.Bytes(&t, sizeof t);
    out.String(row.cls);
    out.String(row.text);
    out.Word(0); // no creation data
}

} // namespace

DLGTEMPLATE* BuildTemplateFrom(const DIALOGHEADER& header, const DIALOGITEM* rows) {
    const BASEUNITS units = DialogBaseUnits();
    if (units.x <= 0 || units.y <= 0) return nullptr;
    auto* block = static_cast<BYTE*>(static_cast<void*>(GlobalAlloc(GPTR, kTemplateBytes)));
    if (block == nullptr) return nullptr;
    TEMPLATEWRITER out(block);
    WriteHeader(out, header, units);
    WORD count = 0;
    for (const DIALOGITEM* row = rows; row && row->cls; ++row, ++count)
        WriteItem(out, *row, units);
    auto* tmpl = reinterpret_cast<DLGTEMPLATE*>(block);
    // Writers do not report failure one by one; this single check covers the header and all rows.
    if (out.Overflowed()) {
        FreeDialogTemplate(tmpl);
        return nullptr;
    }
    std::memcpy(block + offsetof(DLGTEMPLATE, cdit), &count, sizeof count);
    return tmpl;
}

DLGTEMPLATE* BuildDialogTemplate(int index) {
    if (index < 0 || index >= kDialogCount) return nullptr;
    return BuildTemplateFrom(DialogHeaders[index], GetDialogItems(index));
}

void FreeDialogTemplate(DLGTEMPLATE* tmpl) {
    // The caller holds only the pointer, so the handle is looked up from it; null is ignored.
    if (tmpl) GlobalFree(GlobalHandle(tmpl));
}
