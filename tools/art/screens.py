#!/usr/bin/python3
"""Draws the single pictures: "Town" (six service pictures, two genies and
the marker), "IntroScr", "NoticeScr", "Map" with "Insert1"-"Insert4",
"Square"/"SquareMask", "GoalItems" and the icon "OCIcon".
"""
import math
import numpy as np
from PIL import Image, ImageDraw, ImageFont, ImageFilter
import artlib as A
import enemies
from fonts import PARCHMENT

BOLD = '/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf'
REG = '/usr/share/fonts/opentype/linux-libertine/LinLibertine_R.otf'
ITAL = '/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf'

INSETS = [(501, 159, 62, 149), (13, 137, 165, 33), (261, 166, 246, 107), (38, 217, 133, 37)]
MARKERS = [
    [(491, 280), (491, 280), (491, 280), (480, 285), (521, 179), (521, 179), (529, 153), (542, 189), (544, 212), (539, 232)],
    [(140, 141), (83, 149), (29, 135), (7, 134), (7, 134), (7, 134), (7, 134), (7, 134), (7, 134), (7, 134)],
    [(390, 194), (395, 159), (437, 165), (485, 147), (439, 199), (389, 218), (347, 248), (369, 249), (289, 236), (258, 221)],
    [(48, 213), (86, 216), (86, 216), (130, 219), (130, 219), (130, 219), (130, 219), (130, 219), (130, 219), (130, 219)],
]


def R(n):
    return A.ramp(n)


def noise(w, h, scale, seed, octaves=4):
    rnd = np.random.RandomState(seed)
    out = np.zeros((h, w))
    amp, total = 1.0, 0.0
    for o in range(octaves):
        s = max(2, int(scale / (2 ** o)))
        gw, gh = w // s + 2, h // s + 2
        grid = rnd.rand(gh, gw)
        img = Image.fromarray((grid * 255).astype(np.uint8)).resize((gw * s, gh * s), Image.BICUBIC)
        out += np.array(img)[:h, :w] / 255.0 * amp
        total += amp
        amp *= 0.5
    return out / total


# ---------------------------------------------------------------- Town

