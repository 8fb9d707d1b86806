#!/usr/bin/python3
"""Draws "BackGrd" (900 map tiles, 20 a row), "OffScreenTile" and
"DotPattern", and writes content/tiles.tsv, the catalogue of the tiles.

Transition rows use corner sets: a tile of a transition row holds terrain A
over terrain B, and bit 0/1/2/3 of its number within the row (NW, NE, SW, SE)
says which corners are A.  Neighbouring tiles match when they agree on the
corners they share, so a map maker picks each tile from the four corners it
touches (tile 15 of the row is all A, tile 0 all B).
"""
import math
import os
import numpy as np
from PIL import Image, ImageDraw
import artlib as A
import forest

T = 32
NW, NE, SW, SE = 1, 2, 4, 8


# ---------------------------------------------------------------- textures

def _wrap_points(x, y):
    for dx in (-T, 0, T):
        for dy in (-T, 0, T):
            yield x + dx, y + dy


def _flat(c):
    a = np.zeros((T, T, 3), np.uint8)
    a[:, :] = c
    return a


def _img(a):
    return Image.fromarray(a, 'RGB')


def _speckle(img, r, colours, count, size=1):
    d = ImageDraw.Draw(img)
    for _ in range(count):
        x, y = r.randrange(T), r.randrange(T)
        c = r.choice(colours)
        for px, py in _wrap_points(x, y):
            if size == 1:
                d.point((px, py), fill=c)
            else:
                d.rectangle((px, py, px + size - 1, py), fill=c)


def _tufts(img, r, dark, light, count):
    d = ImageDraw.Draw(img)
    for _ in range(count):
        x, y = r.randrange(T), r.randrange(T)
        for px, py in _wrap_points(x, y):
            d.point((px, py), fill=dark)
            d.point((px + 1, py - 1), fill=light)
            d.point((px + 2, py), fill=dark)
            d.point((px + 1, py), fill=dark)


def tex_grass(seed, base=(78, 132, 54), dark=(58, 106, 42), light=(112, 162, 70)):
    r = A.rng(seed)
    img = _img(_flat(base))
    _speckle(img, r, [dark], 26)
    _speckle(img, r, [light], 12)
    _tufts(img, r, dark, light, 6)
    return img


def tex_autumn(seed):
    return tex_grass(seed, (138, 128, 58), (110, 98, 42), (170, 156, 80))


def tex_dirt(seed):
    r = A.rng(seed)
    img = _img(_flat((138, 102, 64)))
    _speckle(img, r, [(116, 84, 52)], 50)
    _speckle(img, r, [(160, 124, 82)], 24)
    d = ImageDraw.Draw(img)
    for _ in range(3):
        x, y = r.randrange(T), r.randrange(T)
        for px, py in _wrap_points(x, y):
            d.point((px, py), fill=(96, 76, 56))
            d.point((px + 1, py), fill=(170, 150, 120))
    return img


def tex_road(seed):
    r = A.rng(seed)
    img = _img(_flat((104, 96, 84)))
    d = ImageDraw.Draw(img)
    for row in range(4):
        off = (row % 2) * 4
        for col in range(4):
            x0 = col * 8 + off + r.randrange(-1, 2)
            y0 = row * 8
            shade = r.randrange(-10, 11)
            base = (150 + shade, 142 + shade, 124 + shade)
            for px, py in _wrap_points(x0, y0):
                d.rectangle((px + 1, py + 1, px + 6, py + 6), fill=base)
                d.line([(px + 1, py + 1), (px + 5, py + 1)], fill=(178 + shade, 170 + shade, 150 + shade))
                d.line([(px + 2, py + 6), (px + 6, py + 6)], fill=(112, 104, 92))
    return img


def tex_sand(seed):
    r = A.rng(seed)
    img = _img(_flat((218, 194, 134)))
    _speckle(img, r, [(200, 174, 116)], 50)
    _speckle(img, r, [(236, 216, 160)], 24)
    return img


def tex_snow(seed):
    r = A.rng(seed)
    img = _img(_flat((230, 236, 244)))
    _speckle(img, r, [(204, 214, 232)], 30)
    _speckle(img, r, [(250, 252, 255)], 20)
    return img


def tex_ice(seed):
    r = A.rng(seed)
    img = _img(_flat((172, 208, 232)))
    d = ImageDraw.Draw(img)
    for _ in range(3):
        x, y = r.randrange(T), r.randrange(T)
        for px, py in _wrap_points(x, y):
            d.line([(px, py), (px + 5, py + 3)], fill=(226, 240, 250))
    _speckle(img, r, [(150, 190, 220)], 20)
    return img


def tex_swamp(seed):
    r = A.rng(seed)
    img = _img(_flat((86, 98, 56)))
    _speckle(img, r, [(70, 80, 46)], 50)
    _speckle(img, r, [(108, 118, 70)], 20)
    d = ImageDraw.Draw(img)
    for _ in range(2):
        x, y = r.randrange(T), r.randrange(T)
        for px, py in _wrap_points(x, y):
            d.ellipse((px, py, px + 6, py + 3), fill=(58, 74, 62))
            d.line([(px + 1, py + 1), (px + 3, py + 1)], fill=(96, 120, 104))
    return img


def tex_bog(seed):
    r = A.rng(seed)
    img = _img(_flat((52, 68, 56)))
    _speckle(img, r, [(44, 58, 48)], 50)
    _speckle(img, r, [(82, 104, 84)], 14, 2)
    return img


def tex_water(seed, base=(40, 92, 164), dark=(30, 72, 136), light=(110, 160, 214)):
    r = A.rng(seed)
    img = _img(_flat(base))
    _speckle(img, r, [dark], 40)
    d = ImageDraw.Draw(img)
    for _ in range(5):
        x, y = r.randrange(T), r.randrange(T)
        for px, py in _wrap_points(x, y):
            d.line([(px, py), (px + 2, py - 1), (px + 4, py)], fill=light)
    return img


def tex_ford(seed):
    return tex_water(seed, (70, 130, 180), (56, 110, 160), (150, 196, 230))


def tex_lava(seed):
    r = A.rng(seed)
    img = _img(_flat((196, 62, 18)))
    d = ImageDraw.Draw(img)
    for _ in range(7):
        x, y = r.randrange(T), r.randrange(T)
        for px, py in _wrap_points(x, y):
            d.ellipse((px, py, px + 7, py + 4), fill=(92, 30, 20))
            d.line([(px + 1, py + 1), (px + 4, py + 1)], fill=(130, 50, 30))
    _speckle(img, r, [(252, 196, 60), (240, 140, 30)], 26)
    return img


def tex_void(seed):
    r = A.rng(seed)
    img = _img(_flat((14, 12, 20)))
    _speckle(img, r, [(26, 22, 36)], 20)
    return img


