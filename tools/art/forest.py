"""Woods seen from above: a canopy of single tree crowns for the forest
tiles of "BackGrd".

The crowns stand on a 4 x 4 grid of the 32 x 32 tile, shaken a little, and
wrap around its sides, so the canopy tiles without a seam.  The twelve
crowns that reach over the tile's border are the same in every tile of a
wood; the four inner ones change from one inside tile to the next (another
tree, another height), so a wood is not one tree repeated.  The edge of a
wood follows the crowns (`crown_field`), and trunks show under the crowns
of its southern rim.
"""
import numpy as np
from PIL import Image, ImageDraw
import artlib as A

T = 32
GRID = 8            # crowns every 8 pixels
INNER = (1, 2)      # grid positions whose crowns stay inside the tile

# Tree kinds: outline, shade, body, light, highlight (dark to light).
TREES = {
    'oak':   ((16, 36, 20), (26, 66, 32), (38, 94, 40), (62, 126, 52), (104, 166, 80)),
    'beech': ((20, 40, 18), (36, 76, 28), (56, 108, 36), (88, 140, 50), (138, 182, 84)),
    'pine':  ((12, 32, 26), (20, 54, 42), (30, 78, 54), (46, 104, 68), (84, 142, 98)),
    'birch': ((26, 46, 20), (52, 92, 36), (84, 130, 52), (122, 166, 72), (176, 204, 116)),
    'fir':   ((10, 30, 30), (18, 52, 48), (28, 76, 64), (44, 102, 82), (90, 146, 122)),
    'snowfir': ((10, 30, 30), (18, 52, 48), (28, 76, 64), (214, 226, 238), (250, 252, 255)),
}
GROUND = {'forest': (14, 30, 18), 'pines': (12, 26, 26)}
# The trees of each wood: the border crowns take the first kinds in turn,
# the inner ones any of them.
WOODS = {
    'forest': ['oak', 'oak', 'beech', 'pine', 'birch'],
    'pines': ['fir', 'fir', 'snowfir', 'fir', 'pine'],
}


def _crowns(wood, variant):
    """The crowns of one tile: (x, y, radius, kind), sorted back to front."""
    kinds = WOODS[wood]
    border = A.rng(len(wood) * 977)
    inner = A.rng(len(wood) * 977 + 31 * (variant + 1))
    out = []
    for gy in range(4):
        for gx in range(4):
            x = gx * GRID + 4 + border.randrange(-2, 3)
            y = gy * GRID + 4 + border.randrange(-2, 3)
            radius = border.choice((5, 6, 7, 8))
            kind = border.choice(kinds[:3])
            if gx in INNER and gy in INNER:
                radius = min(radius, 6)
                if variant:
                    x = gx * GRID + 4 + inner.randrange(-1, 2)
                    y = gy * GRID + 4 + inner.randrange(-1, 2)
                    radius = inner.choice((5, 6))
                    kind = inner.choice(kinds)
            out.append((x, y, radius, kind))
    return out


def _wrapped(x, y):
    for dx in (-T, 0, T):
        for dy in (-T, 0, T):
            yield x + dx, y + dy


def _crown(d, x, y, r, kind):
    """One crown lit from the top left, a pine as a pointed star."""
    o, s, b, l, h = TREES[kind]
    if kind in ('pine', 'fir', 'snowfir'):
        base = y + r
        for w, by in ((r, base), (r - 2, base - r // 2 - 2), (max(2, r - 4), base - r - 3)):
            apex = by - w - 3
            d.polygon([(x, apex - 1), (x + w + 1, by + 1), (x - w - 1, by + 1)], fill=o)
            d.polygon([(x, apex), (x + w, by), (x - w, by)], fill=s)
            d.polygon([(x, apex), (x - w, by), (x, by)], fill=b)
            d.line([(x - w + 1, by - 1), (x - 1, apex + 1)], fill=l)
        d.point((x, base - r - 3 - max(2, r - 4) - 2), fill=h)
        return
    d.ellipse((x - r - 1, y - r - 1, x + r + 1, y + r + 1), fill=o)
    d.ellipse((x - r, y - r, x + r, y + r), fill=s)
    d.ellipse((x - r, y - r, x + r - 2, y + r - 2), fill=b)
    d.ellipse((x - r + 1, y - r + 1, x, y), fill=l)
    d.ellipse((x - r + 2, y - r + 2, x - r + 3, y - r + 3), fill=h)


def canopy(wood, variant=0):
    """The canopy of a wood: variant 0 is the one its edges are cut from,
    the others change the inner crowns.  The crowns and their copies in
    the eight tiles around are drawn back to front on a 3 x 3 tile canvas
    whose middle is the tile, so the crowns overlap alike across a seam."""
    canvas = Image.new('RGB', (3 * T, 3 * T), GROUND[wood])
    d = ImageDraw.Draw(canvas)
    copies = [(px + T, py + T, r, kind) for x, y, r, kind in _crowns(wood, variant)
              for px, py in _wrapped(x, y)]
    for x, y, r, kind in sorted(copies, key=lambda c: (c[1], c[0])):
        _crown(d, x, y, r, kind)
    return canvas.crop((T, T, 2 * T, 2 * T))


def crown_field(wood):
    """Near 1 under a crown of the edge canopy, 0 between crowns; it wraps
    around the tile like the canopy, so neighbouring tiles agree on it."""
    yy, xx = np.mgrid[0:T, 0:T].astype(float)
    field = np.zeros((T, T))
    for x, y, r, _ in _crowns(wood, 0):
        for px, py in _wrapped(x, y):
            d2 = ((xx - px) ** 2 + (yy - py) ** 2) / float((r + 1) ** 2)
            field = np.maximum(field, np.clip(1 - d2, 0, 1))
    return field


def trunks(img, inside, wood):
    """Short trunks under the crowns where the wood ends to the south."""
    a = np.array(img)
    below = np.zeros_like(inside)
    below[:-1] = inside[1:]
    rim = inside & ~below
    rim[-1] = False
    bark = ((54, 36, 22), (86, 60, 36))
    for x, _, _, _ in _crowns(wood, 0):
        for cx in (x % T, (x + 1) % T):
            for y in np.nonzero(rim[:, cx])[0]:
                for k in range(1, 3):
                    if y + k < T and not inside[y + k, cx]:
                        a[y + k, cx] = bark[cx != x % T]
    return Image.fromarray(a)