def shop_front(kind):
    img = Image.new('RGB', (105, 60), (255, 255, 255))
    d = ImageDraw.Draw(img)
    walls = {'weapon': 'bone', 'armour': 'grey', 'item': 'bone', 'magic': 'purple',
             'training': 'wood', 'advice': 'bone'}
    roofs = {'weapon': 'red', 'armour': 'blue', 'item': 'green', 'magic': 'blue',
             'training': 'brown', 'advice': 'teal'}
    w, r, wood = R(walls[kind]), R(roofs[kind]), R('wood')
    # ground shadow
    d.ellipse((6, 53, 99, 59), fill=(214, 210, 204))
    # wall, lit from the left
    d.rectangle((14, 22, 90, 55), fill=w[2])
    d.rectangle((70, 22, 90, 55), fill=w[1])
    if kind != 'training':
        for x in (14, 40, 64, 90):
            d.line([(x, 22), (x, 55)], fill=wood[1], width=2)
        d.line([(14, 38), (90, 38)], fill=wood[1], width=2)
    # roof
    d.polygon([(6, 24), (52, 3), (99, 24)], fill=r[1])
    d.polygon([(6, 24), (52, 3), (52, 24)], fill=r[2])
    for y in range(8, 24, 4):
        d.line([(52 - (y - 3) * 2.2, y), (52 + (y - 3) * 2.2, y)], fill=r[0])
    d.line([(6, 24), (52, 3), (99, 24)], fill=A.OUTLINE, width=1)
    # door and window
    d.rectangle((44, 36, 60, 55), fill=wood[1])
    d.rectangle((45, 37, 52, 55), fill=wood[2])
    d.point((57, 46), fill=R('gold')[3])
    d.rectangle((20, 28, 34, 36), fill=(250, 220, 130))
    d.line([(27, 28), (27, 36)], fill=wood[0])
    d.rectangle((20, 28, 34, 36), outline=wood[0])
    d.rectangle((14, 22, 90, 55), outline=A.OUTLINE)
    # the sign with its emblem
    d.line([(66, 28), (86, 28)], fill=wood[0], width=2)
    d.line([(70, 28), (70, 31)], fill=A.OUTLINE)
    d.line([(82, 28), (82, 31)], fill=A.OUTLINE)
    d.rectangle((66, 31, 86, 50), fill=R('bone')[3], outline=A.OUTLINE)
    e = ImageDraw.Draw(img)
    cx, cy = 76, 40
    if kind == 'weapon':
        for s in (-1, 1):
            e.line([(cx - 6 * s, cy + 7), (cx + 6 * s, cy - 7)], fill=R('steel')[1], width=2)
            e.line([(cx - 4 * s, cy + 3), (cx - 2 * s, cy + 5)], fill=R('gold')[1], width=2)
    elif kind == 'armour':
        e.polygon([(cx - 7, cy - 6), (cx + 7, cy - 6), (cx + 6, cy + 2), (cx, cy + 8), (cx - 6, cy + 2)], fill=R('steel')[2], outline=A.OUTLINE)
        e.line([(cx, cy - 5), (cx, cy + 6)], fill=R('red')[1], width=2)
    elif kind == 'item':
        e.ellipse((cx - 6, cy - 3, cx + 6, cy + 8), fill=R('red')[2], outline=A.OUTLINE)
        e.rectangle((cx - 2, cy - 8, cx + 2, cy - 3), fill=R('white')[2], outline=A.OUTLINE)
    elif kind == 'magic':
        enemies_star(e, cx, cy, 8, R('yellow')[2])
    elif kind == 'training':
        for rr, c in ((8, R('red')[2]), (5, (255, 255, 255)), (2, R('red')[2])):
            e.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=c, outline=A.OUTLINE if rr == 8 else None)
    elif kind == 'advice':
        e.rectangle((cx - 7, cy - 5, cx + 7, cy + 6), fill=R('bone')[2], outline=A.OUTLINE)
        for y in (cy - 2, cy + 1, cy + 4):
            e.line([(cx - 5, y), (cx + 5, y)], fill=R('brown')[1])
        e.line([(cx + 4, cy - 8), (cx + 9, cy - 1)], fill=R('black')[1], width=1)
    # details in front
    if kind == 'weapon':
        d.rectangle((94, 40, 96, 55), fill=wood[1])
        for x in (92, 96, 99):
            d.line([(x, 54), (x, 34)], fill=R('steel')[2])
    elif kind == 'armour':
        d.rectangle((93, 40, 101, 52), fill=R('steel')[2], outline=A.OUTLINE)
        d.ellipse((94, 33, 100, 40), fill=R('steel')[3], outline=A.OUTLINE)
    elif kind == 'item':
        for x in (92, 99):
            d.rounded_rectangle((x, 44, x + 6, 55), 2, fill=wood[2], outline=A.OUTLINE)
    elif kind == 'magic':
        d.ellipse((92, 44, 102, 54), fill=R('blue')[2], outline=A.OUTLINE)
        d.point((95, 47), fill=(255, 255, 255))
        for x, y in ((10, 10), (92, 12), (100, 30), (4, 34)):
            enemies_star(d, x, y, 3, R('yellow')[3])
    elif kind == 'training':
        d.rectangle((96, 34, 98, 55), fill=wood[1])
        d.rectangle((92, 38, 102, 40), fill=wood[1])
        d.ellipse((93, 28, 101, 35), fill=R('bone')[2], outline=A.OUTLINE)
    elif kind == 'advice':
        d.ellipse((92, 26, 102, 36), fill=R('bone')[3], outline=A.OUTLINE)
        d.line([(97, 36), (97, 55)], fill=wood[1], width=2)
    return img


def enemies_star(d, cx, cy, r, c):
    pts = []
    for i in range(10):
        a = math.pi * i / 5 - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=c, outline=A.OUTLINE)


