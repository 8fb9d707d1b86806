#!/usr/bin/python3
"""Renders the four bitmap-font sheets from a real typeface (FreeType, through
Pillow): "Font" and "Font24" dark lettering on white for the dialogs,
"Font18g" and "Font24g" dark red-brown lettering on the quest map's
parchment.  Every glyph is fitted into its fixed rectangle of the glyph
table; the rest of the sheet is plain background.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFont
import artlib as A

FACE = '/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf'
CHARS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.?,!&()-\' '

# left, top, right, bottom (inclusive), y offset; one row per glyph of CHARS
SMALL = [
    (0, 0, 15, 13, 0), (16, 0, 30, 13, 0), (31, 0, 45, 13, 0), (46, 0, 60, 13, 0),
    (61, 0, 74, 13, 0), (75, 0, 88, 13, 0), (89, 0, 104, 13, 0), (105, 0, 120, 13, 0),
    (0, 14, 5, 27, 0), (6, 14, 17, 27, 0), (18, 14, 32, 27, 0), (33, 14, 46, 27, 0),
    (47, 14, 64, 27, 0), (65, 14, 80, 27, 0), (81, 14, 96, 27, 0), (97, 14, 110, 27, 0),
    (0, 28, 15, 43, 0), (16, 28, 31, 41, 0), (32, 28, 44, 41, 0), (45, 28, 58, 41, 0),
    (59, 28, 74, 41, 0), (75, 28, 90, 41, 0), (91, 28, 113, 41, 0), (0, 44, 14, 57, 0),
    (15, 44, 30, 57, 0), (31, 44, 43, 57, 0), (44, 47, 57, 57, 3), (58, 47, 70, 57, 3),
    (71, 47, 83, 57, 3), (84, 47, 96, 57, 3), (97, 47, 108, 57, 3), (109, 47, 120, 57, 3),
    (0, 58, 13, 68, 3), (14, 58, 27, 68, 3), (28, 58, 33, 68, 3), (34, 58, 43, 68, 3),
    (44, 58, 57, 68, 3), (58, 58, 69, 68, 3), (70, 58, 84, 68, 3), (85, 58, 98, 68, 3),
    (99, 58, 111, 68, 3), (0, 69, 12, 79, 3), (13, 69, 25, 81, 3), (26, 69, 39, 79, 3),
    (40, 69, 51, 79, 3), (52, 69, 63, 79, 3), (64, 69, 77, 79, 3), (78, 69, 91, 79, 3),
    (92, 69, 110, 79, 3), (0, 85, 12, 95, 3), (13, 85, 26, 95, 3), (27, 85, 37, 95, 3),
    (38, 82, 51, 95, 0), (52, 82, 58, 95, 0), (59, 82, 71, 95, 0), (72, 82, 84, 95, 0),
    (85, 82, 97, 95, 0), (98, 82, 110, 95, 0), (0, 96, 12, 109, 0), (13, 96, 25, 109, 0),
    (26, 96, 38, 109, 0), (39, 96, 51, 109, 0), (52, 106, 55, 109, 10), (56, 96, 64, 109, 0),
    (65, 103, 69, 109, 10), (70, 96, 73, 109, 0), (74, 96, 87, 109, 0), (88, 96, 93, 112, 0),
    (94, 96, 99, 112, 0), (100, 107, 106, 109, 6), (107, 96, 109, 103, 0), (110, 96, 119, 109, 0),
]
LARGE = [
    (0, 0, 20, 17, 0), (21, 0, 39, 17, 0), (40, 0, 59, 17, 0), (60, 0, 79, 17, 0),
    (80, 0, 97, 17, 0), (98, 0, 115, 17, 0), (116, 0, 135, 17, 0), (136, 0, 155, 17, 0),
    (0, 18, 5, 35, 0), (6, 18, 20, 35, 0), (21, 18, 40, 35, 0), (41, 18, 58, 35, 0),
    (59, 18, 80, 35, 0), (81, 18, 100, 35, 0), (101, 18, 120, 35, 0), (121, 18, 138, 35, 0),
    (0, 36, 20, 56, 0), (21, 36, 40, 53, 0), (41, 36, 57, 53, 0), (58, 36, 75, 53, 0),
    (76, 36, 95, 53, 0), (96, 36, 116, 53, 0), (117, 36, 146, 53, 0), (0, 57, 19, 74, 0),
    (20, 57, 39, 74, 0), (40, 57, 56, 74, 0), (57, 60, 74, 74, 3), (75, 60, 90, 74, 3),
    (91, 60, 107, 74, 3), (108, 60, 124, 74, 3), (125, 60, 139, 74, 3), (140, 60, 154, 74, 3),
    (0, 75, 17, 89, 3), (18, 75, 34, 89, 3), (35, 75, 40, 89, 3), (41, 75, 53, 89, 3),
    (54, 75, 70, 89, 3), (71, 75, 85, 89, 3), (86, 75, 104, 89, 3), (105, 75, 121, 89, 3),
    (122, 75, 138, 89, 3), (139, 75, 154, 89, 3), (0, 90, 17, 107, 3), (18, 90, 34, 104, 3),
    (35, 90, 49, 104, 3), (50, 90, 63, 104, 3), (64, 90, 80, 104, 3), (81, 90, 98, 104, 3),
    (99, 90, 124, 104, 3), (125, 90, 141, 104, 3), (0, 111, 15, 125, 3), (16, 111, 30, 125, 3),
    (31, 108, 48, 125, 0), (49, 108, 55, 125, 0), (56, 108, 72, 125, 0), (73, 108, 90, 125, 0),
    (91, 108, 107, 125, 0), (108, 108, 125, 125, 0), (126, 108, 142, 125, 0), (0, 126, 16, 143, 0),
    (17, 126, 33, 143, 0), (34, 126, 50, 143, 0), (51, 139, 55, 143, 13), (56, 126, 66, 143, 0),
    (67, 134, 72, 143, 13), (73, 126, 79, 143, 0), (80, 126, 98, 143, 0), (99, 126, 106, 147, 0),
    (107, 126, 114, 147, 0), (115, 140, 122, 143, 7), (123, 126, 125, 135, 0), (126, 126, 132, 143, 0),
]
assert len(SMALL) == len(LARGE) == len(CHARS) == 72

WHITE = (255, 255, 255)
INK = (34, 26, 30)
PARCHMENT = (232, 214, 170)     # the Map's title band
MAP_INK = (92, 30, 18)

# Where the game puts a glyph: its rectangle's top row is the glyph's y
# offset below the line's top, so every glyph of a font shares the line's
# rows.  All glyphs sit on one baseline (BASE rows below the line's top);
# lower-case letters have their rectangles from row 3 down, so their x-height
# band and the ascenders of b, d, f, h, k, l and t above it (from row 3, half
# the x-height again) fit above the baseline and the descenders of g, j, p, q
# and y below it, inside the rectangle.
#            baseline, x-height, ascender top, descender rows
SMALL_LINE = (12, 6, 3, 2)
LARGE_LINE = (15, 8, 3, 3)

HI = 200                        # point size of the master rendering
BASE_HI = HI * 2                # the master's baseline row
LOWER = set('abcdefghijklmnopqrstuvwxyz')
NARROW = set('ijl!\'.,()1')    # shapes too thin to widen much


def _render(ch):
    """The glyph's coverage as the typeface draws it, at master size, its
    baseline at row BASE_HI."""
    f = ImageFont.truetype(FACE, HI)
    canvas = Image.new('L', (HI * 3, HI * 3), 0)
    ImageDraw.Draw(canvas).text((HI, BASE_HI), ch, font=f, fill=255, anchor='ls',
                                features=['lnum'])
    return canvas


def _line(ch, edge):
    box = _render(ch).getbbox()
    return box[edge]


CAP_HI = BASE_HI - _line('H', 1)
X_HI = BASE_HI - _line('x', 1)
ASC_HI = BASE_HI - _line('d', 1)
DESC_HI = _line('p', 3) - BASE_HI


def _stem(a, row):
    """The first and last inked column of a master row."""
    cols = np.nonzero(a[row] > 128)[0]
    return cols.min(), cols.max()


def _tailed_l():
    """A few pixels high, the typeface's l (a stem with a flag at its top
    and serifs at its foot) is the digit one.  Ours has a plain top and the
    t's foot, which turns right along the baseline."""
    a = np.array(_render('l'))
    t = np.array(_render('t'))
    x_line, mid = BASE_HI - X_HI, BASE_HI - X_HI // 2
    left = _stem(a, mid)[0]
    a[:x_line, :left] = 0
    a[mid:] = np.roll(t, left - _stem(t, mid)[0], axis=1)[mid:]
    return Image.fromarray(a)