def tex_rock(seed, base=(122, 116, 110)):
    """Rocky high ground: rounded stones lit from the top left, dark clefts."""
    r = A.rng(seed)
    b = np.array(base)

    def tone(k):
        return tuple(int(max(0, min(255, v + k))) for v in b)
    img = _img(_flat(tone(-46)))
    d = ImageDraw.Draw(img)
    spots = [(r.randrange(T), r.randrange(T), r.randrange(5, 9)) for _ in range(10)]
    for x, y, s in spots:
        for px, py in _wrap_points(x, y):
            d.ellipse((px - s, py - s, px + s, py + s - 1), fill=tone(-14))
    for x, y, s in spots:
        for px, py in _wrap_points(x, y):
            d.ellipse((px - s, py - s, px + s - 2, py + s - 3), fill=tone(6))
            d.ellipse((px - s + 1, py - s + 1, px - 1, py - 1), fill=tone(30))
            d.point((px - s // 2, py - s // 2), fill=tone(52))
    return img


def tex_cavefloor(seed):
    r = A.rng(seed)
    img = _img(_flat((88, 78, 70)))
    _speckle(img, r, [(72, 64, 58)], 50)
    _speckle(img, r, [(108, 98, 88)], 22)
    return img


def tex_cavewall(seed):
    return tex_rock(seed, (70, 62, 58))


def tex_flags(seed, base=(132, 128, 122)):
    r = A.rng(seed)
    img = _img(_flat((84, 80, 78)))
    d = ImageDraw.Draw(img)
    for by in (0, 16):
        for bx in (0, 16):
            s = r.randrange(-8, 9)
            c = tuple(v + s for v in base)
            d.rectangle((bx + 1, by + 1, bx + 14, by + 14), fill=c)
            d.line([(bx + 1, by + 1), (bx + 13, by + 1)], fill=tuple(min(255, v + 28) for v in c))
            d.line([(bx + 1, by + 1), (bx + 1, by + 13)], fill=tuple(min(255, v + 18) for v in c))
            d.line([(bx + 2, by + 14), (bx + 14, by + 14)], fill=tuple(v - 26 for v in c))
    _speckle(img, r, [tuple(v - 14 for v in base)], 14)
    return img


def tex_planks(seed, base=(152, 106, 62)):
    r = A.rng(seed)
    img = _img(_flat(base))
    d = ImageDraw.Draw(img)
    for i in range(4):
        y = i * 8
        s = r.randrange(-10, 11)
        c = tuple(v + s for v in base)
        d.rectangle((0, y, 31, y + 7), fill=c)
        d.line([(0, y), (31, y)], fill=tuple(min(255, v + 24) for v in c))
        d.line([(0, y + 7), (31, y + 7)], fill=(78, 50, 28))
        j = (r.randrange(32) + i * 11) % 32
        d.line([(j, y), (j, y + 7)], fill=(90, 58, 32))
        d.point((r.randrange(32), y + 3), fill=(104, 70, 40))
    return img


def tex_bricks(seed, base=(116, 110, 118)):
    r = A.rng(seed)
    img = _img(_flat((62, 58, 66)))
    d = ImageDraw.Draw(img)
    for row in range(4):
        off = (row % 2) * 8
        for col in range(-1, 3):
            x0 = col * 16 + off
            s = r.randrange(-8, 9)
            c = tuple(v + s for v in base)
            d.rectangle((x0 + 1, row * 8 + 1, x0 + 15, row * 8 + 7), fill=c)
            d.line([(x0 + 1, row * 8 + 1), (x0 + 14, row * 8 + 1)], fill=tuple(min(255, v + 30) for v in c))
    return img


def tex_woodwall(seed):
    r = A.rng(seed)
    img = _img(_flat((70, 44, 24)))
    d = ImageDraw.Draw(img)
    for i in range(4):
        x = i * 8
        s = r.randrange(-8, 9)
        c = (112 + s, 74 + s, 42 + s)
        d.rectangle((x + 1, 0, x + 7, 31), fill=c)
        d.line([(x + 1, 0), (x + 1, 31)], fill=(140 + s, 100 + s, 60 + s))
    return img


def tex_farmland(seed):
    img = tex_dirt(seed)
    d = ImageDraw.Draw(img)
    for y in range(2, 32, 6):
        d.line([(0, y), (31, y)], fill=(104, 76, 46))
        d.line([(0, y + 1), (31, y + 1)], fill=(160, 124, 84))
        for x in range(seed % 3, 32, 3):
            d.point((x, y - 1), fill=(86, 140, 52))
    return img


TEX = {
    'grass': tex_grass, 'autumn': tex_autumn, 'dirt': tex_dirt, 'road': tex_road,
    'sand': tex_sand, 'snow': tex_snow, 'ice': tex_ice, 'swamp': tex_swamp,
    'bog': tex_bog, 'water': tex_water, 'ford': tex_ford, 'lava': tex_lava, 'void': tex_void,
    'forest': lambda s: forest.canopy('forest'), 'pines': lambda s: forest.canopy('pines'),
    'rock': tex_rock,
    'snowrock': lambda s: tex_rock(s, (170, 176, 190)),
    'cavefloor': tex_cavefloor, 'cavewall': tex_cavewall, 'flags': tex_flags,
    'planks': tex_planks, 'bricks': tex_bricks, 'woodwall': tex_woodwall,
    'farmland': tex_farmland,
}

# move class, see-through for each terrain
PROPS = {
    'grass': (1, 1), 'autumn': (1, 1), 'dirt': (1, 1), 'road': (1, 1), 'sand': (1, 1),
    'snow': (1, 1), 'ice': (1, 1), 'swamp': (1, 1), 'bog': (0, 1), 'water': (0, 1), 'ford': (1, 1),
    'lava': (0, 1), 'void': (0, 1), 'forest': (0, 0), 'pines': (0, 0), 'rock': (0, 0),
    'snowrock': (0, 0), 'cavefloor': (1, 1), 'cavewall': (0, 0),
    'flags': (1, 1), 'planks': (1, 1), 'bricks': (0, 0), 'woodwall': (0, 0),
    'farmland': (1, 1),
}


def texture(name, seed=0):
    return TEX[name](hash_seed(name, seed))


def hash_seed(name, seed):
    return sum(ord(c) * (i + 7) for i, c in enumerate(name)) * 1000 + seed


# ---------------------------------------------------------------- transitions

def _bump(seed):
    """A smooth wobble that is zero on the tile's border."""
    r = A.rng(seed)
    y, x = np.mgrid[0:T, 0:T].astype(float)
    w = np.zeros((T, T))
    for _ in range(3):
        fx, fy = r.uniform(0.6, 1.6), r.uniform(0.6, 1.6)
        px, py = r.uniform(0, 6.3), r.uniform(0, 6.3)
        w += np.sin(x / T * 6.28 * fx + px) * np.sin(y / T * 6.28 * fy + py)
    env = np.sin(np.pi * (x + 0.5) / T) * np.sin(np.pi * (y + 0.5) / T)
    return w / 3 * env * 0.16


def corner_field(bits, seed, smooth=True):
    y, x = np.mgrid[0:T, 0:T].astype(float)
    u, v = (x + 0.5) / T, (y + 0.5) / T
    c = [1.0 if bits & b else 0.0 for b in (NW, NE, SW, SE)]
    if not smooth:
        f = np.zeros((T, T))
        f[:16, :16] = c[0]
        f[:16, 16:] = c[1]
        f[16:, :16] = c[2]
        f[16:, 16:] = c[3]
        return f
    f = c[0] * (1 - u) * (1 - v) + c[1] * u * (1 - v) + c[2] * (1 - u) * v + c[3] * u * v
    # sharpen so the boundary is a curve rather than a blur
    return f + _bump(seed)


def blend(top, under, bits, seed, style, shape=None):
    """Terrain `top` over `under` where the corner field (plus `shape`, which
    must agree on the tile's border with its neighbours') is above one half."""
    f = corner_field(bits, seed, smooth=(style != 'wall'))
    if shape is not None:
        f = f + shape
    a = np.array(top).astype(int)
    b = np.array(under).astype(int)
    inside = f > 0.5
    out = np.where(inside[:, :, None], a, b)
    # edge treatment, lit from the top left
    m = inside
    p = np.pad(m, 1, mode='edge')
    down = p[:-2, 1:-1]     # the pixel above is inside
    up = p[2:, 1:-1]        # the pixel below is inside
    right = p[1:-1, :-2]    # the pixel to the left is inside
    left = p[1:-1, 2:]      # the pixel to the right is inside
    if style == 'shore':      # foam on the water's edge
        edge = m & ~(up & down & left & right)
        out[edge] = (200, 222, 236)
        wet = ~m & (up | down | left | right)
        out[wet] = (out[wet] * 0.8).astype(int)
    elif style == 'lava':
        edge = m & ~(up & down & left & right)
        out[edge] = (252, 200, 70)
        crust = ~m & (up | down | left | right)
        out[crust] = (60, 30, 24)
    elif style == 'wall':
        # a raised wall seen from above: a light cap, a brick face on the
        # south side where the wall ends, a shadow on the floor below it
        face_h = 11
        below = np.pad(m, ((0, face_h), (0, 0)), mode='edge')
        ends = np.zeros_like(m)
        for k in range(1, face_h + 1):
            ends |= ~below[k:k + T, :]
        face = m & ends
        cap = m & ~face
        capc = np.clip(a * 0.2 + np.array((38, 36, 50)), 0, 255)
        out[cap] = capc[cap]
        border = cap & ~(up & left & down & right)
        out[border] = np.clip(capc[border] + 34, 0, 255)
        out[face] = np.clip(a[face] * np.array((1.08, 0.98, 0.92)), 0, 255)
        top_of_face = face & ~np.pad(face, ((1, 0), (0, 0)), mode='edge')[:T, :]
        out[top_of_face] = np.clip(capc[top_of_face] + 60, 0, 255)
        bottom_of_face = face & ~np.pad(m, ((0, 1), (0, 0)), mode='edge')[1:, :]
        out[bottom_of_face] = (34, 28, 32)
        sh = np.zeros_like(m)
        mm = np.pad(m, ((3, 0), (0, 0)), mode='edge')
        for k in range(1, 4):
            sh |= mm[3 - k:3 - k + T, :]
        shadow = ~m & sh
        out[shadow] = (out[shadow] * 0.6).astype(int)
    elif style == 'high':   # raised: light top-left rim, shadow below/right
        rim = m & ~(down & right)
        out[rim] = np.clip(out[rim] + 40, 0, 255)
        low = m & ~(up & left)
        out[low] = (36, 30, 34)
        shadow = ~m & (down | right)
        out[shadow] = (out[shadow] * 0.55).astype(int)
    elif style == 'soft':
        # the under ground (B) overhangs the top one (A) a little: B's edge
        # pixels are lit, and A darkens where B lies above or to the left
        p2 = np.pad(~m, 1, mode='edge')
        b_above = p2[:-2, 1:-1]
        b_left = p2[1:-1, :-2]
        b_near = p2[:-2, 1:-1] | p2[2:, 1:-1] | p2[1:-1, :-2] | p2[1:-1, 2:]
        shade = m & (b_above | b_left)
        out[shade] = (out[shade] * 0.78).astype(int)
        lit = ~m & (up | left) & ~(down | right)
        out[lit] = np.clip(out[lit] * 1.12, 0, 255).astype(int)
        soft = m & b_near & ~shade
        out[soft] = (out[soft] * 0.9).astype(int)
    return _img(out.astype(np.uint8))


# ---------------------------------------------------------------- objects

def obj_canvas():
    return A.new_rgba(T, T)


def _shadow(d, box):
    d.ellipse(box, fill=(0, 0, 0, 90))


def draw_tree(kind):
    img = obj_canvas()
    d = ImageDraw.Draw(img)
    _shadow(d, (8, 24, 28, 31))
    trunk = A.ramp('wood')
    d.rectangle((14, 18, 18, 28), fill=trunk[1])
    d.line([(14, 18), (14, 28)], fill=trunk[2])
    if kind == 'oak':
        g = A.ramp('green')
        d.ellipse((4, 2, 28, 22), fill=g[0])
        d.ellipse((5, 2, 26, 20), fill=g[1])
        d.ellipse((7, 3, 20, 14), fill=g[2])
        d.ellipse((9, 4, 14, 9), fill=g[3])
    elif kind == 'fruit':
        g = A.ramp('green')
        d.ellipse((5, 3, 27, 22), fill=g[0])
        d.ellipse((6, 3, 25, 20), fill=g[1])
        d.ellipse((8, 4, 19, 13), fill=g[2])
        for x, y in ((10, 12), (19, 9), (15, 16), (22, 15), (13, 7)):
            d.rectangle((x, y, x + 1, y + 1), fill=(204, 40, 40))
    elif kind in ('pine', 'snowpine'):
        g = ((18, 56, 40), (30, 84, 56), (50, 116, 72), (96, 160, 110))
        for i, (w, y) in enumerate(((12, 16), (9, 9), (6, 3))):
            d.polygon([(16, y - 3), (16 - w, y + 8), (16 + w, y + 8)], fill=g[1])
            d.polygon([(16, y - 3), (16 - w, y + 8), (15, y + 8)], fill=g[2])
            if kind == 'snowpine':
                d.line([(16 - w + 2, y + 6), (15, y - 1)], fill=(236, 242, 250))
    elif kind == 'dead':
        c = A.ramp('wood')
        d.line([(16, 20), (16, 6)], fill=c[1], width=3)
        d.line([(16, 12), (8, 5)], fill=c[1], width=2)
        d.line([(16, 10), (24, 4)], fill=c[1], width=2)
        d.line([(9, 6), (6, 8)], fill=c[2])
        d.line([(16, 6), (15, 6)], fill=c[2])
    elif kind == 'palm':
        c = A.ramp('wood')
        d.line([(16, 28), (18, 10)], fill=c[2], width=3)
        g = A.ramp('green')
        for dx, dy in ((-10, 4), (10, 4), (-8, -2), (8, -3), (0, -6)):
            d.line([(18, 9), (18 + dx, 9 + dy)], fill=g[1], width=3)
            d.line([(18, 8), (18 + dx, 8 + dy)], fill=g[3])
    elif kind == 'bush':
        d.rectangle((0, 0, 0, 0), fill=(0, 0, 0, 0))
        g = A.ramp('green')
        d.ellipse((6, 12, 26, 28), fill=g[0])
        d.ellipse((7, 12, 24, 26), fill=g[1])
        d.ellipse((9, 13, 18, 20), fill=g[2])
    return A.outline(img)


def draw_boulder(base):
    img = obj_canvas()
    d = ImageDraw.Draw(img)
    _shadow(d, (6, 22, 30, 30))
    b = np.array(base)
    c = [tuple(int(max(0, min(255, v))) for v in b + k) for k in (-50, -20, 10, 45)]
    d.polygon([(5, 26), (4, 16), (10, 7), (20, 6), (27, 13), (28, 25)], fill=c[1])
    d.polygon([(6, 22), (5, 16), (10, 8), (19, 7), (24, 12), (15, 15)], fill=c[2])
    d.polygon([(9, 12), (11, 9), (17, 8), (14, 12)], fill=c[3])
    d.line([(15, 15), (20, 24)], fill=c[0])
    return A.outline(img)


def obj(name):
    """Small objects placed on a tile (drawn over the ground texture)."""
    img = obj_canvas()
    d = ImageDraw.Draw(img)
    w, s, g = A.ramp('wood'), A.ramp('grey'), A.ramp('gold')
    if name == 'stump':
        _shadow(d, (8, 20, 26, 28))
        d.ellipse((9, 14, 23, 26), fill=w[1])
        d.rectangle((9, 18, 23, 22), fill=w[1])
        d.ellipse((9, 12, 23, 20), fill=w[3])
        d.ellipse((13, 14, 19, 18), fill=w[2])
    elif name == 'sign':
        d.rectangle((15, 14, 17, 28), fill=w[1])
        d.rectangle((6, 6, 26, 15), fill=w[2])
        d.line([(6, 6), (26, 6)], fill=w[3])
        d.line([(9, 10), (23, 10)], fill=w[0])
    elif name == 'well':
        _shadow(d, (4, 22, 30, 31))
        d.ellipse((5, 10, 27, 28), fill=s[1])
        d.ellipse((5, 8, 27, 24), fill=s[2])
        d.ellipse((9, 11, 23, 21), fill=(20, 40, 80))
        d.rectangle((5, 2, 7, 16), fill=w[1])
        d.rectangle((25, 2, 27, 16), fill=w[1])
        d.rectangle((5, 1, 27, 3), fill=w[2])
    elif name == 'mushrooms':
        for x, y in ((8, 18), (18, 22), (22, 12)):
            d.rectangle((x + 2, y + 2, x + 3, y + 5), fill=(230, 220, 200))
            d.ellipse((x, y - 1, x + 5, y + 3), fill=(196, 40, 40))
            d.point((x + 2, y), fill=(250, 250, 250))
    elif name == 'giant_mushrooms':
        for x, y, w, cap in ((4, 14, 12, A.ramp('red')), (16, 8, 13, A.ramp('orange')), (18, 22, 8, A.ramp('red'))):
            _shadow(d, (x, y + w // 2 + 5, x + w, y + w // 2 + 9))
            d.rectangle((x + w // 2 - 2, y + 3, x + w // 2 + 1, y + w // 2 + 6), fill=(226, 214, 190))
            d.line([(x + w // 2 - 2, y + 3), (x + w // 2 - 2, y + w // 2 + 6)], fill=(246, 240, 222))
            d.pieslice((x, y - 2, x + w, y + w // 2 + 4), 180, 360, fill=cap[1])
            d.pieslice((x + 1, y - 1, x + w - 2, y + w // 2 + 2), 180, 300, fill=cap[2])
            for dx, dy in ((w // 4, 2), (w // 2, 0), (3 * w // 4, 2)):
                d.point((x + dx, y + dy), fill=(250, 246, 236))
    elif name.startswith('flowers'):
        col = {'flowers_y': (240, 212, 60), 'flowers_w': (246, 246, 250),
               'flowers_r': (220, 60, 70), 'flowers_b': (110, 130, 240)}[name]
        r = A.rng(len(name) * 7 + col[0])
        for _ in range(7):
            x, y = r.randrange(3, 28), r.randrange(3, 28)
            d.point((x, y + 1), fill=(40, 100, 40))
            d.point((x - 1, y), fill=col)
            d.point((x + 1, y), fill=col)
            d.point((x, y - 1), fill=col)
            d.point((x, y), fill=(250, 230, 120))
        return img
    elif name == 'stones':
        for x, y in ((6, 20), (18, 8), (22, 22)):
            d.ellipse((x, y, x + 5, y + 3), fill=s[1])
            d.ellipse((x, y, x + 4, y + 2), fill=s[2])
        return img
    elif name == 'bones':
        b = A.ramp('bone')
        d.line([(8, 20), (20, 14)], fill=b[2], width=2)
        d.ellipse((5, 18, 9, 22), fill=b[3])
        d.ellipse((18, 12, 22, 16), fill=b[3])
        d.ellipse((20, 20, 27, 26), fill=b[2])
        d.point((22, 22), fill=b[0])
        d.point((25, 22), fill=b[0])
        return img
    elif name == 'cactus':
        gr = A.ramp('green')
        d.rounded_rectangle((13, 6, 19, 28), 3, fill=gr[1])
        d.rounded_rectangle((6, 12, 10, 20), 2, fill=gr[1])
        d.rectangle((8, 18, 13, 20), fill=gr[1])
        d.rounded_rectangle((22, 9, 26, 17), 2, fill=gr[1])
        d.rectangle((19, 15, 24, 17), fill=gr[1])
        d.line([(14, 7), (14, 27)], fill=gr[3])
    elif name == 'reeds':
        gr = A.ramp('green')
        for x in (7, 11, 15, 20, 24):
            d.line([(x, 28), (x + 1, 10 + x % 5)], fill=gr[2])
            d.rectangle((x, 9 + x % 5, x + 1, 13 + x % 5), fill=(110, 70, 36))
        return img
    elif name == 'puddle':
        d.ellipse((6, 12, 26, 24), fill=(60, 90, 130))
        d.line([(10, 15), (16, 15)], fill=(140, 170, 210))
        return img
    elif name == 'barrel':
        _shadow(d, (7, 24, 27, 31))
        d.rounded_rectangle((8, 6, 24, 28), 4, fill=w[2])
        d.rectangle((8, 10, 24, 11), fill=s[1])
        d.rectangle((8, 23, 24, 24), fill=s[1])
        d.line([(11, 7), (11, 27)], fill=w[3])
        d.ellipse((9, 4, 23, 9), fill=w[1])
    elif name == 'crate':
        _shadow(d, (5, 24, 29, 31))
        A.shade_rect(d, (6, 6, 26, 27), w)
        d.line([(6, 6), (26, 27)], fill=w[1], width=2)
        d.rectangle((6, 6, 26, 27), outline=w[0])
    elif name == 'table':
        _shadow(d, (3, 22, 31, 31))
        d.rectangle((4, 20, 6, 28), fill=w[0])
        d.rectangle((25, 20, 27, 28), fill=w[0])
        A.shade_rect(d, (2, 8, 29, 20), w)
        d.ellipse((8, 10, 13, 14), fill=(220, 220, 230))
        d.rectangle((18, 10, 20, 15), fill=(150, 40, 40))
    elif name == 'chair':
        d.rectangle((10, 4, 22, 14), fill=w[2])
        d.rectangle((10, 14, 22, 20), fill=w[1])
        d.rectangle((10, 20, 11, 28), fill=w[0])
        d.rectangle((21, 20, 22, 28), fill=w[0])
    elif name == 'bed':
        d.rectangle((5, 2, 27, 30), fill=w[1])
        d.rectangle((7, 4, 25, 11), fill=(236, 236, 240))
        d.rectangle((7, 12, 25, 28), fill=(150, 40, 50))
        d.line([(7, 12), (25, 12)], fill=(200, 80, 80))
    elif name == 'shelf':
        A.shade_rect(d, (3, 2, 28, 29), w)
        r = A.rng(5)
        for y in (4, 13, 22):
            x = 5
            while x < 26:
                c = r.choice([(150, 40, 40), (40, 70, 140), (50, 110, 50), (150, 120, 40)])
                d.rectangle((x, y, x + 1, y + 6), fill=c)
                x += 3
            d.line([(4, y + 7), (27, y + 7)], fill=w[0])
    elif name == 'altar':
        _shadow(d, (3, 24, 31, 31))
        A.shade_rect(d, (4, 12, 27, 27), s)
        A.shade_rect(d, (2, 9, 29, 13), A.ramp('white'))
        d.rectangle((14, 3, 17, 9), fill=g[2])
        d.rectangle((12, 5, 19, 6), fill=g[2])
    elif name == 'statue':
        _shadow(d, (6, 24, 28, 31))
        A.shade_rect(d, (8, 22, 24, 28), s)
        d.ellipse((12, 2, 20, 9), fill=s[2])
        d.rectangle((11, 9, 21, 22), fill=s[2])
        d.line([(11, 9), (11, 22)], fill=s[3])
        d.rectangle((21, 9, 21, 22), fill=s[1])
    elif name == 'pillar':
        _shadow(d, (8, 24, 30, 31))
        d.rectangle((10, 4, 22, 28), fill=A.ramp('white')[2])
        d.line([(12, 4), (12, 28)], fill=A.ramp('white')[3])
        d.line([(20, 4), (20, 28)], fill=A.ramp('white')[1])
        d.rectangle((8, 2, 24, 5), fill=A.ramp('white')[3])
        d.rectangle((8, 26, 24, 29), fill=A.ramp('white')[1])
    elif name == 'torch':
        d.rectangle((15, 12, 17, 29), fill=s[1])
        d.rectangle((12, 10, 20, 13), fill=s[2])
        d.polygon([(16, 1), (12, 10), (20, 10)], fill=(240, 140, 30))
        d.polygon([(16, 4), (14, 10), (18, 10)], fill=(252, 230, 110))
    elif name == 'brazier':
        d.polygon([(8, 14), (24, 14), (20, 22), (12, 22)], fill=s[1])
        d.line([(12, 22), (10, 29)], fill=s[0], width=2)
        d.line([(20, 22), (22, 29)], fill=s[0], width=2)
        d.ellipse((9, 4, 23, 15), fill=(236, 120, 26))
        d.ellipse((12, 7, 20, 14), fill=(252, 220, 100))
    elif name == 'fountain':
        d.ellipse((2, 8, 29, 30), fill=s[1])
        d.ellipse((3, 8, 28, 28), fill=s[2])
        d.ellipse((6, 11, 25, 25), fill=(50, 100, 170))
        d.rectangle((14, 6, 17, 18), fill=s[3])
        d.line([(15, 6), (10, 14)], fill=(180, 210, 240))
        d.line([(16, 6), (21, 14)], fill=(180, 210, 240))
    elif name == 'throne':
        gg = A.ramp('red')
        d.rectangle((7, 2, 24, 28), fill=g[1])
        d.rectangle((9, 4, 22, 18), fill=gg[1])
        d.rectangle((7, 18, 24, 24), fill=g[2])
        d.rectangle((9, 19, 22, 23), fill=gg[2])
    elif name == 'anvil':
        d.polygon([(5, 10), (26, 10), (22, 14), (10, 14)], fill=s[1])
        d.rectangle((12, 14, 19, 22), fill=s[0])
        d.rectangle((9, 22, 22, 26), fill=s[1])
        d.line([(5, 10), (26, 10)], fill=s[3])
    elif name == 'rubble':
        for x, y, k in ((6, 18, 6), (14, 12, 8), (20, 20, 5), (10, 24, 4)):
            d.polygon([(x, y + k), (x + 1, y), (x + k, y + 1), (x + k + 1, y + k)], fill=s[1])
            d.line([(x + 1, y), (x + k, y + 1)], fill=s[3])
        return img
    elif name == 'blood':
        d.ellipse((8, 12, 22, 22), fill=(120, 16, 20))
        d.ellipse((20, 18, 26, 23), fill=(120, 16, 20))
        d.point((12, 14), fill=(180, 50, 50))
        return img
    elif name.startswith('rug'):
        c = A.ramp('red' if name == 'rug_r' else 'blue')
        d.rectangle((2, 2, 29, 29), fill=c[1])
        d.rectangle((4, 4, 27, 27), outline=g[2])
        d.rectangle((10, 10, 21, 21), fill=c[2])
        d.polygon([(16, 11), (20, 16), (16, 20), (12, 16)], fill=g[2])
        return img
    elif name == 'candles':
        for x in (9, 15, 21):
            d.rectangle((x, 14, x + 2, 24), fill=(238, 230, 200))
            d.point((x + 1, 12), fill=(250, 200, 60))
            d.point((x + 1, 13), fill=(250, 240, 150))
    elif name == 'grave':
        _shadow(d, (6, 24, 28, 31))
        d.rounded_rectangle((9, 4, 23, 26), 6, fill=s[2])
        d.line([(10, 8), (10, 25)], fill=s[3])
        d.rectangle((14, 9, 18, 10), fill=s[0])
        d.rectangle((15, 7, 16, 16), fill=s[0])
        d.rectangle((8, 25, 24, 27), fill=(90, 70, 50))
    elif name == 'cross':
        w2 = A.ramp('wood')
        d.rectangle((14, 4, 17, 28), fill=w2[2])
        d.rectangle((8, 9, 23, 12), fill=w2[2])
    elif name == 'tent':
        c = A.ramp('red')
        d.polygon([(16, 3), (2, 28), (30, 28)], fill=c[1])
        d.polygon([(16, 3), (2, 28), (16, 28)], fill=c[2])
        d.polygon([(16, 14), (12, 28), (20, 28)], fill=(40, 20, 20))
    elif name == 'campfire':
        for a in range(0, 360, 45):
            x = 16 + int(10 * math.cos(math.radians(a)))
            y = 18 + int(7 * math.sin(math.radians(a)))
            d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=s[1])
        d.line([(10, 22), (22, 16)], fill=w[1], width=2)
        d.line([(10, 16), (22, 22)], fill=w[1], width=2)
        d.polygon([(16, 5), (11, 19), (21, 19)], fill=(240, 130, 30))
        d.polygon([(16, 10), (14, 19), (18, 19)], fill=(252, 228, 110))
    elif name == 'hay':
        y2 = A.ramp('yellow')
        d.ellipse((4, 8, 28, 28), fill=y2[1])
        d.ellipse((5, 8, 25, 24), fill=y2[2])
        d.line([(9, 14), (14, 12)], fill=y2[3])
    elif name == 'log':
        d.rectangle((4, 14, 27, 22), fill=w[1])
        d.line([(4, 14), (27, 14)], fill=w[3])
        d.ellipse((24, 14, 30, 22), fill=w[3])
        d.ellipse((26, 16, 28, 20), fill=w[2])
    elif name == 'standing':
        d.polygon([(10, 28), (9, 8), (14, 2), (21, 4), (23, 28)], fill=s[1])
        d.polygon([(10, 26), (9, 8), (14, 2), (15, 26)], fill=s[2])
    elif name == 'fence_h':
        d.rectangle((0, 12, 31, 13), fill=w[2])
        d.rectangle((0, 19, 31, 20), fill=w[2])
        for x in (3, 15, 27):
            d.rectangle((x, 8, x + 2, 24), fill=w[1])
    elif name == 'fence_v':
        d.rectangle((14, 0, 17, 31), fill=w[2])
        for y in (4, 16, 28):
            d.rectangle((12, y, 19, y + 2), fill=w[1])
    elif name == 'fence_c':
        d.rectangle((14, 12, 31, 13), fill=w[2])
        d.rectangle((14, 19, 31, 20), fill=w[2])
        d.rectangle((14, 12, 17, 31), fill=w[2])
        d.rectangle((13, 8, 18, 24), fill=w[1])
    elif name == 'stairs_down':
        for i in range(6):
            c = 140 - i * 20
            d.rectangle((4, 4 + i * 4, 27, 7 + i * 4), fill=(c, c - 4, c - 8))
        return A.inner_outline(img)
    elif name == 'stairs_up':
        for i in range(6):
            c = 60 + i * 18
            d.rectangle((4, 4 + i * 4, 27, 7 + i * 4), fill=(c, c - 4, c - 8))
            d.line([(4, 4 + i * 4), (27, 4 + i * 4)], fill=(c + 30, c + 26, c + 22))
        return A.inner_outline(img)
    elif name == 'trapdoor':
        A.shade_rect(d, (6, 6, 25, 25), w)
        d.line([(6, 15), (25, 15)], fill=w[0])
        d.ellipse((14, 18, 18, 22), outline=s[2])
        return img
    elif name == 'pit':
        d.ellipse((4, 6, 28, 26), fill=(20, 16, 18))
        d.arc((4, 6, 28, 26), 200, 340, fill=(90, 80, 70))
        return img
    return A.outline(img)


def on(ground, *objs):
    img = ground.convert('RGBA')
    for o in objs:
        img.alpha_composite(o)
    return img.convert('RGB')


# ---------------------------------------------------------------- structures

def door(wall, floor, vertical, state, kind='wood'):
    """A door in a wall drawn as the wall rows draw walls: a dark cap seen
    from above and a brick face on the south side.  A horizontal wall runs
    across the tile with its face at the bottom; a vertical one runs down the
    middle of the tile."""
    base = np.array(floor if isinstance(floor, Image.Image) else texture(floor)).astype(int)
    wt = np.array(texture(wall)).astype(int)
    cap = np.clip(wt * 0.2 + np.array((38, 36, 50)), 0, 255)
    out = base.copy()
    if not vertical:
        out[:20] = cap[:20]
        out[0] = np.clip(cap[0] + 34, 0, 255)
        out[20:] = np.clip(wt[20:] * np.array((1.08, 0.98, 0.92)), 0, 255)
        out[20] = np.clip(cap[20] + 60, 0, 255)
        box = (9, 18, 22, 31)
    else:
        out[:, 8:24] = cap[:, 8:24]
        out[:, 8] = np.clip(cap[:, 8] + 34, 0, 255)
        out[:, 23] = np.clip(cap[:, 23] - 20, 0, 255)
        out[:, 24:27] = (out[:, 24:27] * 0.6).astype(int)
        box = (8, 7, 23, 24)
    img = _img(out.astype(np.uint8))
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    if state == 'open':
        if not vertical:
            d.rectangle(box, fill=(20, 16, 22))
            d.rectangle((x0 + 1, y1 - 3, x1 - 1, y1), fill=tuple(int(v) for v in base[30, 12]))
            d.rectangle((x0 - 3, y0, x0 - 1, y1), fill=(96, 64, 34))
        else:
            img.paste(_img(base.astype(np.uint8)).crop((x0, y0, x1 + 1, y1 + 1)), (x0, y0))
            d.rectangle((x0, y0 - 2, x1, y0), fill=(96, 64, 34))
    elif kind == 'wood':
        wr = A.ramp('wood')
        d.rectangle(box, fill=wr[2])
        if not vertical:
            for x in range(x0 + 3, x1, 4):
                d.line([(x, y0 + 1), (x, y1)], fill=wr[1])
            d.line([(x0, y0 + 4), (x1, y0 + 4)], fill=A.ramp('iron')[1])
            d.point((x1 - 3, (y0 + y1) // 2 + 1), fill=(230, 200, 80))
        else:
            for y in range(y0 + 3, y1, 4):
                d.line([(x0 + 1, y), (x1 - 1, y)], fill=wr[1])
            d.line([(x0 + 4, y0), (x0 + 4, y1)], fill=A.ramp('iron')[1])
        d.rectangle(box, outline=wr[0])
    else:
        s_ = A.ramp('iron')
        d.rectangle(box, fill=(22, 18, 24))
        if not vertical:
            for x in range(x0 + 1, x1, 3):
                d.line([(x, y0), (x, y1)], fill=s_[2])
            d.line([(x0, y0 + 5), (x1, y0 + 5)], fill=s_[3])
        else:
            for y in range(y0 + 1, y1, 3):
                d.line([(x0, y), (x1, y)], fill=s_[2])
            d.line([(x0 + 5, y0), (x0 + 5, y1)], fill=s_[3])
        d.rectangle(box, outline=s_[0])
    return img


def bridge(under, vertical, part, kind='wood'):
    img = texture(under).copy()
    d = ImageDraw.Draw(img)
    if kind == 'wood':
        w = A.ramp('wood')
        if not vertical:
            x0 = 4 if part == 0 else 0
            x1 = 27 if part == 2 else 31
            for x in range(x0, x1 + 1, 4):
                d.rectangle((x, 6, x + 2, 25), fill=w[2])
                d.line([(x, 6), (x, 25)], fill=w[3])
            d.line([(x0, 6), (x1, 6)], fill=w[0])
            d.line([(x0, 25), (x1, 25)], fill=w[0])
            d.line([(x0, 26), (x1, 26)], fill=(20, 40, 70))
        else:
            y0 = 4 if part == 0 else 0
            y1 = 27 if part == 2 else 31
            for y in range(y0, y1 + 1, 4):
                d.rectangle((6, y, 25, y + 2), fill=w[2])
                d.line([(6, y), (25, y)], fill=w[3])
            d.line([(6, y0), (6, y1)], fill=w[0])
            d.line([(25, y0), (25, y1)], fill=w[0])
            d.line([(26, y0), (26, y1)], fill=(20, 40, 70))
    else:
        s = A.ramp('grey')
        road = tex_road(3)
        if not vertical:
            img.paste(road.crop((0, 5, 32, 27)), (0, 5))
            d.rectangle((0, 3, 31, 5), fill=s[3])
            d.rectangle((0, 26, 31, 28), fill=s[1])
            d.line([(0, 29), (31, 29)], fill=(20, 40, 70))
        else:
            img.paste(road.crop((5, 0, 27, 32)), (5, 0))
            d.rectangle((3, 0, 5, 31), fill=s[3])
            d.rectangle((26, 0, 28, 31), fill=s[1])
            d.line([(29, 0), (29, 31)], fill=(20, 40, 70))
    return img


def arena(part):
    """The training arena: a chequered floor of sanded squares inside a
    brick wall one tile thick."""
    if part == 'outside':
        img = _img(_flat((24, 22, 30)))
        r = A.rng(889)
        _speckle(img, r, [(36, 32, 44)], 30)
        return img
    if part in ('floor_a', 'floor_b'):
        c = (190, 170, 128) if part == 'floor_a' else (138, 116, 86)
        img = _img(_flat(c))
        r = A.rng(882 if part == 'floor_a' else 885)
        _speckle(img, r, [tuple(v - 12 for v in c)], 26)
        _speckle(img, r, [tuple(v + 10 for v in c)], 12)
        d = ImageDraw.Draw(img)
        d.line([(0, 0), (31, 0)], fill=tuple(v + 22 for v in c))
        d.line([(0, 0), (0, 31)], fill=tuple(v + 16 for v in c))
        d.line([(0, 31), (31, 31)], fill=tuple(v - 30 for v in c))
        d.line([(31, 0), (31, 31)], fill=tuple(v - 24 for v in c))
        return img
    img = tex_bricks(883, (140, 110, 90))
    d = ImageDraw.Draw(img)
    rim, dark = (200, 176, 150), (40, 30, 30)
    if part in ('top', 'tl', 'tr'):
        d.line([(0, 0), (31, 0)], fill=rim)
    if part == 'top':               # the top and the bottom wall: a rim on both faces
        d.line([(0, 31), (31, 31)], fill=dark)
        d.line([(0, 30), (31, 30)], fill=rim)
    if part == 'left':
        d.line([(31, 0), (31, 31)], fill=dark)
        d.line([(0, 0), (0, 31)], fill=rim)
    if part == 'right':
        d.line([(0, 0), (0, 31)], fill=dark)
        d.line([(31, 0), (31, 31)], fill=rim)
    if part == 'tl':
        d.line([(0, 0), (0, 31)], fill=rim)
        d.line([(31, 31), (31, 31)], fill=dark)
    if part == 'tr':
        d.line([(31, 0), (31, 31)], fill=rim)
    return img


# ---------------------------------------------------------------- catalogue

MARBLE = (206, 200, 196)
DARK_FLAGS = (86, 82, 92)

# A decoration stands in the battles on other floors than the one it was
# first drawn on; each of these draws it on that floor (rows 42 and 43), so
# that no square of a foreign ground shows around it.  The data compiler
# picks the one that fits from the cells around (content/quests/grounds.tsv).
ON_FLOORS = [
    [('bush', 'farmland', 0, 1), ('oak', 'dirt', 0, 0), ('pine', 'dirt', 0, 0),
     ('oak', 'swamp', 0, 0), ('pine', 'swamp', 0, 0), ('fence_h', 'farmland', 0, 1),
     ('fence_h', 'dirt', 0, 1), ('fence_h', 'flagstones', 0, 1), ('hay', 'planks', 0, 1),
     ('hay', 'dirt', 0, 1), ('boulder_cave', 'cave floor', 0, 1),
     ('giant_mushrooms', 'cave floor', 0, 1), ('rubble', 'planks', 1, 1),
     ('rubble', 'cave floor', 1, 1), ('bones', 'dark flagstones', 1, 1),
     ('bones', 'cave floor', 1, 1), ('table', 'flagstones', 0, 1), ('chair', 'flagstones', 0, 1),
     ('anvil', 'dark flagstones', 0, 1), ('blood', 'dark flagstones', 1, 1)],
    [('brazier', 'dark flagstones', 0, 1), ('brazier', 'marble', 0, 1),
     ('pillar', 'dark flagstones', 0, 1), ('pillar', 'marble', 0, 1),
     ('pillar', 'cave floor', 0, 1), ('statue', 'dark flagstones', 0, 1),
     ('statue', 'marble', 0, 1), ('statue', 'cave floor', 0, 1),
     ('altar', 'dark flagstones', 0, 1), ('altar', 'marble', 0, 1), ('throne', 'marble', 0, 1),
     ('open door', 'dark flagstones', 1, 1), ('open door across', 'dark flagstones', 1, 1),
     ('iron gate', 'dark flagstones', 0, 1), ('stairs_down', 'dark flagstones', 1, 1),
     ('brazier', 'cave floor', 0, 1), ('anvil', 'marble', 0, 1), ('rubble', 'dark flagstones', 1, 1),
     ('table', 'dark flagstones', 0, 1), ('chair', 'dark flagstones', 0, 1)],
]


def floor_picture(name):
    return {'farmland': lambda: texture('farmland', 20), 'dirt': lambda: texture('dirt'),
            'swamp': lambda: texture('swamp'), 'flagstones': lambda: tex_flags(600),
            'planks': lambda: tex_planks(630), 'cave floor': lambda: texture('cavefloor', 20),
            'dark flagstones': lambda: tex_flags(620, DARK_FLAGS),
            'marble': lambda: tex_flags(610, MARBLE)}[name]()


def decorations_on_floors(put, draw):
    for row, entries in zip((42, 43), ON_FLOORS):
        for i, (name, floor, move, see) in enumerate(entries):
            ground = floor_picture(floor)
            if name == 'open door':
                img = door('bricks', ground, True, 'open')
                label = f'vertical wooden door in stone wall, open, on {floor}'
            elif name == 'open door across':
                img = door('bricks', ground, False, 'open')
                label = f'horizontal wooden door in stone wall, open, on {floor}'
            elif name == 'iron gate':
                img = door('bricks', ground, True, 'closed', 'iron')
                label = f'vertical iron gate in stone wall, closed, on {floor}'
            else:
                img = on(ground, draw(name))
                label = f'{name.replace("_", " ")} on {floor}'
            put(row * 20 + i, img, label, move, see)

def build():
    tiles = {}

    def put(n, img, name, move, see):
        assert 0 <= n < 900 and n not in tiles, n
        tiles[n] = (img, name, move, see)

    def plain_row(row, terrain, names_objs):
        """20 tiles of one ground: plain variants, then objects on it."""
        for i, entry in enumerate(names_objs):
            n = row * 20 + i
            if entry is None:
                put(n, texture(terrain, i), f'{terrain} {i}', *PROPS[terrain])
            else:
                label, o, move, see = entry
                put(n, on(texture(terrain, 0), o), f'{label} on {terrain}', move, see)

    def plain(k, terrain):
        return [None] * k

    def objs(terrain, spec):
        return [(name, obj_or_tree(name), mv, se) for name, mv, se in spec]

    def obj_or_tree(name):
        if name in ('oak', 'pine', 'snowpine', 'dead', 'palm', 'fruit', 'bush'):
            return draw_tree(name)
        if name.startswith('boulder'):
            return draw_boulder({'boulder': (126, 120, 112), 'boulder_sand': (172, 142, 100),
                                 'boulder_snow': (170, 178, 194), 'boulder_cave': (92, 84, 78)}[name])
        return obj(name)

    # 0-5: grounds with their details
    plain_row(0, 'grass', plain(4, 'grass') + objs('grass', [
        ('flowers_y', 1, 1), ('flowers_w', 1, 1), ('flowers_r', 1, 1), ('flowers_b', 1, 1),
        ('stones', 1, 1), ('mushrooms', 1, 1), ('puddle', 1, 1), ('bones', 1, 1),
        ('bush', 0, 1), ('stump', 0, 1), ('sign', 0, 1), ('well', 0, 1),
        ('grave', 0, 1), ('cross', 0, 1), ('campfire', 0, 1), ('hay', 0, 1)]))
    plain_row(1, 'dirt', plain(6, 'dirt') + objs('dirt', [
        ('stones', 1, 1), ('bones', 1, 1), ('puddle', 1, 1), ('blood', 1, 1),
        ('rubble', 1, 1), ('log', 0, 1), ('tent', 0, 0), ('barrel', 0, 1),
        ('crate', 0, 1), ('boulder', 0, 1), ('dead', 0, 1), ('stump', 0, 1),
        ('campfire', 0, 1), ('pit', 0, 1)]))
    plain_row(2, 'sand', plain(8, 'sand') + objs('sand', [
        ('stones', 1, 1), ('bones', 1, 1), ('cactus', 0, 1), ('cactus', 0, 1),
        ('palm', 0, 1), ('palm', 0, 1), ('boulder_sand', 0, 1), ('boulder_sand', 0, 1),
        ('standing', 0, 1), ('tent', 0, 0), ('campfire', 0, 1), ('pit', 0, 1)]))
    plain_row(3, 'snow', plain(8, 'snow') + objs('snow', [
        ('stones', 1, 1), ('bones', 1, 1), ('snowpine', 0, 0), ('snowpine', 0, 0),
        ('boulder_snow', 0, 1), ('boulder_snow', 0, 1), ('dead', 0, 1), ('campfire', 0, 1),
        ('tent', 0, 0), ('standing', 0, 1), ('log', 0, 1), ('blood', 1, 1)]))
    plain_row(4, 'swamp', plain(8, 'swamp') + objs('swamp', [
        ('reeds', 1, 1), ('reeds', 1, 1), ('mushrooms', 1, 1), ('bones', 1, 1),
        ('dead', 0, 1), ('dead', 0, 1), ('stump', 0, 1), ('log', 0, 1),
        ('puddle', 1, 1), ('grave', 0, 1), ('boulder', 0, 1), ('bush', 0, 1)]))
    for i in range(20):
        n = 100 + i
        if i < 6:
            put(n, texture('water', i), f'deep water {i}', 0, 1)
        elif i < 10:
            put(n, tex_ford(500 + i),
                f'shallow ford {i - 6}', 1, 1)
        elif i < 14:
            put(n, texture('lava', i), f'lava {i - 10}', 0, 1)
        elif i < 16:
            put(n, texture('ice', i), f'ice {i - 14}', 1, 1)
        elif i < 18:
            put(n, texture('bog', i), f'deep bog {i - 16}', 0, 1)
        else:
            put(n, texture('void', i), f'chasm {i - 18}', 0, 1)

    # transition rows: top over under, style, extras
    def transition_row(row, top, under, style, extras=(), threshold=3, wall=False):
        for bits in range(16):
            n = row * 20 + bits
            img = blend(texture(top), texture(under), bits, n, 'wall' if wall else style)
            count = bin(bits).count('1')
            tm, ts = PROPS[top]
            um, us = PROPS[under]
            is_top = count >= threshold
            if wall:
                is_top = count >= 1
            move, see = (tm, ts) if is_top else (um, us)
            put(n, img, f'{top} over {under} corners {bits:04b}', move, see)
        for i, e in enumerate(extras):
            label, img, move, see = e
            put(row * 20 + 16 + i, img, label, move, see)

    def var(terrain, k):
        return [(f'{terrain} {k + i}', texture(terrain, k + i), *PROPS[terrain]) for i in range(4)]

    def woods_row(row, wood, under, extras, bark=True):
        """A wood over a ground: its edge follows the crowns, trunks show
        under its southern rim, and a cell is wood when three or four of its
        corners are (so the trees at its edge hide no walkable half cell)."""
        shape = 0.3 * (forest.crown_field(wood) - 0.5)
        for bits in range(16):
            n = row * 20 + bits
            img = blend(texture(wood), texture(under), bits, n, 'high', shape)
            if bark:
                img = forest.trunks(img, corner_field(bits, n) + shape > 0.5, wood)
            props = PROPS[wood if bin(bits).count('1') >= 3 else under]
            put(n, img, f'{wood} over {under} corners {bits:04b}', *props)
        for i, (label, img, move, see) in enumerate(extras):
            put(row * 20 + 16 + i, img, label, move, see)

    def insides(wood):
        return [(f'{wood}, inside {v}', forest.canopy(wood, v), *PROPS[wood]) for v in range(1, 5)]

    def trees(ground, names):
        return [(f'{nm} on {ground}', on(texture(ground), obj_or_tree(nm)), 0,
                 0 if 'pine' in nm or nm == 'oak' or nm == 'fruit' else 1) for nm in names]

    transition_row(6, 'dirt', 'grass', 'soft', var('dirt', 20), threshold=2)
    transition_row(7, 'road', 'grass', 'soft', var('road', 20), threshold=2)
    transition_row(8, 'sand', 'grass', 'soft', var('sand', 20), threshold=2)
    transition_row(9, 'water', 'ford', 'soft', var('ford', 20))
    transition_row(10, 'swamp', 'grass', 'soft', var('swamp', 20), threshold=2)
    transition_row(11, 'water', 'grass', 'shore', var('water', 20))
    transition_row(12, 'water', 'sand', 'shore', var('water', 24))
    transition_row(13, 'ice', 'snow', 'soft', var('ice', 20), threshold=2)
    transition_row(14, 'lava', 'dirt', 'lava', var('lava', 20))
    transition_row(15, 'water', 'dirt', 'shore', var('water', 28))
    woods_row(16, 'forest', 'grass', trees('grass', ['oak', 'pine', 'fruit', 'dead']))
    woods_row(17, 'pines', 'snow', insides('pines'))
    transition_row(18, 'rock', 'grass', 'high', trees('grass', ['boulder', 'boulder', 'standing', 'rubble']))
    transition_row(19, 'sand', 'cavefloor', 'soft', var('sand', 40), threshold=2)
    transition_row(20, 'snowrock', 'snow', 'high', trees('snow', ['boulder_snow', 'boulder_snow', 'standing', 'stones']))
    transition_row(21, 'cavewall', 'cavefloor', 'wall', var('cavefloor', 20), wall=True)
    transition_row(22, 'bricks', 'flags', 'wall', var('flags', 20), wall=True)
    transition_row(23, 'bricks', 'grass', 'wall', [
        ('rubble on grass', on(texture('grass'), obj('rubble')), 1, 1),
        ('pillar on grass', on(texture('grass'), obj('pillar')), 0, 1),
        ('statue on grass', on(texture('grass'), obj('statue')), 0, 1),
        ('fountain on grass', on(texture('grass'), obj('fountain')), 0, 1)], wall=True)
    transition_row(24, 'woodwall', 'planks', 'wall', var('planks', 20), wall=True)

    # 25: floors
    row = 25
    floors = []
    for i in range(4):
        floors.append((f'flagstones {i}', tex_flags(600 + i), 1, 1))
    for i in range(4):
        floors.append((f'marble {i}', tex_flags(610 + i, MARBLE), 1, 1))
    for i in range(4):
        floors.append((f'dark flagstones {i}', tex_flags(620 + i, DARK_FLAGS), 1, 1))
    for i in range(4):
        floors.append((f'planks {i}', tex_planks(630 + i), 1, 1))
    for i in range(2):
        floors.append((f'dark planks {i}', tex_planks(640 + i, (104, 70, 42)), 1, 1))
    floors.append(('red rug on flagstones', on(tex_flags(600), obj('rug_r')), 1, 1))
    floors.append(('blue rug on flagstones', on(tex_flags(600), obj('rug_b')), 1, 1))
    for i, (label, img, m, s) in enumerate(floors):
        put(row * 20 + i, img, label, m, s)

    # 26: doors, stairs and hatches
    row = 26
    items = []
    for vertical in (False, True):
        for state in ('closed', 'open'):
            mv = 1 if state == 'open' else 0
            items.append((f'{"vertical" if vertical else "horizontal"} wooden door in stone wall, {state}',
                          door('bricks', 'flags', vertical, state), mv, mv))
    for vertical in (False, True):
        for state in ('closed', 'open'):
            mv = 1 if state == 'open' else 0
            items.append((f'{"vertical" if vertical else "horizontal"} door in timber wall, {state}',
                          door('woodwall', 'planks', vertical, state), mv, mv))
    for vertical in (False, True):
        for state in ('closed', 'open'):
            mv = 1 if state == 'open' else 0
            items.append((f'{"vertical" if vertical else "horizontal"} iron gate in stone wall, {state}',
                          door('bricks', 'flags', vertical, state, 'iron'), mv, 1))
    for vertical in (False, True):
        for state in ('closed', 'open'):
            mv = 1 if state == 'open' else 0
            items.append((f'{"vertical" if vertical else "horizontal"} cave gate, {state}',
                          door('cavewall', 'cavefloor', vertical, state, 'iron'), mv, 1))
    items += [
        ('stairs down on flagstones', on(tex_flags(600), obj('stairs_down')), 1, 1),
        ('stairs up on flagstones', on(tex_flags(600), obj('stairs_up')), 1, 1),
        ('trapdoor on planks', on(tex_planks(630), obj('trapdoor')), 1, 1),
        ('pit on cave floor', on(texture('cavefloor'), obj('pit')), 0, 1)]
    for i, (label, img, m, s) in enumerate(items):
        put(row * 20 + i, img, label, m, s)

    # 27: bridges
    row = 27
    items = []
    for under in ('water', 'lava', 'void'):
        for vertical in (False, True):
            for part, pn in ((0, 'start'), (1, 'middle'), (2, 'end')):
                if under != 'water' and part != 1:
                    continue
                items.append((f'wooden bridge over {under}, {"vertical" if vertical else "horizontal"} {pn}',
                              bridge(under, vertical, part), 1, 1))
    for vertical in (False, True):
        for part, pn in ((0, 'start'), (1, 'middle'), (2, 'end')):
            items.append((f'stone bridge over water, {"vertical" if vertical else "horizontal"} {pn}',
                          bridge('water', vertical, part, 'stone'), 1, 1))
    items = items[:20]
    while len(items) < 20:
        k = len(items)
        items.append((f'stone bridge over lava, {"vertical" if k % 2 else "horizontal"}',
                      bridge('lava', bool(k % 2), 1, 'stone'), 1, 1))
    for i, (label, img, m, s) in enumerate(items):
        put(row * 20 + i, img, label, m, s)

    # 28: furniture indoors
    row = 28
    names = ['table', 'chair', 'bed', 'barrel', 'crate', 'shelf', 'altar', 'statue', 'pillar',
             'torch', 'brazier', 'fountain', 'throne', 'anvil', 'rubble', 'bones', 'blood',
             'candles', 'stairs_down', 'stairs_up']
    walk = {'rubble', 'bones', 'blood', 'stairs_down', 'stairs_up'}
    for i, nm in enumerate(names):
        ground = tex_planks(630) if nm in ('table', 'chair', 'bed', 'shelf', 'barrel', 'crate') else tex_flags(600)
        m = 1 if nm in walk else 0
        put(row * 20 + i, on(ground, obj(nm)), f'{nm} indoors', m, 1 if nm != 'shelf' else 0)

    # 29: outdoor objects
    row = 29
    names = ['fence_h', 'fence_v', 'fence_c', 'tent', 'campfire', 'hay', 'log', 'well', 'grave',
             'cross', 'sign', 'statue', 'standing', 'barrel', 'crate', 'torch', 'brazier', 'altar',
             'pillar', 'anvil']
    for i, nm in enumerate(names):
        put(row * 20 + i, on(texture('grass'), obj(nm)), f'{nm} on grass', 0, 0 if nm == 'tent' else 1)

    transition_row(30, 'road', 'dirt', 'soft', var('road', 30), threshold=2)
    transition_row(31, 'lava', 'cavefloor', 'lava', var('lava', 30))
    transition_row(32, 'water', 'cavefloor', 'shore', var('water', 32))
    transition_row(33, 'bog', 'swamp', 'soft', var('bog', 30))
    woods_row(34, 'forest', 'water', insides('forest'), bark=False)
    plain_row(35, 'autumn', plain(8, 'autumn') + objs('autumn', [
        ('flowers_y', 1, 1), ('flowers_r', 1, 1), ('stones', 1, 1), ('mushrooms', 1, 1),
        ('dead', 0, 1), ('bush', 0, 1), ('stump', 0, 1), ('log', 0, 1),
        ('grave', 0, 1), ('cross', 0, 1), ('boulder', 0, 1), ('hay', 0, 1)]))
    transition_row(36, 'autumn', 'grass', 'soft', var('autumn', 20), threshold=2)
    woods_row(37, 'forest', 'autumn', trees('autumn', ['oak', 'dead', 'dead', 'pine']))
    transition_row(38, 'farmland', 'grass', 'soft', var('farmland', 20), threshold=2)
    transition_row(39, 'ford', 'grass', 'shore', var('cavewall', 20), threshold=2)
    transition_row(40, 'water', 'swamp', 'shore', var('swamp', 30))
    transition_row(41, 'rock', 'dirt', 'high', trees('dirt', ['boulder', 'rubble', 'standing', 'dead']))
    decorations_on_floors(put, obj_or_tree)

    # 44: the training arena at 882-889 and a few plain fills
    put(880, texture('void', 0), 'black void', 0, 0)
    put(881, tex_flags(881, (176, 160, 126)), 'arena sand flagstones, plain', 1, 1)
    put(882, arena('floor_a'), 'arena floor, light square', 1, 1)
    put(883, arena('top'), 'arena wall, top and bottom', 0, 0)
    put(884, arena('tr'), 'arena wall, top-right corner', 0, 0)
    put(885, arena('floor_b'), 'arena floor, dark square', 1, 1)
    put(886, arena('tl'), 'arena wall, top-left corner', 0, 0)
    put(887, arena('right'), 'arena wall, right side', 0, 0)
    put(888, arena('left'), 'arena wall, left side', 0, 0)
    put(889, arena('outside'), 'outside the arena', 0, 0)
    for i in range(890, 900):
        put(i, texture('grass', 40 + i), f'grass {40 + i - 890}', 1, 1)

    assert sorted(tiles) == list(range(900)), [n for n in range(900) if n not in tiles]
    return tiles


def main():
    tiles = build()
    sheet = Image.new('RGB', (640, 1440))
    for n, (img, _, _, _) in tiles.items():
        sheet.paste(img, ((n % 20) * 32, (n // 20) * 32))
    A.save(sheet, 'BackGrd')
    off = tex_void(77)
    d = ImageDraw.Draw(off)
    for i in range(-32, 32, 8):
        d.line([(i, 31), (i + 31, 0)], fill=(34, 30, 44))
    A.save(off, 'OffScreenTile')
    path = os.path.join(A.ROOT, 'content', 'tiles.tsv')
    with open(path, 'w') as f:
        f.write('tile\tmove\tsee\tname\n')
        f.write('# The map tiles of "BackGrd" (tile n at column n % 20, row n / 20, 32x32 each).\n')
        f.write('# tile: the tile number 0-899.  move: the move class 0-3 (0 impassable,\n')
        f.write('# 1 open ground that movement ranges cover).  see: 1 when sight and range pass\n')
        f.write('# over the tile although nobody may walk onto it, 0 otherwise.  name: what it shows.\n')
        f.write('# Transition tiles: "A over B corners dcba" has terrain A at the corners whose\n')
        f.write('# bit is 1: a = north-west, b = north-east, c = south-west, d = south-east.\n')
        f.write('# Made by tools/art/tiles.py; change the drawing and the catalogue together.\n')
        for n in range(900):
            _, name, move, see = tiles[n]
            f.write(f'{n}\t{move}\t{see}\t{name}\n')


if __name__ == '__main__':
    main()
