#!/usr/bin/python3
"""Draws "Affects"/"AffectsMk": 150 effect pictures of 64x64, 10 a row.

The action scene places each picture by its class so that the target's cell
lies at a fixed place inside it: class 0 above the cell (the cell is just
below the picture), 1 centred (cell at 16..47), 2 cell at y -8..23, 3 cell at
y -16..15, 4 wholly below the cell.  Each picture is drawn around the point
where it meets its target.  40 reads MISS, 78 NO DAMAGE; 80-149 are the blows
of the creatures (drawn from the kind of blow of the creature that uses it);
8, 9, 36-39 and 79 stay empty.  The free pictures are listed in FREE.
"""
import math
import os
from PIL import Image, ImageDraw, ImageFont
import artlib as A
from enemies import CREATURES

CLASSES = [int(c) for c in (
    '1111111199' '1111111430' '0144000004' '0030149999' '0222232113'
    '3222123133' '3323133233' '1122113309' '2031131142' '2213211133'
    '2221222332' '3231123323' '3223121222' '3332332313' '2322212122')]

# the picture's focus: where the target's cell centre is, or the nearest point to it
FOCUS = {0: (32, 54), 1: (32, 32), 2: (32, 12), 3: (32, 8), 4: (32, 14)}

BLOW_OF_PICTURE = [
    81, 80, 82, 83, 84, 85, 80, 86, 80, 87, 88, 88, 88, 88, 89, 90, 91, 88, 88, 88,
    92, 93, 94, 95, 96, 80, 80, 80, 80, 97, 98, 99, 99, 80, 100, 101, 102, 103, 80, 104,
    80, 105, 93, 106, 107, 108, 80, 80, 80, 109, 110, 111, 112, 113, 114, 115, 80, 116, 117, 80,
    118, 119, 120, 121, 122, 121, 123, 124, 124, 125, 126, 123, 80, 127, 80, 128, 126, 129, 130, 131,
    132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 93, 143, 80, 143, 93, 144, 145, 146, 147,
    93, 148, 80, 149, 80, 80, 88, 88, 88, 88, 88, 88, 88, 88]

FX = {
    'fire': [(120, 24, 10), (220, 80, 20), (250, 170, 40), (255, 240, 150)],
    'ice': [(40, 80, 150), (110, 170, 230), (190, 225, 250), (250, 254, 255)],
    'spark': [(90, 80, 20), (230, 210, 60), (255, 250, 150), (255, 255, 255)],
    'poison': [(30, 70, 20), (80, 160, 40), (150, 220, 70), (220, 250, 160)],
    'acid': [(70, 90, 10), (150, 190, 20), (210, 240, 60), (245, 255, 170)],
    'holy': [(150, 110, 20), (240, 200, 60), (255, 240, 150), (255, 255, 240)],
    'magic': [(60, 20, 110), (140, 60, 220), (200, 140, 250), (250, 220, 255)],
    'dark': [(20, 10, 30), (70, 30, 90), (120, 60, 150), (180, 120, 210)],
    'blood': [(80, 10, 10), (160, 20, 24), (210, 50, 50), (240, 120, 110)],
    'steel': [(70, 80, 100), (170, 180, 200), (225, 232, 242), (255, 255, 255)],
    'earth': [(60, 40, 24), (120, 86, 50), (170, 130, 80), (210, 180, 130)],
    'water': [(20, 50, 120), (50, 110, 200), (120, 180, 240), (220, 240, 255)],
    'wind': [(120, 140, 150), (180, 200, 210), (220, 235, 240), (255, 255, 255)],
    'life': [(20, 90, 40), (60, 180, 80), (150, 240, 140), (230, 255, 220)],
    'red': A.ramp('red'), 'blue': A.ramp('blue'),
}

