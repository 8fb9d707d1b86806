"""Shared palette, drawing helpers and writers for the game's picture sheets.

Light falls from the top left everywhere: faces lit on the upper left edge,
shadows to the lower right, a dark outline around every figure.
"""
import os
import random
import numpy as np
from PIL import Image, ImageDraw

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
PICTURES = os.path.join(ROOT, 'resources', 'pictures')

OUTLINE = (28, 20, 26)

# Colour ramps, dark to light. Every sheet picks from these.
RAMPS = {
    'skin0': [(92, 52, 36), (150, 96, 66), (196, 140, 100), (226, 180, 140)],
    'skin1': [(110, 62, 40), (176, 112, 74), (214, 158, 114), (240, 200, 160)],
    'skin2': [(70, 40, 28), (120, 74, 48), (160, 108, 72), (192, 142, 100)],
    'skin3': [(48, 28, 22), (86, 54, 38), (120, 80, 56), (150, 108, 78)],
    'skin4': [(120, 80, 52), (186, 136, 92), (228, 186, 136), (246, 218, 176)],
    'steel': [(44, 48, 60), (96, 104, 120), (156, 166, 182), (214, 222, 232)],
    'iron':  [(40, 38, 42), (82, 80, 86), (126, 124, 130), (172, 170, 176)],
    'gold':  [(96, 60, 10), (170, 120, 24), (224, 182, 52), (252, 232, 130)],
    'bronze': [(78, 44, 20), (140, 86, 40), (192, 134, 70), (228, 184, 120)],
    'silver': [(70, 76, 90), (140, 148, 164), (200, 206, 218), (244, 246, 252)],
    'leather': [(60, 34, 18), (108, 66, 36), (150, 98, 56), (188, 138, 88)],
    'wood':  [(64, 40, 22), (110, 74, 40), (152, 108, 62), (190, 148, 96)],
    'red':   [(80, 16, 20), (150, 32, 36), (204, 64, 56), (238, 120, 100)],
    'blue':  [(20, 30, 80), (36, 64, 150), (68, 110, 204), (130, 170, 236)],
    'green': [(20, 56, 28), (40, 104, 46), (78, 152, 66), (140, 200, 110)],
    'purple': [(48, 20, 68), (90, 40, 124), (136, 76, 176), (186, 136, 220)],
    'yellow': [(110, 84, 14), (184, 150, 30), (230, 204, 70), (250, 236, 150)],
    'white': [(110, 110, 120), (170, 170, 180), (214, 214, 220), (244, 244, 248)],
    'black': [(18, 16, 22), (40, 38, 48), (66, 64, 78), (100, 98, 114)],
    'brown': [(56, 34, 20), (96, 62, 36), (136, 96, 60), (178, 138, 96)],
    'orange': [(110, 44, 8), (190, 90, 20), (236, 146, 44), (252, 204, 110)],
    'teal':  [(14, 60, 64), (28, 108, 110), (56, 160, 152), (120, 210, 196)],
    'grey':  [(52, 52, 58), (96, 96, 104), (144, 144, 150), (196, 196, 200)],
    'bone':  [(96, 86, 66), (160, 148, 118), (212, 202, 172), (242, 236, 214)],
    'pink':  [(110, 40, 64), (180, 80, 110), (226, 132, 156), (248, 190, 204)],
    'hair_black': [(16, 14, 18), (34, 30, 36), (58, 52, 60), (84, 78, 88)],
    'hair_brown': [(46, 26, 14), (82, 50, 26), (122, 80, 44), (160, 114, 70)],
    'hair_blond': [(120, 86, 30), (186, 146, 60), (226, 196, 106), (248, 230, 160)],
    'hair_red':  [(86, 26, 10), (148, 52, 20), (196, 88, 36), (232, 140, 80)],
    'hair_grey': [(80, 80, 86), (130, 130, 136), (180, 180, 186), (224, 224, 228)],
    'hair_auburn': [(64, 22, 16), (110, 40, 26), (150, 66, 40), (188, 104, 70)],
    'hair_white': [(140, 140, 150), (190, 190, 198), (228, 228, 234), (250, 250, 252)],
    'hair_chestnut': [(60, 30, 16), (104, 58, 30), (146, 92, 52), (182, 130, 84)],
}


def ramp(name):
    return RAMPS[name]


def rng(seed):
    return random.Random(seed)


def new_rgba(w, h):
    return Image.new('RGBA', (w, h), (0, 0, 0, 0))


def outline(img, colour=OUTLINE):
    """Adds a one-pixel outline around every opaque area of an RGBA image."""
    a = np.array(img)
    alpha = a[:, :, 3] >= 128
    grown = alpha.copy()
    grown[1:, :] |= alpha[:-1, :]
    grown[:-1, :] |= alpha[1:, :]
    grown[:, 1:] |= alpha[:, :-1]
    grown[:, :-1] |= alpha[:, 1:]
    edge = grown & ~alpha
    a[edge] = (*colour, 255)
    return Image.fromarray(a, 'RGBA')


def inner_outline(img, colour=OUTLINE):
    """Darkens the outermost opaque pixels (keeps the silhouette size)."""
    a = np.array(img)
    alpha = a[:, :, 3] >= 128
    inner = alpha.copy()
    inner[1:, :] &= alpha[:-1, :]
    inner[:-1, :] &= alpha[1:, :]
    inner[:, 1:] &= alpha[:, :-1]
    inner[:, :-1] &= alpha[:, 1:]
    inner[0, :] = False
    inner[-1, :] = False
    inner[:, 0] = False
    inner[:, -1] = False
    edge = alpha & ~inner
    a[edge] = (*colour, 255)
    return Image.fromarray(a, 'RGBA')


def split_masked(img):
    """Returns (picture, mask): the picture black where transparent, the
    mask black where opaque and white where transparent."""
    a = np.array(img.convert('RGBA'))
    opaque = a[:, :, 3] >= 128
    pic = np.zeros(a.shape[:2] + (3,), np.uint8)
    pic[opaque] = a[opaque][:, :3]
    mask = np.full(a.shape[:2] + (3,), 255, np.uint8)
    mask[opaque] = 0
    return Image.fromarray(pic, 'RGB'), Image.fromarray(mask, 'RGB')


def save(img, name):
    os.makedirs(PICTURES, exist_ok=True)
    img.convert('RGB').save(os.path.join(PICTURES, name + '.png'), optimize=True)


def save_masked(img, name, mask_name):
    pic, mask = split_masked(img)
    save(pic, name)
    save(mask, mask_name)


def shade_rect(d, box, rmp, lit=True):
    """A block lit from the top left: light top/left edge, dark bottom/right."""
    x0, y0, x1, y1 = box
    d.rectangle(box, fill=rmp[2])
    if lit:
        d.line([(x0, y0), (x1, y0)], fill=rmp[3])
        d.line([(x0, y0), (x0, y1)], fill=rmp[3])
        d.line([(x0, y1), (x1, y1)], fill=rmp[1])
        d.line([(x1, y0), (x1, y1)], fill=rmp[1])


def shade_ellipse(d, box, rmp):
    x0, y0, x1, y1 = box
    d.ellipse(box, fill=rmp[1])
    w, h = x1 - x0, y1 - y0
    d.ellipse((x0, y0, x1 - max(1, w // 5), y1 - max(1, h // 5)), fill=rmp[2])
    if w >= 4 and h >= 4:
        d.ellipse((x0 + w // 5, y0 + h // 5, x0 + w // 2, y0 + h // 2), fill=rmp[3])


def paste_over(dst, src, xy=(0, 0)):
    dst.alpha_composite(src, xy)
