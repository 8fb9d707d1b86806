/*
 * Walks a dialog template front to back and copies it into plain structures. The header comes
 * first, then the optional font, then the items, and the position in the reader is the only link
 * between these steps, so the reads must keep the order of the format. Read errors are not checked
 * field by field: the reader remembers the first one, and the parser looks at it before it hands
 * out a layout.
 */
#include "controls/dialog_template.h"

#include <cstdio>
#include <cstring>

namespace w32::plat {
namespace {

// A bounded little-endian reader over the template bytes.
class TemplateReader {
  public:
    TemplateReader(const unsigned char* base, std::size_t size) : base_(base), size_(size) {}

    bool Ok() const { return ok_; }
    std::size_t Offset() const { return pos_; }

    WORD Word() {
        if (!Need(2)) return 0;
        WORD v = WORD(base_[pos_] | (base_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    DWORD Dword() {
        // Separate statements fix the order of the two reads; the low half comes first in memory.
        WORD lo = Word();
        WORD hi = Word();
        return DWORD(lo) | (DWORD(hi) << 16);
    }
    SHORT Short() { return static_cast<SHORT>(Word()); }

    // A zero-terminated UTF-16 string, kept as 8-bit characters (code units
    // above 255 become '?'; the game writes only ASCII).
    std::string String() {
        std::string s;
        for (;;) {
            WORD c = Word();
            // A failed read also yields 0, so a string without its terminator stops at the end of
            // the data.
            if (!ok_ || c == 0) break;
            s.push_back(c < 256 ? static_cast<char>(c) : '?');
        }
        return s;
    }

    // A string or 0xFFFF followed by an ordinal.
    struct NameOrOrdinal {
        std::string name;
        bool isOrdinal = false;
        WORD ordinal = 0;
    };
    NameOrOrdinal NameOrOrd() {
        NameOrOrdinal r;
        // Looks at the next word without consuming it, because a word other than 0xFFFF is already
        // the first character of the name. A first word of 0 gives an empty name.
        if (!Need(2)) return r;
        if (base_[pos_] == 0xFF && base_[pos_ + 1] == 0xFF) {
            pos_ += 2;
            r.isOrdinal = true;
            r.ordinal = Word();
        } else {
            r.name = String();
        }
        return r;
    }

    // Rounds up from the start of the template: offset 18 becomes 20, and 20 stays. This may step
    // past the end, which the next Need then notices.
    void AlignDword() { pos_ = (pos_ + 3) & ~std::size_t(3); }
    void Skip(std::size_t n) {
        if (Need(n)) pos_ += n;
    }

  private:
    bool Need(std::size_t n) {
        // Failure sticks: from then on reads give 0 and the position no longer moves.
        if (!ok_ || pos_ + n > size_) ok_ = false;
        return ok_;
    }
    const unsigned char* base_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

std::string ClassFromAtom(WORD atom) {
    switch (atom) {
    case DLGCLASS_BUTTON:
        return "BUTTON";
    case DLGCLASS_EDIT:
        return "EDIT";
    case DLGCLASS_STATIC:
        return "STATIC";
    case DLGCLASS_LISTBOX:
        return "LISTBOX";
    case DLGCLASS_SCROLLBAR:
        return "SCROLLBAR";
    case DLGCLASS_COMBOBOX:
        return "COMBOBOX";
    default:
        return OrdinalName(atom);
    }
}

DialogItemLayout ReadItem(TemplateReader& in) {
    DialogItemLayout item;
    item.style = in.Dword();
    item.exStyle = in.Dword();
    item.x = in.Short();
    item.y = in.Short();
    item.cx = in.Short();
    item.cy = in.Short();
    item.id = in.Word();
    auto cls = in.NameOrOrd();
    item.className = cls.isOrdinal ? ClassFromAtom(cls.ordinal) : cls.name;
    auto text = in.NameOrOrd();
    item.text = text.name;
    item.textIsOrdinal = text.isOrdinal;
    item.textOrdinal = text.ordinal;
    WORD extra = in.Word();
    in.Skip(extra);
    return item;
}

} // namespace

std::string OrdinalName(WORD ordinal) {
    // The longest result, "#65535", takes 7 bytes with its zero.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%u", unsigned(ordinal));
    return buf;
}

std::optional<DialogLayout> ParseDialogTemplate(const void* bytes, std::size_t size) {
    if (!bytes) return std::nullopt;
    TemplateReader in(static_cast<const unsigned char*>(bytes), size);
    DialogLayout d;
    d.style = in.Dword();
    // An extended template starts with version 1 and the signature 0xFFFF.
    if (in.Ok() && (d.style & 0xFFFF) == 1 && (d.style >> 16) == 0xFFFF) return std::nullopt;
    d.exStyle = in.Dword();
    WORD count = in.Word();
    d.x = in.Short();
    d.y = in.Short();
    d.cx = in.Short();
    d.cy = in.Short();
    d.menu = in.NameOrOrd().name;
    auto cls = in.NameOrOrd();
    d.className = cls.isOrdinal ? ClassFromAtom(cls.ordinal) : cls.name;
    d.caption = in.String();
    // The font fields exist only under this style; reading them without it would eat into the
    // first item.
    if (d.style & DS_SETFONT) {
        d.hasFont = true;
        d.pointSize = in.Word();
        d.face = in.String();
    }
    // The count comes from the data, so a failed read ends the loop too. Otherwise a short
    // template claiming 65535 items would add that many empty ones.
    for (WORD i = 0; i < count && in.Ok(); ++i) {
        in.AlignDword();
        d.items.push_back(ReadItem(in));
    }
    if (!in.Ok()) return std::nullopt;
    return d;
}

} // namespace w32::plat
