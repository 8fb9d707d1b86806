#!/usr/bin/python3
"""Draws every battle of the quest files as the battle screen would lay it
out: the 40x30 map from the tile sheet, the enemies, treasure boxes and goal
from the enemy sheet (through its mask), and the heroes' six start cells.

    /usr/bin/python3 tools/om2-gallery/gallery.py RUN_DIR OUT_DIR

RUN_DIR holds om2_gam1.dta .. om2_gam4.dta (the build's run directory);
OUT_DIR receives qQ_bBB.png for every battle (b11 the epilogue) and
index.html. Needs Debian's python3-pil."""
import os
import re
import struct
import sys

from PIL import Image, ImageDraw, ImageOps

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, 'resources', 'pictures')
QUEST_SIZE = 2682
ENEMY_SIZE = 136
BOX_SIZE = 56
GOAL_AT = 0x60
CELLS_AT = 0x11a
KINDS = {0: 'defeat all', 1: 'find the goal item', 2: 'defeat the goal enemy'}


def start_cells():
    """The heroes' start cells, read from the compiler's table."""
    src = open(os.path.join(ROOT, 'tools', 'om2-data', 'start_cells.cpp')).read()
    body = src[src.index('kStarts['):]
    cells = [tuple(map(int, m)) for m in re.findall(r'\{(\d+), (\d+)\}', body)]
    return {(q, b): cells[(q * 10 + b) * 6:(q * 10 + b) * 6 + 6] for q in range(4) for b in range(10)}


def u16(data, at):
    return struct.unpack_from('<H', data, at)[0]


def s16(data, at):
    return struct.unpack_from('<h', data, at)[0]


def text(data, at, size):
    return data[at:at + size].split(b'\0')[0].decode('ascii', 'replace')


def read_battles(path):
    data = open(path, 'rb').read()
    if data[:5] != b'OMV20':
        raise SystemExit(path + ': not a quest file')
    at = 28 + u16(data, 6) + u16(data, 8) + u16(data, 10)
    battles = []
    while at < len(data):
        length = struct.unpack_from('<I', data, at)[0]
        rec = data[at + 4:at + 4 + length]
        at += 4 + length
        n_en, n_box = u16(rec, 0x0a), u16(rec, 0x0c)
        b = {'quest': u16(rec, 0x14), 'battle': u16(rec, 0x16),
             'cells': [[u16(rec, CELLS_AT + 2 * (y * 40 + x)) for x in range(40)] for y in range(30)]}
        g = GOAL_AT
        b['goal'] = {'x': s16(rec, g + 6), 'y': s16(rec, g + 8), 'kind': s16(rec, g + 0x0a),
                     'pic': s16(rec, g + 0x0c), 'state': s16(rec, g + 0x0e)}
        p = QUEST_SIZE
        b['enemies'] = []
        for i in range(n_en):
            e = p + i * ENEMY_SIZE
            b['enemies'].append({'x': s16(rec, e + 6), 'y': s16(rec, e + 8), 'pic': s16(rec, e + 0x4a),
                                 'gender': s16(rec, e + 0x76), 'behaviour': s16(rec, e + 0x80),
                                 'name': text(rec, e + 0x2a, 32)})
        p += n_en * ENEMY_SIZE
        b['boxes'] = []
        for i in range(n_box):
            e = p + i * BOX_SIZE
            b['boxes'].append({'x': s16(rec, e + 6), 'y': s16(rec, e + 8), 'pic': s16(rec, e + 0x32),
                               'frame': s16(rec, e + 0x34)})
        p += n_box * BOX_SIZE
        p += u16(rec, 6)
        b['title'] = text(rec, p, u16(rec, 0x0e))
        battles.append(b)
    return battles


