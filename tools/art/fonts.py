#!/usr/bin/python3
"""Renders the four bitmap-font sheets from a real typeface (FreeType, through
Pillow): "Font" and "Font24" dark lettering on white for the dialogs,
"Font18g" and "Font24g" dark red-brown lettering on the quest map's
parchment.  Every glyph is fitted into its fixed rectangle of the glyph
table; the rest of the sheet is plain background.
"""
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

DESCENDERS = set('gjpqy')


def glyph_image(ch, size, colour, bg):
    f = ImageFont.truetype(FACE, size)
    img = Image.new('L', (size * 3, size * 3), 0)
    d = ImageDraw.Draw(img)
    d.text((size, size // 2), ch, font=f, fill=255, features=['lnum'])
    box = img.getbbox()
    return img.crop(box) if box else None, f


def fit(ch, w, h, big):
    """The glyph's coverage, scaled to fit a w x h rectangle, and where its
    top-left corner goes inside it."""
    cap = 14 if not big else 18
    size = int(cap * 1.42)
    if ch in DESCENDERS:
        return fit_descender(ch, w, h, size)
    g, f = glyph_image(ch, size, 0, 0)
    if g is None:
        return None, 0, 0
    # metrics of the typeface: cap height for capitals and digits, x-height
    # and ascenders for lowercase, so the letters keep their proportions
    H = g.height
    W = g.width
    limit_h = h
    # too tall glyphs shrink keeping their shape; then each glyph is widened
    # (by at most half) towards its rectangle so the set lettering is not
    # gappy, and too wide ones are condensed
    nh = min(H, limit_h)
    nw = W * nh / H
    if nw > w:
        nw = w
    else:
        nw = min(w, max(nw, min(nw * 1.5, w * 0.8)))
    nw, nh = max(1, round(nw)), max(1, round(nh))
    g = g.resize((nw, nh), Image.LANCZOS)
    x = (w - nw) // 2
    if ch.islower() and ch not in DESCENDERS:
        y = h - nh                       # sits on the baseline
    elif ch in ('.', ',', '-', "'", '!', '?', '&', '(', ')'):
        y = (h - nh) // 2 if ch in '-' else (0 if ch in "'" else h - nh if ch in '.,!?&' else 0)
    else:
        y = h - nh
    return g, x, y


def fit_descender(ch, w, h, size):
    """g, j, p, q, y: the rectangle leaves little room below the baseline,
    so the letter keeps its x-height and a short tail; its baseline is raised
    by what the rectangle lacks."""
    f = ImageFont.truetype(FACE, size)
    canvas = Image.new('L', (size * 3, size * 3), 0)
    d = ImageDraw.Draw(canvas)
    base = size * 2
    d.text((size, base), ch, font=f, fill=255, anchor='ls', features=['lnum'])
    l, t, r, b = canvas.getbbox()
    above = base - t                   # rows above the baseline
    tail = max(2, h - above)           # rows kept below it
    g = canvas.crop((l, t, r, min(b, base + tail)))
    if g.height > h:                   # still too tall: shrink, keeping the shape
        k = h / g.height
        g = g.resize((max(1, round(g.width * k)), h), Image.LANCZOS)
    nw = min(w, max(g.width, min(g.width * 1.5, w * 0.8)))
    g = g.resize((max(1, round(nw)), g.height), Image.LANCZOS)
    return g, (w - g.width) // 2, h - g.height


def render(table, size, colour, bg, big, name):
    sheet = Image.new('RGB', size, bg)
    for ch, (l, t, r, b, _) in zip(CHARS, table):
        if ch == ' ':
            continue
        w, h = r - l + 1, b - t + 1
        g, x, y = fit(ch, w, h, big)
        if g is None:
            continue
        ink = Image.new('RGB', g.size, colour)
        cell = sheet.crop((l, t, r + 1, b + 1))
        cell.paste(ink, (x, y), g)
        sheet.paste(cell, (l, t))
    A.save(sheet, name)


def main():
    render(SMALL, (121, 113), INK, WHITE, False, 'Font')
    render(SMALL, (121, 113), MAP_INK, PARCHMENT, False, 'Font18g')
    render(LARGE, (156, 148), INK, WHITE, True, 'Font24')
    render(LARGE, (156, 148), MAP_INK, PARCHMENT, True, 'Font24g')


if __name__ == '__main__':
    main()