def master(ch):
    """The glyph's coverage at master size, its baseline at row BASE_HI."""
    return _tailed_l() if ch == 'l' else _render(ch)


def lower_bands(line):
    """Pieces of the master canvas (top, bottom) and the number of line rows
    each becomes, from the ascender line down, and the row it starts on."""
    base, xh, asc_top, desc = line
    return [(BASE_HI - ASC_HI, BASE_HI - X_HI, base - xh - asc_top),
            (BASE_HI - X_HI, BASE_HI, xh),
            (BASE_HI, BASE_HI + DESC_HI, desc)], asc_top


def sign_bands(t, b, line, yoff, h):
    """Capitals, digits and signs: one scale, the cap line at the line's top.
    What would reach out of the rectangle (the J's tail, a large full stop)
    is pressed into it, keeping the baseline."""
    base = line[0]
    k = base / CAP_HI
    top = max(yoff, round(base - (BASE_HI - t) * k))
    if b <= BASE_HI:
        bottom = min(yoff + h, max(top + 1, round(base - (BASE_HI - b) * k)))
        return [(t, b, bottom - top)], top
    parts = [(t, BASE_HI, base - top)] if t < BASE_HI else []
    below = min(yoff + h - base, max(1, round((b - BASE_HI) * k)))
    return parts + [(BASE_HI, b, below)], min(top, base)