class Sheets:
    def __init__(self):
        self.tiles = Image.open(os.path.join(PICTURES, 'BackGrd.png')).convert('RGB')
        self.enemies = Image.open(os.path.join(PICTURES, 'Enemies.png')).convert('RGB')
        mask = Image.open(os.path.join(PICTURES, 'EnemiesMk.png')).convert('L')
        self.alpha = ImageOps.invert(mask)

    def tile(self, t):
        x, y = (t % 20) * 32, (t // 20) * 32
        return self.tiles.crop((x, y, x + 32, y + 32))

    def creature(self, pic, offset):
        x, y = (pic % 10) * 64 + offset, (pic // 10) * 32
        box = (x, y, x + 32, y + 32)
        return self.enemies.crop(box), self.alpha.crop(box)


def render(b, sheets, starts):
    img = Image.new('RGB', (1280, 960 + 40), (24, 20, 28))
    for y in range(30):
        for x in range(40):
            img.paste(sheets.tile(b['cells'][y][x]), (x * 32, 40 + y * 32))
    d = ImageDraw.Draw(img, 'RGBA')

    def put(pic, offset, px, py):
        pic_img, alpha = sheets.creature(pic, offset)
        img.paste(pic_img, (px, 40 + py), alpha)

    for e in b['enemies']:
        put(e['pic'], e['gender'], e['x'], e['y'])
        colour = [(80, 160, 255), (255, 200, 60), (255, 70, 70)][e['behaviour'] % 3]
        d.rectangle((e['x'], 40 + e['y'] + 29, e['x'] + 31, 40 + e['y'] + 31), fill=colour + (255,))
    for x in b['boxes']:
        put(x['pic'], x['frame'], x['x'], x['y'])
    g = b['goal']
    if g['kind'] in (1, 2):
        put(g['pic'], g['state'] if g['kind'] == 1 else 0, g['x'], g['y'])
        d.rectangle((g['x'], 40 + g['y'], g['x'] + 31, 40 + g['y'] + 31), outline=(255, 215, 0, 255),
                    width=2)
    for i, (x, y) in enumerate(starts):
        d.rectangle((x * 32 + 2, 40 + y * 32 + 2, x * 32 + 29, 40 + y * 32 + 29), fill=(40, 200, 255, 90),
                    outline=(40, 200, 255, 255), width=2)
        d.text((x * 32 + 12, 40 + y * 32 + 10), str(i), fill=(255, 255, 255, 255))
    caption = 'Quest %d, battle %s: %s  -  goal: %s  -  %d enemies, %d boxes' % (
        b['quest'], b['counter'], b['title'], KINDS.get(g['kind'], str(g['kind'])),
        len(b['enemies']) + (1 if g['kind'] == 2 else 0), len(b['boxes']))
    d.text((10, 8), caption, fill=(240, 230, 200, 255))
    d.text((10, 22), 'blue: start cells 0-5; enemy bar: blue defensive, yellow offensive, red aggressive;'
                     ' gold frame: the goal', fill=(180, 170, 150, 255))
    return img


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    run_dir, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    sheets, starts = Sheets(), start_cells()
    pages = []
    for q in range(4):
        path = os.path.join(run_dir, 'om2_gam%d.dta' % (q + 1))
        if not os.path.exists(path):
            continue
        for i, b in enumerate(read_battles(path)):
            b['counter'] = 'epilogue' if i == 10 else str(i + 1)
            name = 'q%d_b%02d.png' % (q, i + 1)
            render(b, sheets, starts[(b['quest'], b['battle'])]).save(os.path.join(out_dir, name))
            pages.append((name, 'Quest %d, battle %s: %s' % (q, b['counter'], b['title'])))
    with open(os.path.join(out_dir, 'index.html'), 'w') as f:
        f.write('<html><body style="background:#222;color:#eee">\n')
        for name, title in pages:
            f.write('<h3>%s</h3><img src="%s">\n' % (title, name))
        f.write('</body></html>\n')
    print('%d battles drawn into %s' % (len(pages), out_dir))


if __name__ == '__main__':
    main()
