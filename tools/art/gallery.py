#!/usr/bin/python3
"""Renders every sheet with its grid and index numbers, and a page of sample
heroes composed from random equipment over several tiles, into a review
folder (default build/gallery).  Composition follows the game: mask AND,
then picture XOR, layer by layer.

Usage: tools/art/gallery.py [OUTDIR]
"""
import os
import random
import sys
import numpy as np
from PIL import Image, ImageDraw, ImageFont
import artlib as A

PIC = A.PICTURES


def load(name):
    return np.array(Image.open(os.path.join(PIC, name + '.png')).convert('RGB'))


class Sheets:
    def __init__(self):
        self.s = {n: load(n) for n in (
            'Armor', 'ArmorMsk', 'HelmsM', 'HelmsMMsk', 'HelmsF', 'HelmsFMsk', 'Weapon',
            'WeaponMsk', 'BackGrd', 'Enemies', 'EnemiesMk', 'Town')}


def blit_masked(dst, pic, mask, dx, dy, sx, sy, w, h):
    region = dst[dy:dy + h, dx:dx + w]
    region &= mask[sy:sy + h, sx:sx + w]
    region ^= pic[sy:sy + h, sx:sx + w]


def body_column(p):
    return p if p < 4 else (4 if p <= 13 else p - 9)


def compose(S, dst, x, y, p, female, armour, helm, weapon, shield, potion=None):
    s = S.s
    blit_masked(dst, s['Armor'], s['ArmorMsk'], x, y + 8, 32 * body_column(p), 24 * armour, 32, 24)
    hs = 'HelmsF' if female else 'HelmsM'
    blit_masked(dst, s[hs], s[hs + 'Msk'], x, y, 32 * p, 15 * helm, 32, 15)
    col = potion if potion is not None else weapon
    if col is not None:
        blit_masked(dst, s['Weapon'], s['WeaponMsk'], x, y, 14 * col, 0, 14, 32)
    if shield is not None:
        blit_masked(dst, s['Weapon'], s['WeaponMsk'], x + 14, y, 18 * shield, 32, 18, 32)