def fit(ch, w, h, yoff, line):
    """The glyph's coverage for its w x h rectangle whose top is yoff rows
    below the line's top: mapped band by band onto the line's rows, widened
    to fill the rectangle, and cut to the rectangle's rows."""
    canvas = master(ch)
    box = canvas.getbbox()
    if box is None:
        return None
    l, t, r, b = box
    if ch in LOWER:
        parts, top = lower_bands(line)
        # ink above the first band or below the last joins it
        parts[0] = (min(parts[0][0], t), parts[0][1], parts[0][2])
        parts[-1] = (parts[-1][0], max(parts[-1][1], b), parts[-1][2])
    else:
        parts, top = sign_bands(t, b, line, yoff, h)
    # the width the letter has at the capitals' size, widened towards the
    # rectangle (thin shapes less) so set words are not letter-spaced
    natural = (r - l) * line[0] / CAP_HI
    stretch = 1.3 if ch in NARROW else 2.0
    nw = min(w, natural * stretch)
    nw = max(1, round(max(nw, min(natural, w))))
    rows = sum(p[2] for p in parts)
    col = Image.new('L', (nw, top + rows), 0)
    y = top
    for pt, pb, n in parts:
        if n <= 0 or pb <= pt:
            y += max(n, 0)
            continue
        piece = canvas.crop((l, pt, r, pb)).resize((nw * 4, n * 4), Image.LANCZOS)
        col.paste(piece.resize((nw, n), Image.BOX), (0, y))
        y += n
    clipped = col.crop((0, yoff, nw, yoff + h))
    lost = sum(col.histogram()[i] * i for i in range(256)) - \
        sum(clipped.histogram()[i] * i for i in range(256))
    assert lost == 0, f'{ch!r} loses ink outside its rectangle'
    return clipped, (w - nw) // 2


def render(table, size, colour, bg, line, name):
    sheet = Image.new('RGB', size, bg)
    for ch, (l, t, r, b, yoff) in zip(CHARS, table):
        if ch == ' ':
            continue
        w, h = r - l + 1, b - t + 1
        fitted = fit(ch, w, h, yoff, line)
        if fitted is None:
            continue
        g, x = fitted
        ink = Image.new('RGB', g.size, colour)
        cell = sheet.crop((l, t, r + 1, b + 1))
        cell.paste(ink, (x, 0), g)
        sheet.paste(cell, (l, t))
    A.save(sheet, name)


def main():
    render(SMALL, (121, 113), INK, WHITE, SMALL_LINE, 'Font')
    render(SMALL, (121, 113), MAP_INK, PARCHMENT, SMALL_LINE, 'Font18g')
    render(LARGE, (156, 148), INK, WHITE, LARGE_LINE, 'Font24')
    render(LARGE, (156, 148), MAP_INK, PARCHMENT, LARGE_LINE, 'Font24g')


if __name__ == '__main__':
    main()