def genie(female):
    img = A.new_rgba(32, 32)
    d = ImageDraw.Draw(img)
    sk = R('blue') if not female else R('pink')
    cl = R('purple') if not female else R('teal')
    g = R('gold')
    # smoky tail
    d.polygon([(12, 20), (20, 20), (22, 26), (17, 31), (10, 30), (14, 26)], fill=sk[2])
    d.line([(14, 26), (10, 30)], fill=sk[3])
    # body and arms folded
    d.polygon([(9, 11), (23, 11), (21, 21), (11, 21)], fill=cl[2])
    d.polygon([(17, 11), (23, 11), (21, 21), (17, 21)], fill=cl[1])
    d.rectangle((7, 14, 25, 17), fill=sk[2])
    d.rectangle((19, 14, 25, 17), fill=sk[1])
    d.rectangle((7, 14, 9, 17), fill=g[2])
    d.rectangle((23, 14, 25, 17), fill=g[2])
    # head
    d.rounded_rectangle((11, 2, 21, 11), 3, fill=sk[2])
    d.rectangle((18, 4, 21, 10), fill=sk[1])
    d.point((13, 6), fill=(250, 250, 250))
    d.point((18, 6), fill=(250, 250, 250))
    d.line([(14, 9), (17, 9)], fill=sk[0])
    if not female:
        d.ellipse((10, -1, 22, 5), fill=R('white')[3])
        d.point((16, 1), fill=R('red')[2])
        d.polygon([(13, 9), (19, 9), (16, 14)], fill=R('black')[1])
    else:
        d.rectangle((10, 1, 22, 3), fill=R('hair_black')[1])
        d.polygon([(16, 0), (21, -1), (27, 8), (24, 14), (22, 6)], fill=R('hair_black')[1])
        d.point((12, 8), fill=g[3])
        d.point((20, 8), fill=g[3])
    img = A.outline(img)
    out = Image.new('RGB', (32, 32), (255, 255, 255))
    out.paste(img, (0, 0), img)
    return out


def marker():
    """The figure of a hero with no picture: a grey shape with a question mark."""
    img = A.new_rgba(32, 32)
    d = ImageDraw.Draw(img)
    g = R('grey')
    d.rounded_rectangle((11, 2, 21, 12), 4, fill=g[2])
    d.polygon([(8, 13), (24, 13), (25, 29), (7, 29)], fill=g[2])
    d.polygon([(17, 13), (24, 13), (25, 29), (17, 29)], fill=g[1])
    f = ImageFont.truetype(BOLD, 14)
    d.text((12, 13), '?', font=f, fill=(255, 255, 255))
    img = A.outline(img)
    out = Image.new('RGB', (32, 32), (255, 255, 255))
    out.paste(img, (0, 0), img)
    return out


def town():
    sheet = Image.new('RGB', (105, 392), (255, 255, 255))
    for i, k in enumerate(('weapon', 'armour', 'item', 'magic', 'training', 'advice')):
        sheet.paste(shop_front(k), (0, 60 * i))
    sheet.paste(genie(False), (0, 360))
    sheet.paste(genie(True), (32, 360))
    sheet.paste(marker(), (64, 360))
    A.save(sheet, 'Town')


# ---------------------------------------------------------------- Map

def land_mask(W, H):
    n = noise(W, H, 90, 11)
    y, x = np.mgrid[0:H, 0:W].astype(float)
    base = 1 - (((x - 300) / 290) ** 2 + ((y - 215) / 135) ** 2)
    f = base * 0.5 + (n - 0.5) * 1.2 - 0.1
    forced = np.zeros((H, W), np.uint8)
    for (ix, iy, iw, ih) in INSETS:
        forced[max(0, iy - 12):iy + ih + 12, max(0, ix - 12):ix + iw + 12] = 255
    for q in MARKERS:
        for mx, my in q:
            forced[max(0, my - 4):my + 36, max(0, mx - 4):mx + 36] = 255
    soft = np.array(Image.fromarray(forced).filter(ImageFilter.GaussianBlur(14))) / 255.0
    f = np.maximum(f, soft * 0.9 - 0.3 + (n - 0.5) * 0.6)
    f = np.where(forced > 0, np.maximum(f, 0.1), f)
    f -= np.clip((70 - y) / 20, 0, 1) + np.clip((y - 340) / 20, 0, 1) + np.clip((12 - x) / 8, 0, 1) + np.clip((x - 588) / 8, 0, 1)
    f[y < 62] = -1
    f[y > 352] = np.minimum(f[y > 352], -0.2)
    f[x < 4] = -1
    f[x > 594] = -1
    return f > 0.05, n