# free pictures: number -> (what it shows, drawing, colours)
FREE = {
    0: ('sword slash', 'slash', 'steel'), 1: ('thrust', 'stab', 'steel'),
    2: ('blunt blow', 'smash', 'steel'), 3: ('punch', 'punch', 'spark'),
    4: ('axe chop', 'chop', 'steel'), 5: ('arrow strike', 'arrowhit', 'steel'),
    6: ('whip lash', 'lash', 'earth'), 7: ('fireball', 'burst', 'fire'),
    10: ('ice shards', 'shards', 'ice'), 11: ('lightning spark', 'sparkball', 'spark'),
    12: ('poison cloud', 'cloud', 'poison'), 13: ('acid splash', 'splash', 'acid'),
    14: ('healing light', 'sparkle', 'holy'), 15: ('magic missiles', 'stars', 'magic'),
    16: ('curse', 'swirl', 'dark'), 21: ('great healing', 'cross', 'holy'),
    34: ('sleep', 'zzz', 'magic'), 47: ('life drain', 'wisps', 'blood'),
    48: ('whirlwind', 'cyclone', 'wind'), 54: ('stone shards', 'chunks', 'earth'),
    57: ('blessing', 'ring', 'holy'), 64: ('crossbow bolt', 'bolthit', 'steel'),
    70: ('healing potion', 'bubbles', 'red'), 71: ('magic potion', 'bubbles', 'blue'),
    74: ('resurrection', 'rays', 'holy'), 75: ('vanishing', 'sparkle', 'magic'),
    17: ('shock wave', 'wave_below', 'wind'), 22: ('earth fissure', 'fissure_below', 'earth'),
    23: ('rising spikes', 'spikes_below', 'steel'), 29: ('tidal wave', 'wave_below', 'water'),
    35: ('dust', 'dust_below', 'earth'),
    18: ('fire ring', 'groundring', 'fire'), 19: ('lightning bolt', 'bolt_down', 'spark'),
    20: ('meteor', 'meteor_down', 'fire'), 24: ('arrow rain', 'arrows_down', 'steel'),
    25: ('rock fall', 'rocks_down', 'earth'), 26: ('hail', 'hail_down', 'ice'),
    27: ('holy beam', 'beam_down', 'holy'), 28: ('falling star', 'star_down', 'magic'),
    30: ('fire rain', 'rain_down', 'fire'), 31: ('acid rain', 'rain_down', 'acid'),
    33: ('storm cloud', 'stormcloud', 'dark'),
    32: ('frost ring', 'groundring', 'ice'), 41: ('flames', 'flames_up', 'fire'),
    42: ('ice prison', 'pillar_up', 'ice'), 43: ('entangling roots', 'vines_up', 'life'),
    44: ('poison pool', 'pool', 'poison'), 45: ('rune circle', 'rune', 'magic'),
    46: ('earth spikes', 'spikes_up', 'earth'), 49: ('holy circle', 'rune', 'holy'),
    50: ('shadow pool', 'pool', 'dark'), 51: ('water burst', 'geyser_up', 'water'),
    52: ('sacred ground', 'groundring', 'holy'), 53: ('pillar of fire', 'pillar_up', 'fire'),
    55: ('spark shower', 'sparks_up', 'spark'), 56: ('quake', 'cracks', 'earth'),
    58: ('acid pool', 'pool', 'acid'), 59: ('binding circle', 'rune', 'dark'),
    60: ('healing spring', 'groundring', 'life'), 61: ('frost pool', 'pool', 'ice'),
    62: ('blood splash', 'splat_up', 'blood'), 63: ('whirlpool', 'groundring', 'water'),
    65: ('thorns', 'cracks', 'life'), 66: ('lava pool', 'pool', 'fire'),
    67: ('earthquake', 'spikes_up', 'earth'), 68: ('glyph of power', 'rune', 'spark'),
    69: ('dust cloud', 'groundcloud', 'earth'), 72: ('lava burst', 'geyser_up', 'fire'),
    73: ('pillar of light', 'pillar_up', 'holy'), 76: ('poison mist', 'groundcloud', 'poison'),
    77: ('storm at the feet', 'groundcloud', 'wind'),
}

BLOW_DRAWING = {
    'bite': ('bite', 'blood'), 'slash': ('slash', 'steel'), 'claw': ('claw', 'blood'),
    'acid': ('splash', 'acid'), 'poison': ('bite', 'poison'), 'bone': ('smash', 'steel'),
    'ground': ('spikes_below', 'earth'), 'gore': ('gore', 'blood'), 'talons': ('claw', 'steel'),
    'smash': ('smash', 'earth'), 'chill': ('wisps', 'ice'), 'drain': ('wisps', 'blood'),
    'fire': ('burst', 'fire'), 'magic': ('stars', 'magic'), 'dark': ('swirl', 'dark'),
    'lightning': ('sparkball', 'spark'), 'curse': ('swirl', 'poison'), 'stab': ('stab', 'steel'),
    'ice': ('shards', 'ice'), 'water': ('splash', 'water'), 'rock': ('chunks', 'earth'),
    'wind': ('cyclone', 'wind'), 'shock': ('sparkball', 'spark'), 'vines': ('vines_up', 'life'),
    'spores': ('cloud', 'poison'), 'tongue': ('lash', 'red'), 'pinch': ('bite', 'steel'),
    'gaze': ('rays', 'magic'), 'firebreath': ('breath', 'fire'), 'poisonbreath': ('breath', 'poison'),
    'frostbreath': ('breath', 'ice'), 'fireclaw': ('claw', 'fire'), 'peck': ('stab', 'earth'),
    'tentacle': ('lash', 'magic'), 'wail': ('waves', 'wind'), 'sting': ('stab', 'poison'),
}


