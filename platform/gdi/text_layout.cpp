/*
 * Turns a text into measured lines ready to draw. LayoutText first strips the prefix marks into
 * one long TextLine, then cuts that at its line ends and hands each paragraph to a Builder, which
 * copies it whole or wraps it at spaces. Characters and their underline flags move in step
 * throughout, since drawing indexes both alike. Widths are summed only when a line is added, so
 * the stripped text itself has none.
 */
#include "gdi/text_layout.h"

#include "w32/gdi.h"

namespace w32::plat {
namespace {

// The text with "&x" turned into an underlined x and "&&" into '&'.
TextLine StripPrefixes(const char* text, std::size_t length, unsigned format) {
    TextLine out;
    bool prefixes = !(format & DT_NOPREFIX);
    bool show = !(format & DT_HIDEPREFIX);
    for (std::size_t i = 0; i < length; ++i) {
        bool mark = false;
        if (prefixes && text[i] == '&') {
            // A single '&' at the very end is dropped.
            if (++i == length) break;
            // "A&&B &C" becomes "A&B C" with the C marked. With DT_HIDEPREFIX the '&' still goes,
            // but nothing is marked.
            mark = text[i] != '&' && show;
        }
        out.chars += text[i];
        out.underlined.push_back(mark);
    }
    return out;
}

bool IsBreak(char c) {
    return c == '\n' || c == '\r';
}

struct Builder {
    const FontFace& face;
    const TextLine& src;
    std::vector<TextLine> lines;

    // An empty range adds an empty line, which is how blank lines keep their height.
    void Add(std::size_t from, std::size_t to) {
        TextLine line;
        for (std::size_t i = from; i < to; ++i) {
            line.chars += src.chars[i];
            line.underlined.push_back(src.underlined[i]);
            line.width += face.Advance(static_cast<unsigned char>(src.chars[i]));
        }
        lines.push_back(std::move(line));
    }

    int Advance(std::size_t i) const {
        return face.Advance(static_cast<unsigned char>(src.chars[i]));
    }

    // Greedy wrapping of one paragraph [from, to): as many words on a line as
    // fit; the spaces where a line breaks are dropped.
    void Wrap(std::size_t from, std::size_t to, int width) {
        std::size_t start = from;
        while (true) {
            std::size_t end = start; // end of the last word that fits
            int lineWidth = 0;
            while (end < to) {
                std::size_t wordEnd = end;
                int w = lineWidth;
                // The spaces before a word are measured with it. At 10 pixels a character and
                // width 50, "ab cd" just fits, and " ef" would make 80.
                while (wordEnd < to && src.chars[wordEnd] == ' ')
                    w += Advance(wordEnd++);
                while (wordEnd < to && src.chars[wordEnd] != ' ')
                    w += Advance(wordEnd++);
                // The first word is taken whatever its width, so each round moves forward and the
                // loop ends.
                if (end != start && w > width) break;
                end = wordEnd;
                lineWidth = w;
            }
            Add(start, end);
            if (end >= to) return;
            start = end;
            while (start < to && src.chars[start] == ' ')
                ++start;
            // Spaces left at the end of a paragraph start no line of their own.
            if (start >= to) return;
        }
    }
};

} // namespace

std::vector<TextLine> LayoutText(const FontFace& face, const char* text, std::size_t length,
                                 unsigned format, int width) {
    TextLine all = StripPrefixes(text, length, format);
    Builder b{face, all, {}};
    // Line ends are removed, not turned into spaces, and DT_WORDBREAK has no effect. The Builder
    // refers to all, so it sees the text as packed in place here.
    if (format & DT_SINGLELINE) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < all.chars.size(); ++i)
            if (!IsBreak(all.chars[i])) {
                all.chars[kept] = all.chars[i];
                all.underlined[kept++] = all.underlined[i];
            }
        all.chars.resize(kept);
        all.underlined.resize(kept);
        b.Add(0, kept);
        return std::move(b.lines);
    }
    std::size_t start = 0, n = all.chars.size();
    while (true) {
        std::size_t end = start;
        while (end < n && !IsBreak(all.chars[end]))
            ++end;
        if (format & DT_WORDBREAK)
            b.Wrap(start, end, width);
        else
            b.Add(start, end);
        if (end >= n) break;
        // "\r\n" counts as one line end, so "a\r\n\r\nb" gives three lines, the middle one empty.
        start =
            end + ((all.chars[end] == '\r' && end + 1 < n && all.chars[end + 1] == '\n') ? 2 : 1);
        // A line end that closes the text adds no empty line after it.
        if (start >= n) break;
    }
    return std::move(b.lines);
}

int RunWidth(const FontFace& face, const char* text, std::size_t length) {
    int w = 0;
    for (std::size_t i = 0; i < length; ++i)
        w += face.Advance(static_cast<unsigned char>(text[i]));
    return w;
}

} // namespace w32::plat