def region_of(x, y):
    for q, (ix, iy, iw, ih) in enumerate(INSETS):
        if ix - 30 <= x < ix + iw + 30 and iy - 30 <= y < iy + ih + 30:
            return q
    return None


def draw_map(colour):
    W, H = 600, 475
    land, n = land_mask(W, H)
    n2 = noise(W, H, 40, 23)
    y, x = np.mgrid[0:H, 0:W]
    par = np.array(PARCHMENT, float)
    tex = noise(W, H, 16, 5, 3)
    img = np.zeros((H, W, 3))
    if colour:
        sea = np.array((112, 156, 190), float)
        ground = np.array((176, 196, 120), float)
    else:
        sea = np.array((196, 196, 168), float)
        ground = np.array((222, 202, 154), float)
    img[:] = sea + (tex[:, :, None] - 0.5) * 16
    img[land] = (ground + (tex[:, :, None] - 0.5) * 18)[land]
    if colour:
        # biomes: the east green woods, the west snowy hills, the middle plains, the south-west sands
        east = land & (x > 470)
        west = land & (x < 200) & (y < 200)
        sw = land & (x < 200) & (y >= 200)
        img[east] = (img[east] * 0.8 + np.array((110, 160, 90)) * 0.2)
        img[west] = (img[west] * 0.6 + np.array((230, 236, 240)) * 0.4)
        img[sw] = (img[sw] * 0.5 + np.array((224, 196, 130)) * 0.5)
    # coast line, dark, with a light rim on the sea side
    p = np.pad(land, 1, mode='edge')
    edge = land & ~(p[:-2, 1:-1] & p[2:, 1:-1] & p[1:-1, :-2] & p[1:-1, 2:])
    img[edge] = (90, 64, 40)
    near = ~land & (p[:-2, 1:-1] | p[2:, 1:-1] | p[1:-1, :-2] | p[1:-1, 2:])
    img[near] = img[near] * 0.85
    out = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8))
    d = ImageDraw.Draw(out)
    rnd = A.rng(7)
    ink = (90, 60, 36)
    # sea waves
    for _ in range(70):
        wx, wy = rnd.randrange(10, 590), rnd.randrange(64, 470)
        if not land[min(wy, H - 1), min(wx, W - 1)] and not land[min(wy, H - 1), min(wx + 8, W - 1)]:
            d.arc((wx, wy, wx + 8, wy + 4), 180, 360, fill=(150, 150, 130) if not colour else (70, 110, 160))
    # rivers from the hills down to the sea
    river = (70, 110, 170) if colour else (130, 140, 140)
    rr = A.rng(21)
    for x, y, dx, dy in ((300, 110, 0.2, 1), (200, 150, -0.6, 1), (430, 260, 0.3, 1), (560, 110, 0.4, -1)):
        pts = [(x, y)]
        for _ in range(120):
            x += dx * 3 + rr.uniform(-2.2, 2.2)
            y += dy * 3
            if not (0 <= int(y) < H and 0 <= int(x) < W) or not land[int(y), int(x)]:
                break
            pts.append((x, y))
        if len(pts) > 3:
            d.line(pts, fill=river, width=2)
    # mountains and forests as map signs
    for _ in range(1400):
        mx, my = rnd.randrange(8, 592), rnd.randrange(66, 350)
        if not land[my, mx] or not land[min(my + 6, H - 1), mx]:
            continue
        if any(ix - 3 <= mx < ix + iw + 3 and iy - 3 <= my < iy + ih + 3 for ix, iy, iw, ih in INSETS) and not colour:
            pass
        h = n[my, mx]
        if h > 0.6 and rnd.random() < 0.5:
            s = 5 + int((h - 0.6) * 20)
            fill = (168, 150, 120) if not colour else (150, 140, 130)
            d.polygon([(mx - s, my + s // 2), (mx, my - s), (mx + s, my + s // 2)], fill=fill, outline=ink)
            d.line([(mx, my - s), (mx + s // 2, my + s // 2)], fill=(120, 100, 80))
            if colour and (mx < 200 and my < 200):
                d.polygon([(mx - s // 3, my - s // 3), (mx, my - s), (mx + s // 3, my - s // 3)], fill=(250, 250, 250))
        elif n2[my, mx] > 0.55 and rnd.random() < 0.3:
            fill = (150, 150, 100) if not colour else (60, 120, 60)
            d.ellipse((mx - 3, my - 4, mx + 3, my + 2), fill=fill, outline=ink)
            d.line([(mx, my + 2), (mx, my + 4)], fill=ink)
    # the battle roads of each quest, dotted
    for q in MARKERS:
        pts = []
        for mx, my in q:
            c = (mx + 16, my + 16)
            if not pts or pts[-1] != c:
                pts.append(c)
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dist = int(math.hypot(x1 - x0, y1 - y0))
            for k in range(0, dist, 5):
                t = k / max(1, dist)
                px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
                d.rectangle((px, py, px + 1, py + 1), fill=(140, 40, 30))
        for cx, cy in pts:
            d.ellipse((cx - 2, cy - 2, cx + 2, cy + 2), fill=(140, 40, 30), outline=ink)
    # towns
    for tx, ty in ((300, 120), (180, 300), (430, 300), (560, 120), (100, 90)):
        if land[ty, tx]:
            d.rectangle((tx - 4, ty - 3, tx + 4, ty + 3), fill=(200, 180, 150) if not colour else (210, 200, 190), outline=ink)
            d.polygon([(tx - 5, ty - 3), (tx, ty - 8), (tx + 5, ty - 3)], fill=(150, 60, 40), outline=ink)
    # compass rose in the sea at the bottom right
    cx, cy = 540, 410
    for a in range(8):
        r = 22 if a % 2 == 0 else 12
        ang = math.pi * a / 4
        d.polygon([(cx, cy), (cx + r * math.cos(ang - 0.25), cy + r * math.sin(ang - 0.25)) if False else (cx + 4 * math.cos(ang + 1.57), cy + 4 * math.sin(ang + 1.57)),
                   (cx + r * math.cos(ang), cy + r * math.sin(ang)), (cx + 4 * math.cos(ang - 1.57), cy + 4 * math.sin(ang - 1.57))],
                  fill=(170, 60, 40) if a == 6 else (120, 96, 70), outline=ink)
    d.ellipse((cx - 3, cy - 3, cx + 3, cy + 3), fill=PARCHMENT, outline=ink)
    # frame and the flat title band
    d.rectangle((0, 0, W - 1, 59), fill=PARCHMENT)
    d.rectangle((0, 0, W - 1, H - 1), outline=(90, 60, 36), width=3)
    d.rectangle((5, 5, W - 6, H - 6), outline=(150, 110, 70), width=1)
    d.line([(10, 57), (W - 11, 57)], fill=(150, 110, 70))
    d.line([(10, 59), (W - 11, 59)], fill=(90, 60, 36))
    return out


def maps():
    grey = draw_map(False)
    col = draw_map(True)
    for q, (ix, iy, iw, ih) in enumerate(INSETS):
        # the region in full colour, fading into the sepia map at its rim so
        # that the inset lies on the map without a hard frame
        box = (ix, iy, ix + iw, iy + ih)
        c = np.array(col.crop(box)).astype(float)
        g = np.array(grey.crop(box)).astype(float)
        yy, xx = np.mgrid[0:ih, 0:iw]
        edge = np.minimum(np.minimum(xx, iw - 1 - xx), np.minimum(yy, ih - 1 - yy))
        k = np.clip(edge / 6.0, 0, 1)[:, :, None]
        ins = Image.fromarray((g * (1 - k) + c * k).astype(np.uint8))
        A.save(ins, f'Insert{q + 1}')
    A.save(grey, 'Map')


def square():
    img = A.new_rgba(32, 32)
    d = ImageDraw.Draw(img)
    r, w = R('red'), R('wood')
    d.ellipse((8, 25, 24, 31), fill=(60, 40, 30))
    d.rectangle((10, 3, 11, 28), fill=w[1])
    d.line([(10, 3), (10, 28)], fill=w[3])
    d.polygon([(12, 4), (27, 7), (22, 11), (27, 16), (12, 16)], fill=r[2])
    d.polygon([(12, 11), (27, 16), (12, 16)], fill=r[1])
    d.line([(12, 5), (24, 7)], fill=r[3])
    d.ellipse((9, 1, 12, 4), fill=R('gold')[3])
    img = A.outline(img)
    A.save_masked(img, 'Square', 'SquareMask')


def icon():
    img = Image.new('RGB', (32, 32), (34, 40, 70))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 31, 31), outline=(200, 170, 80))
    d.rectangle((1, 1, 30, 30), outline=(90, 70, 40))
    s = R('steel')
    for sgn in (-1, 1):
        d.line([(16 - 11 * sgn, 27), (16 + 9 * sgn, 5)], fill=s[2], width=3)
        d.line([(16 - 11 * sgn, 27), (16 + 9 * sgn, 5)], fill=s[3], width=1)
        d.line([(16 - 10 * sgn - 3, 20), (16 - 10 * sgn + 3, 26)], fill=R('gold')[2], width=2)
    d.polygon([(9, 9), (23, 9), (22, 19), (16, 25), (10, 19)], fill=R('red')[2], outline=A.OUTLINE)
    d.polygon([(16, 9), (23, 9), (22, 19), (16, 25)], fill=R('red')[1], outline=A.OUTLINE)
    d.line([(16, 11), (16, 22)], fill=R('gold')[3])
    d.line([(12, 14), (20, 14)], fill=R('gold')[3])
    A.save(img, 'OCIcon')


def goal_items():
    """One 32x32 picture a goal item, on white: the quest goal objects first."""
    whats = ['crown', 'sword', 'orb', 'scroll', 'amulet', 'tome', 'chalice', 'key', 'egg']
    sheet = Image.new('RGB', (640, 64), (255, 255, 255))
    for i, w in enumerate(whats):
        img = A.new_rgba(32, 32)
        d = ImageDraw.Draw(img)
        enemies.draw_goal(d, w)
        img = A.outline(img.transform((32, 32), Image.AFFINE, (1, 0, 0, 0, 1, -7)))
        sheet.paste(img, (i * 32, 0), img)
    extra = [('gem', 'red'), ('gem', 'blue'), ('gem', 'green'), ('ring', 'gold'), ('horn', 'bone'),
             ('banner', 'blue'), ('skull', 'bone'), ('feather', 'white'), ('rune', 'grey'), ('map', 'bone'),
             ('flask', 'purple'),
             ('gem', 'purple'), ('gem', 'yellow'), ('gem', 'teal'), ('ring', 'silver'), ('horn', 'gold'),
             ('banner', 'red'), ('skull', 'gold'), ('feather', 'red'), ('rune', 'purple'), ('map', 'yellow'),
             ('flask', 'green'), ('gem', 'white'), ('ring', 'bronze'), ('banner', 'green'), ('horn', 'silver'),
             ('feather', 'blue'), ('rune', 'green'), ('flask', 'orange'), ('skull', 'grey'), ('gem', 'orange')]
    for k, (what, col) in enumerate(extra):
        img = A.new_rgba(32, 32)
        d = ImageDraw.Draw(img)
        c = R(col)
        if what == 'gem':
            d.polygon([(10, 12), (16, 6), (22, 12), (16, 26)], fill=c[2])
            d.polygon([(10, 12), (16, 6), (16, 26)], fill=c[3])
            d.line([(10, 12), (22, 12)], fill=c[1])
        elif what == 'ring':
            d.ellipse((8, 10, 24, 26), outline=c[2], width=3)
            d.ellipse((13, 5, 19, 11), fill=R('red')[2])
        elif what == 'horn':
            d.polygon([(6, 20), (22, 8), (27, 6), (26, 12), (10, 24)], fill=c[2])
            d.line([(18, 11), (21, 16)], fill=R('gold')[2], width=2)
        elif what == 'banner':
            d.rectangle((9, 4, 10, 28), fill=R('wood')[2])
            d.polygon([(11, 5), (25, 5), (25, 20), (18, 16), (11, 20)], fill=c[2])
            d.ellipse((15, 8, 20, 13), fill=R('gold')[3])
        elif what == 'skull':
            d.rounded_rectangle((9, 7, 23, 20), 5, fill=c[3])
            d.rectangle((12, 19, 20, 24), fill=c[2])
            d.rectangle((11, 11, 14, 14), fill=(30, 20, 20))
            d.rectangle((18, 11, 21, 14), fill=(30, 20, 20))
        elif what == 'feather':
            d.polygon([(8, 27), (20, 6), (25, 4), (23, 10), (10, 27)], fill=c[3])
            d.line([(8, 27), (23, 6)], fill=c[1])
        elif what == 'rune':
            d.rounded_rectangle((8, 6, 24, 26), 4, fill=c[2])
            d.line([(16, 9), (16, 23)], fill=R('teal')[3], width=2)
            d.line([(16, 14), (21, 10)], fill=R('teal')[3], width=2)
        elif what == 'map':
            d.polygon([(5, 9), (13, 7), (19, 9), (27, 7), (27, 24), (19, 26), (13, 24), (5, 26)], fill=c[3])
            d.line([(13, 7), (13, 24)], fill=c[1])
            d.line([(19, 9), (19, 26)], fill=c[1])
            d.line([(8, 20), (23, 12)], fill=R('red')[2])
        elif what == 'flask':
            d.ellipse((8, 12, 24, 27), fill=c[2])
            d.rectangle((13, 5, 19, 13), fill=R('white')[2])
            d.ellipse((11, 15, 16, 19), fill=c[3])
        img = A.outline(img)
        n = 9 + k
        sheet.paste(img, ((n % 20) * 32, (n // 20) * 32), img)
    A.save(sheet, 'GoalItems')


# ---------------------------------------------------------------- start-up

def intro():
    W, H = 320, 200
    img = Image.new('RGB', (W, H))
    d = ImageDraw.Draw(img)
    # an evening sky in bands
    sky = [(38, 34, 78), (70, 50, 100), (130, 70, 100), (200, 100, 80), (236, 160, 90), (250, 210, 130)]
    # an evening sky: the bands blended into 30 steps, lighter towards the hills
    steps = 30
    for i in range(steps):
        t = i / (steps - 1) * (len(sky) - 1)
        a, b = sky[int(t)], sky[min(len(sky) - 1, int(t) + 1)]
        k = t - int(t)
        c = tuple(int(a[j] + (b[j] - a[j]) * k) for j in range(3))
        d.rectangle((0, i * 5, W, i * 5 + 5), fill=c)
    d.rectangle((0, steps * 5, W, H), fill=sky[-1])
    d.ellipse((200, 88, 244, 132), fill=(255, 236, 170))
    # far mountains, near hills, a castle on the hill
    rnd = A.rng(3)
    def ridge(y0, amp, colour, step):
        pts = [(0, H)]
        for x in range(0, W + step, step):
            pts.append((x, y0 + rnd.uniform(-amp, amp)))
        pts.append((W, H))
        d.polygon(pts, fill=colour)
    ridge(118, 14, (96, 70, 110), 16)
    ridge(138, 8, (64, 50, 84), 24)
    c = (34, 28, 50)
    d.polygon([(0, H), (0, 160), (60, 150), (120, 140), (170, 150), (230, 156), (320, 148), (320, H)], fill=c)
    # castle, low enough on its hill that the flag stays clear of the subtitle
    cy = 14
    d.rectangle((96, 104 + cy, 150, 142 + cy), fill=c)
    for x in (90, 140):
        d.rectangle((x, 90 + cy, x + 14, 142 + cy), fill=c)
        for k in range(3):
            d.rectangle((x + k * 5, 86 + cy, x + k * 5 + 3, 90 + cy), fill=c)
        d.polygon([(x - 2, 90 + cy), (x + 7, 74 + cy), (x + 16, 90 + cy)], fill=c)
    d.rectangle((116, 84 + cy, 130, 104 + cy), fill=c)
    d.polygon([(114, 84 + cy), (123, 66 + cy), (132, 84 + cy)], fill=c)
    d.line([(123, 66 + cy), (123, 60 + cy)], fill=c)
    d.polygon([(124, 60 + cy), (131, 63 + cy), (124, 66 + cy)], fill=(200, 50, 40))
    for x, y in ((97, 100), (145, 100), (121, 92), (110, 120), (134, 120)):
        d.rectangle((x, y + cy, x + 2, y + 3 + cy), fill=(255, 210, 110))
    # a road winding from the castle gate down the hill, and the first stars
    road = [(123, 142 + cy), (128, 164), (112, 172), (98, 178), (108, 188), (150, 200)]
    d.line(road, fill=(70, 58, 72), width=5)
    d.line(road, fill=(92, 76, 90), width=2)
    for x, y in ((20, 8), (60, 30), (100, 6), (210, 4), (250, 34), (290, 12), (306, 44), (14, 46), (170, 40)):
        d.point((x, y), fill=(240, 236, 255))
    for x, y in ((40, 18), (280, 26)):
        d.line([(x - 1, y), (x + 1, y)], fill=(220, 220, 250))
        d.line([(x, y - 1), (x, y + 1)], fill=(220, 220, 250))
    # title, light lettering with a dark edge
    f = ImageFont.truetype(BOLD, 38)
    text = 'Orlemarch II'
    tw = d.textlength(text, font=f)
    x, y = (W - tw) / 2, 12
    for dx in range(-2, 3):
        for dy in range(-2, 3):
            d.text((x + dx, y + dy), text, font=f, fill=(30, 18, 24))
    d.text((x, y), text, font=f, fill=(250, 220, 130))
    d.text((x, y - 1), text, font=f, fill=(252, 236, 170))
    f2 = ImageFont.truetype(ITAL, 15)
    sub = 'Four quests of heroes and monsters'
    sw = d.textlength(sub, font=f2)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        d.text(((W - sw) / 2 + dx, 53 + dy), sub, font=f2, fill=(30, 18, 24))
    d.text(((W - sw) / 2, 53), sub, font=f2, fill=(240, 226, 200))
    # three heroes on the near hill, in silhouette against the sun
    for hx in (206, 222, 238):
        d.ellipse((hx - 3, 138, hx + 3, 144), fill=(20, 16, 30))
        d.polygon([(hx - 5, 145), (hx + 5, 145), (hx + 4, 160), (hx - 4, 160)], fill=(20, 16, 30))
    d.line([(200, 160), (200, 130)], fill=(20, 16, 30), width=2)
    d.polygon([(243, 142), (250, 145), (249, 154), (243, 156)], fill=(20, 16, 30))
    A.save(img, 'IntroScr')
    note = Image.new('RGB', (320, 50), (255, 255, 255))
    d = ImageDraw.Draw(note)
    d.rectangle((0, 0, 319, 49), outline=(150, 110, 70))
    f3 = ImageFont.truetype(REG, 13)
    for i, line in enumerate(('A game of heroes for one player, with its own',
                              'pictures, sounds and music. Press OK to begin.')):
        lw = d.textlength(line, font=f3)
        d.text(((320 - lw) / 2, 7 + i * 18), line, font=f3, fill=(40, 30, 30))
    A.save(note, 'NoticeScr')


def dot_pattern():
    """The 8x8 pattern tiled over the whole front-end screen: dark slate with
    a faint diagonal lattice, calm behind the dialogs."""
    img = Image.new('RGB', (8, 8), (40, 44, 62))
    for i in range(8):
        img.putpixel((i, i), (50, 55, 76))
        img.putpixel((7 - i, i), (50, 55, 76))
    img.putpixel((0, 0), (62, 68, 92))
    img.putpixel((4, 4), (36, 40, 56))
    A.save(img, 'DotPattern')


def main():
    dot_pattern()
    town()
    maps()
    square()
    icon()
    goal_items()
    intro()


if __name__ == '__main__':
    main()