def blow_effects():
    """Effect 80-149 -> (creature name, kind of blow) of its first user."""
    out = {}
    for p, e in enumerate(BLOW_OF_PICTURE):
        if e not in out:
            out[e] = (CREATURES[p][0], CREATURES[p][3])
    return out


# ---------------------------------------------------------------- drawings

def arc_points(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def thick_arc(d, cx, cy, r, a0, a1, c, w0=1, w1=5):
    pts = arc_points(cx, cy, r, a0, a1)
    for i in range(len(pts) - 1):
        w = int(w0 + (w1 - w0) * math.sin(math.pi * i / (len(pts) - 1)))
        d.line([pts[i], pts[i + 1]], fill=c, width=max(1, w))


def star(d, cx, cy, r, c, points=8, inner=0.4):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=c)


def draw(kind, col, fx, fy, rnd):
    img = A.new_rgba(64, 64)
    d = ImageDraw.Draw(img)
    c = FX[col]
    R = rnd
    if kind == 'slash':
        thick_arc(d, fx - 9, fy + 9, 27, -100, 10, c[1], 1, 10)
        thick_arc(d, fx - 9, fy + 9, 27, -100, 10, c[3], 1, 4)
        thick_arc(d, fx - 4, fy + 13, 18, -90, 0, c[2], 1, 4)
    elif kind == 'stab':
        d.polygon([(fx - 22, fy + 18), (fx + 4, fy - 4), (fx + 6, fy - 2), (fx - 20, fy + 20)], fill=c[2])
        d.line([(fx - 22, fy + 18), (fx + 5, fy - 3)], fill=c[3])
        star(d, fx + 6, fy - 4, 9, c[3], 6)
    elif kind == 'smash':
        star(d, fx, fy, 20, c[1], 9, 0.45)
        star(d, fx, fy, 14, c[2], 9, 0.45)
        star(d, fx, fy, 7, c[3], 7, 0.5)
    elif kind == 'punch':
        star(d, fx, fy, 19, c[1], 7, 0.45)
        star(d, fx, fy, 12, c[2], 7, 0.5)
        d.ellipse((fx - 4, fy - 4, fx + 4, fy + 4), fill=c[3])
    elif kind == 'chop':
        d.polygon([(fx - 4, fy - 24), (fx + 4, fy - 24), (fx + 2, fy + 16), (fx - 2, fy + 16)], fill=c[2])
        d.line([(fx - 1, fy - 24), (fx - 1, fy + 16)], fill=c[3])
        star(d, fx, fy + 14, 10, FX['blood'][2], 6)
    elif kind in ('arrowhit', 'bolthit'):
        w = A.ramp('wood')
        d.line([(fx - 20, fy - 16), (fx, fy)], fill=w[2], width=2)
        d.polygon([(fx - 20, fy - 16), (fx - 24, fy - 14), (fx - 22, fy - 20)], fill=(230, 230, 230) if kind == 'arrowhit' else (200, 50, 40))
        star(d, fx + 2, fy + 2, 8, c[3], 6)
    elif kind == 'lash':
        pts = [(fx - 26, fy - 12), (fx - 14, fy - 18), (fx - 2, fy - 6), (fx + 8, fy + 4), (fx + 18, fy - 2)]
        d.line(pts, fill=c[1], width=3)
        d.line(pts, fill=c[3], width=1)
        star(d, fx + 18, fy - 2, 6, (255, 255, 220), 5)
    elif kind == 'burst':
        for r, k in ((22, 0), (17, 1), (12, 2), (6, 3)):
            pts = []
            for i in range(16):
                a = math.pi * 2 * i / 16
                rr = r * (1 if i % 2 else 0.75) + R.uniform(-2, 2)
                pts.append((fx + rr * math.cos(a), fy + rr * math.sin(a)))
            d.polygon(pts, fill=c[k])
    elif kind == 'shards':
        for i in range(8):
            a = math.pi * 2 * i / 8 + 0.3
            x1, y1 = fx + 22 * math.cos(a), fy + 22 * math.sin(a)
            px, py = -math.sin(a) * 3, math.cos(a) * 3
            d.polygon([(fx + px, fy + py), (x1, y1), (fx - px, fy - py)], fill=c[1])
            d.line([(fx, fy), (x1, y1)], fill=c[3])
        d.ellipse((fx - 5, fy - 5, fx + 5, fy + 5), fill=c[3])
    elif kind == 'sparkball':
        for i in range(7):
            a = R.uniform(0, 6.28)
            pts = [(fx, fy)]
            x, y = fx, fy
            for k in range(4):
                x += 6 * math.cos(a) + R.uniform(-3, 3)
                y += 6 * math.sin(a) + R.uniform(-3, 3)
                pts.append((x, y))
            d.line(pts, fill=c[1], width=3)
            d.line(pts, fill=c[3], width=1)
        d.ellipse((fx - 7, fy - 7, fx + 7, fy + 7), fill=c[2])
        d.ellipse((fx - 4, fy - 4, fx + 4, fy + 4), fill=c[3])
    elif kind in ('cloud', 'groundcloud'):
        blobs = [(R.uniform(-14, 14), R.uniform(-10, 10), R.uniform(7, 11)) for _ in range(9)]
        if kind == 'groundcloud':
            blobs = [(x * 1.3, abs(y) * 0.8 + 6, r) for x, y, r in blobs]
        for x, y, r in blobs:
            d.ellipse((fx + x - r, fy + y - r, fx + x + r, fy + y + r), fill=c[1] + (230,))
        for x, y, r in blobs:
            d.ellipse((fx + x - r + 2, fy + y - r + 1, fx + x + r - 4, fy + y + r - 4), fill=c[2] + (230,))
        for x, y, r in blobs[:4]:
            d.ellipse((fx + x - 2, fy + y - 3, fx + x + 1, fy + y), fill=c[3])
    elif kind == 'splash':
        d.ellipse((fx - 12, fy - 10, fx + 12, fy + 10), fill=c[1])
        d.ellipse((fx - 9, fy - 8, fx + 6, fy + 4), fill=c[2])
        for i in range(9):
            a = math.pi * 2 * i / 9
            r = R.uniform(16, 24)
            x, y = fx + r * math.cos(a), fy + r * math.sin(a)
            s = R.uniform(2, 4)
            d.ellipse((x - s, y - s, x + s, y + s), fill=c[2])
            d.line([(fx + 10 * math.cos(a), fy + 10 * math.sin(a)), (x, y)], fill=c[1], width=2)
        d.ellipse((fx - 6, fy - 6, fx - 2, fy - 2), fill=c[3])
    elif kind == 'sparkle':
        for i in range(11):
            x, y = fx + R.uniform(-22, 22), fy + R.uniform(-22, 22)
            s = R.choice((3, 4, 6))
            star(d, x, y, s, c[2], 4, 0.3)
            d.point((x, y), fill=c[3])
        star(d, fx, fy, 10, c[3], 4, 0.25)
    elif kind == 'stars':
        for i in range(5):
            a = math.pi * 2 * i / 5 - 1.2
            x, y = fx + 14 * math.cos(a), fy + 14 * math.sin(a)
            d.line([(x, y), (x - 10 * math.cos(a + 0.6), y - 10 * math.sin(a + 0.6))], fill=c[1], width=2)
            star(d, x, y, 7, c[2], 5, 0.45)
            star(d, x, y, 3, c[3], 5, 0.45)
    elif kind == 'swirl':
        for k, r0 in enumerate((22, 16, 10)):
            pts = [(fx + (r0 - t / 8) * math.cos(t / 5 + k * 2), fy + (r0 - t / 8) * math.sin(t / 5 + k * 2)) for t in range(0, 60)]
            d.line(pts, fill=c[1 + k % 3], width=3)
        d.ellipse((fx - 4, fy - 4, fx + 4, fy + 4), fill=c[3])
    elif kind == 'cross':
        d.ellipse((fx - 24, fy - 24, fx + 24, fy + 24), fill=c[1] + (200,))
        d.ellipse((fx - 18, fy - 18, fx + 18, fy + 18), fill=c[2] + (220,))
        d.rectangle((fx - 4, fy - 18, fx + 4, fy + 18), fill=c[3])
        d.rectangle((fx - 14, fy - 6, fx + 14, fy + 2), fill=c[3])
    elif kind == 'zzz':
        f = font(14)
        for i, (x, y, s) in enumerate(((fx - 16, fy + 2, 10), (fx - 4, fy - 10, 13), (fx + 8, fy - 22, 16))):
            d.text((x, y), 'Z', font=font(s), fill=c[2 + i % 2])
        for x, y in ((fx + 10, fy + 8), (fx - 12, fy - 14)):
            d.ellipse((x - 3, y - 3, x + 3, y + 3), outline=c[3])
    elif kind == 'wisps':
        for k in range(5):
            a = math.pi * 2 * k / 5
            pts = [(fx + (22 - t) * math.cos(a + t / 9), fy + (22 - t) * math.sin(a + t / 9)) for t in range(0, 20)]
            d.line(pts, fill=c[2], width=3)
            d.line(pts, fill=c[3], width=1)
        d.ellipse((fx - 5, fy - 5, fx + 5, fy + 5), fill=c[1])
    elif kind == 'cyclone':
        for k in range(6):
            r = 6 + k * 3
            y = fy + 18 - k * 7
            d.arc((fx - r, y - 3, fx + r, y + 3), 0, 330, fill=c[2 if k % 2 else 3], width=2)
    elif kind == 'chunks':
        for i in range(8):
            a = math.pi * 2 * i / 8
            r = R.uniform(10, 20)
            x, y = fx + r * math.cos(a), fy + r * math.sin(a)
            s = R.uniform(3, 6)
            d.polygon([(x - s, y), (x, y - s), (x + s, y + s / 2), (x - s / 2, y + s)], fill=c[2])
            d.line([(x - s, y), (x, y - s)], fill=c[3])
        star(d, fx, fy, 10, c[1], 7)
    elif kind == 'ring':
        d.ellipse((fx - 22, fy - 22, fx + 22, fy + 22), outline=c[1], width=4)
        d.ellipse((fx - 20, fy - 20, fx + 20, fy + 20), outline=c[3], width=1)
        for i in range(8):
            a = math.pi * 2 * i / 8
            star(d, fx + 21 * math.cos(a), fy + 21 * math.sin(a), 4, c[3], 4, 0.3)
    elif kind == 'bubbles':
        for i in range(10):
            x, y = fx + R.uniform(-16, 16), fy + R.uniform(-20, 16)
            s = R.uniform(2, 5)
            d.ellipse((x - s, y - s, x + s, y + s), fill=c[2])
            d.point((x - s / 3, y - s / 3), fill=(255, 255, 255))
        for i in range(5):
            x = fx + R.uniform(-14, 14)
            star(d, x, fy - 18 + R.uniform(0, 10), 3, (255, 255, 230), 4, 0.3)
    elif kind == 'rays':
        for i in range(12):
            a = math.pi * 2 * i / 12
            d.polygon([(fx, fy), (fx + 26 * math.cos(a - 0.1), fy + 26 * math.sin(a - 0.1)),
                       (fx + 26 * math.cos(a + 0.1), fy + 26 * math.sin(a + 0.1))], fill=c[2])
        d.ellipse((fx - 8, fy - 8, fx + 8, fy + 8), fill=c[3])
    elif kind == 'bite':
        for side in (-1, 1):
            y0 = fy + side * 10
            d.arc((fx - 22, y0 - 12, fx + 22, y0 + 12), 200 if side < 0 else 20, 340 if side < 0 else 160, fill=c[1], width=3)
            for k in range(-2, 3):
                x = fx + k * 6
                d.polygon([(x - 3, y0 - side * 2), (x + 3, y0 - side * 2), (x, y0 - side * 10)], fill=(250, 250, 240))
        star(d, fx, fy, 6, c[2], 6)
    elif kind == 'claw':
        for k in (-9, 0, 9):
            d.line([(fx + k - 13, fy - 22), (fx + k + 11, fy + 22)], fill=c[1], width=5)
            d.line([(fx + k - 13, fy - 22), (fx + k + 11, fy + 22)], fill=c[3], width=1)
    elif kind == 'gore':
        for k in (-7, 7):
            d.polygon([(fx + k - 3, fy + 20), (fx + k + 3, fy + 20), (fx + k * 1.6, fy - 12)], fill=A.ramp('bone')[3])
        star(d, fx, fy, 12, c[2], 7)
    elif kind == 'breath':
        for k in range(9):
            t = k / 8
            x = fx - 26 + 26 * t
            y = fy - 26 + 26 * t
            r = 3 + t * 12
            d.ellipse((x - r, y - r, x + r, y + r), fill=c[1 + (k % 2)])
        d.ellipse((fx - 8, fy - 8, fx + 8, fy + 8), fill=c[3])
    elif kind == 'waves':
        for r in (8, 14, 20, 26):
            d.arc((fx - r, fy - r, fx + r, fy + r), 200, 340, fill=c[2], width=2)
            d.arc((fx - r, fy - r, fx + r, fy + r), 20, 160, fill=c[3], width=2)
    elif kind == 'vines_up':
        g = FX['life']
        for k in range(5):
            x0 = fx - 16 + k * 8
            pts = [(x0 + 4 * math.sin(t / 3 + k), fy + 24 - t) for t in range(0, 30)]
            d.line(pts, fill=g[1], width=3)
            d.line(pts, fill=g[2], width=1)
            px, py = pts[-1]
            d.ellipse((px - 3, py - 2, px + 3, py + 2), fill=g[3])
    elif kind in ('flames_up', 'pillar_up', 'geyser_up', 'sparks_up', 'splat_up', 'spikes_up'):
        base = fy + 14
        if kind == 'flames_up':
            for x0 in range(fx - 18, fx + 19, 6):
                h = R.uniform(16, 28)
                d.polygon([(x0 - 5, base), (x0, base - h), (x0 + 5, base)], fill=c[1])
                d.polygon([(x0 - 3, base), (x0, base - h * 0.6), (x0 + 3, base)], fill=c[2])
            d.ellipse((fx - 20, base - 4, fx + 20, base + 4), fill=c[3])
        elif kind == 'pillar_up':
            d.rectangle((fx - 14, fy - 22, fx + 14, base), fill=c[1] + (220,))
            d.rectangle((fx - 10, fy - 22, fx + 4, base), fill=c[2] + (230,))
            d.rectangle((fx - 8, fy - 22, fx - 4, base), fill=c[3])
            d.ellipse((fx - 18, base - 4, fx + 18, base + 6), fill=c[1])
        elif kind == 'geyser_up':
            d.polygon([(fx - 16, base), (fx - 6, fy - 22), (fx + 6, fy - 22), (fx + 16, base)], fill=c[1])
            d.polygon([(fx - 8, base), (fx - 3, fy - 18), (fx + 2, fy - 18), (fx + 4, base)], fill=c[2])
            for i in range(6):
                x = fx + R.uniform(-20, 20)
                y = fy - 18 + R.uniform(-4, 12)
                d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=c[3])
            d.ellipse((fx - 22, base - 3, fx + 22, base + 6), fill=c[1])
        elif kind == 'sparks_up':
            for i in range(14):
                x = fx + R.uniform(-22, 22)
                y = fy + R.uniform(-22, 14)
                d.line([(x, y), (x + R.uniform(-3, 3), y + 5)], fill=c[1], width=2)
                d.point((x, y), fill=c[3])
        elif kind == 'splat_up':
            d.ellipse((fx - 16, base - 6, fx + 16, base + 6), fill=c[1])
            for i in range(8):
                x, y = fx + R.uniform(-18, 18), fy + R.uniform(-14, 10)
                s = R.uniform(2, 4)
                d.ellipse((x - s, y - s, x + s, y + s), fill=c[2])
        else:
            for x0 in range(fx - 20, fx + 21, 8):
                h = R.uniform(14, 26)
                d.polygon([(x0 - 4, base), (x0, base - h), (x0 + 4, base)], fill=c[2])
                d.line([(x0 - 4, base), (x0, base - h)], fill=c[3])
            d.ellipse((fx - 24, base - 3, fx + 24, base + 5), fill=c[1])
    elif kind in ('groundring', 'rune', 'pool', 'cracks'):
        gy = fy + 8
        if kind == 'groundring':
            d.ellipse((fx - 26, gy - 9, fx + 26, gy + 13), outline=c[1], width=4)
            d.ellipse((fx - 24, gy - 7, fx + 24, gy + 11), outline=c[3], width=1)
            for i in range(10):
                a = math.pi * 2 * i / 10
                x, y = fx + 25 * math.cos(a), gy + 2 + 11 * math.sin(a)
                d.polygon([(x - 3, y), (x, y - 9), (x + 3, y)], fill=c[2])
        elif kind == 'rune':
            d.ellipse((fx - 26, gy - 8, fx + 26, gy + 14), outline=c[2], width=2)
            d.ellipse((fx - 18, gy - 4, fx + 18, gy + 10), outline=c[3], width=1)
            pts = [(fx + 22 * math.cos(a), gy + 3 + 9 * math.sin(a)) for a in
                   [math.pi * 2 * i / 5 * 2 - math.pi / 2 for i in range(6)]]
            d.line(pts, fill=c[2], width=1)
        elif kind == 'pool':
            d.ellipse((fx - 24, gy - 6, fx + 24, gy + 14), fill=c[1])
            d.ellipse((fx - 20, gy - 4, fx + 14, gy + 8), fill=c[2])
            for i in range(5):
                x, y = fx + R.uniform(-16, 16), gy + R.uniform(-2, 8)
                d.ellipse((x - 2, y - 2, x + 2, y + 2), outline=c[3])
        else:
            for k in range(6):
                a = math.pi * (0.1 + 0.8 * k / 5)
                pts = [(fx, gy)]
                x, y = fx, gy
                for s in range(4):
                    x += 7 * math.cos(a) * (1 if k % 2 else -1) + R.uniform(-2, 2)
                    y += 5 * math.sin(a) + R.uniform(-1, 2)
                    pts.append((x, y))
                d.line(pts, fill=c[0], width=3)
                d.line(pts, fill=c[2], width=1)
    elif kind in ('wave_below', 'fissure_below', 'spikes_below', 'dust_below'):
        # the target stands above this picture: the blow rises from below
        if kind == 'wave_below':
            for k, y in enumerate((4, 12, 20, 28)):
                d.arc((fx - 28 + k * 2, y, fx + 28 - k * 2, y + 18), 180, 360, fill=c[3 - k % 2], width=3)
        elif kind == 'fissure_below':
            pts = [(fx, 0)]
            x = fx
            for y in range(6, 60, 6):
                x += R.uniform(-6, 6)
                pts.append((x, y))
            d.line(pts, fill=c[0], width=5)
            d.line(pts, fill=(240, 120, 40), width=1)
            for i in range(6):
                px, py = pts[R.randrange(len(pts))]
                d.polygon([(px - 3, py), (px, py - 5), (px + 3, py)], fill=c[2])
        elif kind == 'spikes_below':
            for x0 in range(fx - 18, fx + 19, 9):
                h = R.uniform(16, 28)
                d.polygon([(x0 - 5, 40), (x0, 40 - h), (x0 + 5, 40)], fill=c[2])
                d.line([(x0 - 5, 40), (x0, 40 - h)], fill=c[3])
            d.ellipse((fx - 26, 36, fx + 26, 48), fill=c[1])
            for i in range(8):
                x, y = fx + R.uniform(-22, 22), R.uniform(2, 20)
                d.ellipse((x - 2, y - 2, x + 2, y + 2), fill=c[1])
        else:
            for i in range(10):
                x, y, r = fx + R.uniform(-20, 20), R.uniform(6, 36), R.uniform(5, 10)
                d.ellipse((x - r, y - r, x + r, y + r), fill=c[2] + (220,))
            for i in range(6):
                x, y = fx + R.uniform(-20, 20), R.uniform(6, 36)
                d.ellipse((x - 3, y - 3, x + 1, y + 1), fill=c[3])
    elif kind in ('bolt_down', 'meteor_down', 'arrows_down', 'rocks_down', 'hail_down', 'beam_down',
                  'star_down', 'rain_down', 'stormcloud'):
        # the target is just below the picture: it all comes down onto it
        if kind == 'bolt_down':
            pts = [(fx + 8, 0)]
            x = fx + 8
            for y in range(8, 65, 8):
                x += R.choice((-7, 7)) * 0.7
                pts.append((x, y))
            pts[-1] = (fx, 64)
            d.line(pts, fill=c[1], width=5)
            d.line(pts, fill=c[3], width=2)
        elif kind == 'meteor_down':
            for k in range(6):
                t = k / 5
                r = 3 + t * 9
                x, y = fx + 22 - 22 * t, 6 + 44 * t
                d.ellipse((x - r, y - r, x + r, y + r), fill=c[k % 3])
            d.ellipse((fx - 8, 44, fx + 8, 60), fill=A.ramp('earth' if False else 'brown')[1])
            d.ellipse((fx - 6, 45, fx + 2, 53), fill=c[2])
        elif kind == 'arrows_down':
            w = A.ramp('wood')
            for k in range(6):
                x = fx - 20 + k * 8 + R.uniform(-2, 2)
                y = R.uniform(14, 44)
                d.line([(x, y - 14), (x, y)], fill=w[2], width=1)
                d.polygon([(x - 2, y), (x + 2, y), (x, y + 4)], fill=c[3])
                d.line([(x - 2, y - 14), (x + 2, y - 14)], fill=(220, 220, 220))
        elif kind == 'rocks_down':
            for k in range(6):
                x, y, s = fx + R.uniform(-20, 20), R.uniform(8, 54), R.uniform(4, 8)
                d.polygon([(x - s, y), (x - s / 2, y - s), (x + s, y - s / 2), (x + s / 2, y + s)], fill=c[2])
                d.line([(x - s, y), (x - s / 2, y - s)], fill=c[3])
                d.line([(x, y - s - 2), (x, y - s - 8)], fill=c[1])
        elif kind == 'hail_down':
            for k in range(14):
                x, y = fx + R.uniform(-24, 24), R.uniform(4, 60)
                d.line([(x, y - 5), (x, y)], fill=c[1])
                d.ellipse((x - 2, y, x + 2, y + 4), fill=c[3])
        elif kind == 'beam_down':
            d.polygon([(fx - 8, 0), (fx + 8, 0), (fx + 16, 64), (fx - 16, 64)], fill=c[2] + (200,))
            d.polygon([(fx - 3, 0), (fx + 3, 0), (fx + 6, 64), (fx - 6, 64)], fill=c[3])
        elif kind == 'star_down':
            d.line([(fx + 24, 2), (fx + 2, 48)], fill=c[1], width=3)
            star(d, fx, 50, 11, c[2], 5, 0.45)
            star(d, fx, 50, 5, c[3], 5, 0.45)
        elif kind == 'rain_down':
            for k in range(16):
                x, y = fx + R.uniform(-24, 24), R.uniform(6, 60)
                d.line([(x + 2, y - 6), (x, y)], fill=c[2], width=2)
                d.point((x, y), fill=c[3])
        else:
            for x, y, r in ((fx - 14, 22, 12), (fx + 2, 16, 14), (fx + 16, 24, 11)):
                d.ellipse((x - r, y - r, x + r, y + r), fill=c[1])
                d.ellipse((x - r + 2, y - r + 1, x + r - 5, y + r - 6), fill=c[2])
            pts = [(fx + 2, 30), (fx - 4, 42), (fx + 3, 44), (fx - 2, 62)]
            d.line(pts, fill=FX['spark'][2], width=3)
    return A.outline(img)