def tile(S, dst, x, y, n):
    dst[y:y + 32, x:x + 32] = S.s['BackGrd'][(n // 20) * 32:(n // 20) * 32 + 32, (n % 20) * 32:(n % 20) * 32 + 32]


def heroes_page(S, out, seed=1):
    r = random.Random(seed)
    cols, rows = 16, 12
    grounds = [0, 20, 40, 60, 500, 441, 882, 885, 80, 1]
    img = np.zeros((rows * 36 + 4, cols * 36 + 4, 3), np.uint8)
    img[:] = 40
    for j in range(rows):
        for i in range(cols):
            x, y = 4 + i * 36, 4 + j * 36
            tile(S, img, x, y, grounds[(i + j) % len(grounds)])
            p = r.randrange(29)
            compose(S, img, x, y, p, r.random() < 0.5, r.randrange(32), r.randrange(32),
                    r.choice([None] + list(range(36))), r.choice([None, None] + list(range(29))))
    Image.fromarray(img).resize((img.shape[1] * 2, img.shape[0] * 2), Image.NEAREST).save(
        os.path.join(out, 'heroes.png'))
    # every head, both genders, bare and armed
    img = np.zeros((4 * 36 + 4, 29 * 36 + 4, 3), np.uint8)
    img[:] = 255
    for p in range(29):
        for k in range(4):
            female = k % 2 == 1
            armed = k >= 2
            compose(S, img, 4 + p * 36, 4 + k * 36, p, female, 3 if armed else 0, 3 if armed else 0,
                    2 if armed else None, 4 if armed else None)
    Image.fromarray(img).resize((img.shape[1] * 2, img.shape[0] * 2), Image.NEAREST).save(
        os.path.join(out, 'heads.png'))


def grid_page(name, cw, ch, cols, count, out, scale=2, bg=(255, 0, 255), mask=None):
    pic = Image.open(os.path.join(PIC, name + '.png')).convert('RGB')
    if mask:
        m = np.array(Image.open(os.path.join(PIC, mask + '.png')).convert('L')) > 128
        a = np.array(pic)
        a[m] = bg
        pic = Image.fromarray(a)
    W = cols * (cw * scale + 4) + 4
    rows = (count + cols - 1) // cols
    H = rows * (ch * scale + 16) + 4
    page = Image.new('RGB', (W, H), (60, 60, 70))
    d = ImageDraw.Draw(page)
    font = ImageFont.load_default()
    for n in range(count):
        sx, sy = (n % cols) * cw, (n // cols) * ch
        cell = pic.crop((sx, sy, sx + cw, sy + ch)).resize((cw * scale, ch * scale), Image.NEAREST)
        x, y = 4 + (n % cols) * (cw * scale + 4), 4 + (n // cols) * (ch * scale + 16)
        page.paste(cell, (x, y + 12))
        d.text((x, y), str(n), fill=(255, 255, 255), font=font)
    page.save(os.path.join(out, name + '.png'))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(A.ROOT, 'build', 'gallery')
    os.makedirs(out, exist_ok=True)
    S = Sheets()
    heroes_page(S, out)
    sample_maps(S, out)
    scenes_page(S, out)
    titles_page(out)
    arena_page(S, out)
    grid_page('BackGrd', 32, 32, 20, 900, out, 2)
    grid_page('Enemies', 64, 32, 10, 130, out, 3, mask='EnemiesMk')
    grid_page('Affects', 64, 64, 10, 150, out, 2, mask='AffectsMk')
    grid_page('Armor', 32, 24, 20, 640, out, 2, mask='ArmorMsk')
    grid_page('HelmsM', 32, 15, 29, 928, out, 2, mask='HelmsMMsk')
    grid_page('HelmsF', 32, 15, 29, 928, out, 2, mask='HelmsFMsk')
    grid_page('Weapon', 14, 32, 38, 38, out, 3, mask='WeaponMsk')
    for name in ('Town', 'IntroScr', 'NoticeScr', 'Map', 'Font', 'Font18g', 'Font24', 'Font24g',
                 'GoalItems', 'OCIcon', 'Square'):
        p = os.path.join(PIC, name + '.png')
        if os.path.exists(p):
            im = Image.open(p).convert('RGB')
            k = 1 if im.width >= 400 else 3
            im.resize((im.width * k, im.height * k), Image.NEAREST).save(os.path.join(out, name + '.png'))




def corner_map(S, row, field, w, h):
    """Tiles of one transition row chosen from a corner field (True = terrain A)."""
    img = np.zeros((h * 32, w * 32, 3), np.uint8)
    for y in range(h):
        for x in range(w):
            bits = (field[y][x] * 1) | (field[y][x + 1] * 2) | (field[y + 1][x] * 4) | (field[y + 1][x + 1] * 8)
            n = row * 20 + bits if bits != 0 else (0 if row not in (21, 22, 24) else row * 20 + 16)
            tile(S, img, x * 32, y * 32, n)
    return img


def sample_maps(S, out):
    """Small maps built the way a map maker would, with figures on them."""
    r = random.Random(3)
    w, h = 16, 10
    base = np.array(Image.fromarray((np.random.RandomState(5).rand(4, 5) * 255).astype(np.uint8)).resize((w + 1, h + 1), Image.BICUBIC)) / 255.0
    pages = []
    for row, thr in ((11, 0.55), (16, 0.5), (18, 0.6), (6, 0.45), (22, 0.5)):
        field = [[bool(base[y][x] > thr) for x in range(w + 1)] for y in range(h + 1)]
        img = corner_map(S, row, field, w, h)
        for k in range(5):
            x, y = r.randrange(w), r.randrange(h)
            if k < 3:
                compose(S, img, x * 32, y * 32, r.randrange(29), r.random() < .5, r.randrange(32),
                        r.randrange(32), r.randrange(36), r.randrange(29))
            else:
                n = r.randrange(114)
                blit_masked(img, S.s['Enemies'], S.s['EnemiesMk'], x * 32, y * 32, (n % 10) * 64, (n // 10) * 32, 32, 32)
        pages.append(img)
    full = np.concatenate(pages, axis=0)
    Image.fromarray(full).save(os.path.join(out, 'sample_maps.png'))


CORNER = {0: (49, 0), 1: (49, 49), 2: (49, 73), 3: (49, 81), 4: (49, 97)}


def scenes_page(S, out):
    """Every effect in an action scene: the 5x5 map excerpt, the target in the
    centre cell at (65, 65), the effect at its class's corner."""
    import affects
    s = S.s
    aff, affm = load('Affects'), load('AffectsMk')
    r = random.Random(9)
    cols = 10
    page = np.zeros((15 * 170, cols * 170, 3), np.uint8)
    page[:] = 60
    for n in range(150):
        cls = affects.CLASSES[n]
        scene = np.zeros((162, 162, 3), np.uint8)
        ground = [0, 1, 40, 500, 882][n % 5]
        for j in range(5):
            for i in range(5):
                tile(S, scene, 1 + 32 * i, 1 + 32 * j, ground)
        if n >= 80:
            compose(S, scene, 65, 65, r.randrange(29), r.random() < .5, r.randrange(32), r.randrange(32),
                    r.randrange(36), r.randrange(29))
        else:
            e = r.randrange(114)
            blit_masked(scene, s['Enemies'], s['EnemiesMk'], 65, 65, (e % 10) * 64, (e // 10) * 32, 32, 32)
        if cls != 9:
            cx, cy = CORNER[cls]
            w, h = min(64, 162 - cx), min(64, 162 - cy)
            blit_masked(scene, aff, affm, cx, cy, (n % 10) * 64, (n // 10) * 64, w, h)
        x, y = (n % cols) * 170 + 4, (n // cols) * 170 + 4
        page[y:y + 162, x:x + 162] = scene
    Image.fromarray(page).save(os.path.join(out, 'scenes.png'))


def text_strip(font_name, table, text, bg):
    """A title set as the game sets it: glyph rectangles 2 px apart, each
    at its y offset, on the font's own background."""
    import fonts
    sheet = Image.open(os.path.join(PIC, font_name + '.png')).convert('RGB')
    glyphs = [table[fonts.CHARS.index(c)] if c in fonts.CHARS else table[fonts.CHARS.index('-')] for c in text]
    width = sum(r - l + 1 + 2 for l, t, r, b, _ in glyphs)
    strip = Image.new('RGB', (width + 8, 30), bg)
    x = 4
    for l, t, r, b, yo in glyphs:
        strip.paste(sheet.crop((l, t, r + 1, b + 1)), (x, 3 + yo))
        x += r - l + 1 + 2
    return strip


def game_titles():
    """Every text the game may set in the lettering: the one-line texts of
    the string table (dialog titles and message-box captions among them),
    the quest titles and the battle titles."""
    import glob
    titles = []
    for line in open(os.path.join(A.ROOT, 'resources', 'strings.txt')):
        parts = line.rstrip('\n').split('\t')
        if len(parts) == 2 and len(parts[1]) <= 40 and not any(c in parts[1] for c in '%\\'):
            titles.append(parts[1].strip())
    for line in open(os.path.join(A.ROOT, 'content', 'names.tsv')):
        if line.startswith('quest_title\t'):
            titles.append(line.rstrip('\n').split('\t')[1])
    for path in sorted(glob.glob(os.path.join(A.ROOT, 'content', 'quests', 'q*', 'b*.txt'))):
        for line in open(path):
            if line.startswith('title\t'):
                titles.append(line.rstrip('\n').split('\t')[1])
    return [t for i, t in enumerate(titles) if t and t not in titles[:i] and t != 'statsH_txt' and t != 'statsE_txt']


# Letters the lettering must keep apart: lower-case l against the digit one
# and the capital I, the tall letters against the short ones.
PROOF = ['0123456789  Il1 lIl1 1l1l', 'bdfhklt aceimnorsuvwxz gjpqy', 'Orlemarch II  File Error  Vaults']


def titles_page(out):
    """One page per font: the proof lines, then every title of the game."""
    import fonts
    cases = [('Font', fonts.SMALL, fonts.WHITE), ('Font18g', fonts.SMALL, fonts.PARCHMENT),
             ('Font24', fonts.LARGE, fonts.WHITE), ('Font24g', fonts.LARGE, fonts.PARCHMENT)]
    titles = game_titles()
    for name, table, bg in cases:
        strips = [text_strip(name, table, t, bg) for t in PROOF + titles]
        cols = 3
        per = (len(strips) + cols - 1) // cols
        cw = max(s.width for s in strips) + 6
        page = Image.new('RGB', (cw * cols, 32 * per), (200, 200, 200))
        for i, s in enumerate(strips):
            page.paste(s, ((i // per) * cw, (i % per) * 32))
        page.save(os.path.join(out, 'titles-%s.png' % name))


def arena_page(S, out):
    """The training arena as the game lays it out (cols 14-25, rows 9-20),
    with a margin of the outside tile."""
    img = np.zeros((14 * 32, 14 * 32, 3), np.uint8)
    for row in range(8, 22):
        for col in range(13, 27):
            t = 889
            if row == 9 and col == 14:
                t = 886
            elif row == 9 and col == 25:
                t = 884
            elif (row == 9 and 15 <= col <= 24) or (row == 20 and 14 <= col <= 25):
                t = 883
            elif 10 <= row <= 19 and col == 14:
                t = 888
            elif 10 <= row <= 19 and col == 25:
                t = 887
            elif 10 <= row <= 19 and 15 <= col <= 24:
                t = 885 if (col + row) % 2 else 882
            tile(S, img, (col - 13) * 32, (row - 8) * 32, t)
    r = random.Random(4)
    for i, col in enumerate(range(17, 23)):
        compose(S, img, (col - 13) * 32, (19 - 8) * 32, r.randrange(29), i % 2 == 1, r.randrange(32),
                r.randrange(32), r.randrange(36), r.randrange(29))
    blit_masked(img, S.s['Enemies'], S.s['EnemiesMk'], (20 - 13) * 32, (12 - 8) * 32, 8 * 64 % 640, 0, 32, 32)
    Image.fromarray(img).save(os.path.join(out, 'arena.png'))


if __name__ == '__main__':
    if len(sys.argv) > 2 and sys.argv[2] == 'heroes':
        heroes_page(Sheets(), sys.argv[1])
    else:
        main()