def font(size):
    return ImageFont.truetype('/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf', size)


def text_picture(words, colour):
    img = A.new_rgba(64, 64)
    d = ImageDraw.Draw(img)
    lines = words.split()
    size = 18 if len(lines) == 1 else 14
    f = font(size)
    y = 64 - 4 - len(lines) * (size + 1)
    for line in lines:
        w = d.textlength(line, font=f)
        x = (64 - w) / 2
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                d.text((x + dx, y + dy), line, font=f, fill=(30, 20, 20))
        d.text((x, y), line, font=f, fill=colour)
        y += size + 1
    return img


def catalogue():
    """Effect number -> (class, what it shows) for every picture."""
    out = {}
    blows = blow_effects()
    for n in range(150):
        cls = CLASSES[n]
        if cls == 9:
            out[n] = (cls, 'empty')
        elif n == 40:
            out[n] = (cls, 'MISS')
        elif n == 78:
            out[n] = (cls, 'NO DAMAGE')
        elif n >= 80:
            name, blow = blows[n]
            out[n] = (cls, f'blow of the {name} ({blow})')
        else:
            out[n] = (cls, FREE[n][0])
    return out


def main():
    sheet = A.new_rgba(640, 960)
    blows = blow_effects()
    for n in range(150):
        cls = CLASSES[n]
        if cls == 9:
            continue
        fx, fy = FOCUS[cls]
        rnd = A.rng(n * 31 + 7)
        if n == 40:
            img = text_picture('MISS', (250, 250, 250))
        elif n == 78:
            img = text_picture('NO DAMAGE', (250, 220, 90))
        elif n >= 80:
            kind, col = BLOW_DRAWING[blows[n][1]]
            if cls == 4 and not kind.endswith('_below'):
                kind = 'spikes_below'
            if cls == 0 and not kind.endswith('_down'):
                fy = 44      # just above the target's head
            img = draw(kind, col, fx, fy, rnd)
        else:
            _, kind, col = FREE[n]
            img = draw(kind, col, fx, fy, rnd)
        sheet.alpha_composite(img, ((n % 10) * 64, (n // 10) * 64))
    A.save_masked(sheet, 'Affects', 'AffectsMk')


if __name__ == '__main__':
    main()
