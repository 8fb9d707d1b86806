#!/usr/bin/python3
"""Draws the hero figure sheets: "Armor" (20 bodies x 32 armours, 32x24
cells), "HelmsM"/"HelmsF" (29 heads x 32 helmets, 32x15 cells) and "Weapon"
(36 weapons and two potions of 14x32 on the top row, 29 shields of 18x32
below), each with its mask.

A figure is 32x32 and faces the viewer: head rows 0-14, body rows 8-31 (the
body cell is drawn at y 8), the weapon in the hand on the left (x 0-13,
fist at x 7-10, y 20-22), the shield on the arm on the right (x 14-31).
"""
from PIL import Image, ImageDraw
import artlib as A

SKINS = ['skin1', 'skin0', 'skin4', 'skin2', 'skin3']
HAIRS = ['hair_brown', 'hair_black', 'hair_blond', 'hair_red', 'hair_chestnut',
         'hair_grey', 'hair_auburn', 'hair_white']
EYES = [(40, 70, 140), (60, 40, 24), (40, 110, 60), (70, 70, 80)]

# per head column: skin, hair, male style, female style, eye, beard
HEADS = []
for p in range(29):
    HEADS.append({
        'skin': SKINS[(p * 3 + p // 5) % 5],
        'hair': HAIRS[(p * 5 + 1) % 8],
        'mstyle': ['short', 'beard', 'long', 'bald', 'mohawk', 'curly', 'tied', 'goatee'][p % 8],
        'fstyle': ['long', 'bun', 'braids', 'short', 'tails', 'wavy', 'bob'][p % 7],
        'eye': EYES[(p * 7) % 4],
        'elf': p in (9, 17, 24),
    })

CLOTHES = ['blue', 'red', 'green', 'yellow', 'bone', 'purple', 'teal', 'grey', 'yellow',
           'orange', 'blue', 'red', 'green', 'brown', 'purple', 'teal', 'black', 'white',
           'orange', 'pink']


def body_skin(col):
    """The skin of a body column: that of the head it serves (column 4 serves
    heads 4-13 and wears gloves)."""
    if col == 4:
        return None
    p = col if col < 4 else col + 9
    return HEADS[p]['skin']


# ---------------------------------------------------------------- armour

ARMOURS = [
    # kind, main ramp, trim ramp
    ('bare', None, None), ('tunic', 'brown', 'leather'), ('padded', 'bone', 'brown'),
    ('leather', 'leather', 'brown'), ('studded', 'leather', 'steel'), ('hide', 'brown', 'bone'),
    ('chainshirt', 'iron', 'leather'), ('chain', 'steel', 'leather'), ('scale', 'bronze', 'leather'),
    ('banded', 'steel', 'brown'), ('breastplate', 'steel', 'red'), ('plate', 'steel', 'steel'),
    ('plate', 'gold', 'gold'), ('plate', 'black', 'red'), ('robe', 'blue', 'gold'),
    ('robe', 'red', 'gold'), ('robe', 'purple', 'silver'), ('robe', 'white', 'gold'),
    ('robe', 'black', 'purple'), ('cloak', 'green', 'leather'), ('chain', 'silver', 'blue'),
    ('plate', 'bronze', 'bronze'), ('scale', 'green', 'gold'), ('scale', 'red', 'gold'),
    ('chain', 'teal', 'silver'), ('monk', 'orange', 'brown'), ('doublet', 'blue', 'gold'),
    ('surcoat', 'red', 'steel'), ('surcoat', 'blue', 'steel'), ('fur', 'bone', 'brown'),
    ('bone', 'bone', 'leather'), ('robe', 'teal', 'gold'),
]
ARMOUR_NAMES = [
    'no armour', 'cloth tunic', 'padded jacket', 'leather armour', 'studded leather', 'hide armour',
    'chain shirt', 'chain mail', 'bronze scale mail', 'banded mail', 'breastplate', 'plate armour',
    'golden plate', 'black plate', 'blue robe', 'red robe', 'purple robe', 'white robe',
    'black robe', 'green cloak', 'silver chain', 'bronze plate', 'green dragon scale',
    'red dragon scale', 'elven chain', 'monk garb', 'noble doublet', 'red surcoat',
    'blue surcoat', 'fur armour', 'bone armour', 'sea robe',
]


def draw_body(col, row):
    """One body cell, 32x24; cell y = figure y - 8."""
    img = A.new_rgba(32, 24)
    d = ImageDraw.Draw(img)
    kind, main, trim = ARMOURS[row]
    cloth = A.ramp(CLOTHES[col])
    skin = body_skin(col)
    sk = A.ramp(skin) if skin else A.ramp('leather')
    boots = A.ramp('brown' if col % 3 else 'black')
    trousers = A.ramp(['brown', 'grey', 'blue', 'black', 'leather'][col % 5])
    m = A.ramp(main) if main else cloth
    t = A.ramp(trim) if trim else cloth

    def Y(y):
        return y - 8

    # legs and boots
    leg = trousers
    if kind in ('plate', 'banded'):
        leg = m
    elif kind in ('chain', 'scale'):
        leg = trousers
    d.rectangle((11, Y(23), 15, Y(28)), fill=leg[2])
    d.rectangle((16, Y(23), 20, Y(28)), fill=leg[1])
    d.line([(11, Y(23)), (11, Y(28))], fill=leg[3])
    d.rectangle((10, Y(28), 15, Y(31)), fill=boots[1])
    d.rectangle((16, Y(28), 21, Y(31)), fill=boots[0])
    d.line([(10, Y(28)), (15, Y(28))], fill=boots[2])
    if kind in ('plate',):
        d.rectangle((10, Y(28), 15, Y(31)), fill=m[1])
        d.rectangle((16, Y(28), 21, Y(31)), fill=m[0])
        d.line([(11, Y(25)), (14, Y(25))], fill=m[3])
        d.line([(17, Y(25)), (20, Y(25))], fill=m[2])
    # arms (sleeves), lit from the left
    sleeve = cloth
    if kind in ('chain', 'chainshirt', 'plate', 'banded', 'scale', 'surcoat', 'bone'):
        sleeve = m if kind != 'surcoat' else A.ramp(trim)
    elif kind in ('robe', 'monk', 'doublet', 'padded', 'tunic', 'cloak'):
        sleeve = m
    d.rectangle((7, Y(14), 9, Y(20)), fill=sleeve[2])
    d.line([(7, Y(14)), (7, Y(20))], fill=sleeve[3])
    d.rectangle((22, Y(14), 24, Y(20)), fill=sleeve[1])
    # hands (or gloves)
    d.rectangle((7, Y(20), 10, Y(22)), fill=sk[2])
    d.point((7, Y(20)), fill=sk[3])
    d.rectangle((22, Y(20), 25, Y(22)), fill=sk[1])
    # torso
    if kind == 'bare':
        d.rectangle((10, Y(13), 21, Y(22)), fill=cloth[2])
        d.rectangle((18, Y(13), 21, Y(22)), fill=cloth[1])
        d.line([(10, Y(13)), (10, Y(22))], fill=cloth[3])
        d.rectangle((14, Y(13), 17, Y(14)), fill=A.ramp(skin)[2] if skin else cloth[0])
        d.line([(10, Y(22)), (21, Y(22))], fill=A.ramp('leather')[0])
        return A.outline(img)
    body_top, body_bot = Y(13), Y(22)
    if kind in ('robe', 'monk'):
        # long robe to the ankles
        d.polygon([(10, Y(13)), (21, Y(13)), (22, Y(29)), (9, Y(29))], fill=m[2])
        d.polygon([(17, Y(13)), (21, Y(13)), (22, Y(29)), (17, Y(29))], fill=m[1])
        d.line([(10, Y(13)), (9, Y(29))], fill=m[3])
        d.line([(15, Y(14)), (15, Y(29))], fill=t[2])
        d.line([(9, Y(29)), (22, Y(29))], fill=t[1])
        d.line([(10, Y(21)), (21, Y(21))], fill=t[2] if kind == 'robe' else A.ramp('brown')[1])
        d.line([(12, Y(13)), (19, Y(13))], fill=t[3])
        return A.outline(img)
    if kind == 'cloak':
        d.rectangle((10, Y(13), 21, Y(22)), fill=A.ramp('leather')[2])
        d.polygon([(9, Y(13)), (22, Y(13)), (24, Y(28)), (20, Y(28)), (19, Y(15)), (12, Y(15)), (11, Y(28)), (7, Y(28))], fill=m[1])
        d.line([(9, Y(13)), (7, Y(28))], fill=m[3])
        d.line([(10, Y(14)), (8, Y(27))], fill=m[2])
        d.rectangle((14, Y(13), 17, Y(14)), fill=A.ramp('gold')[2])
        d.line([(12, Y(22)), (19, Y(22))], fill=A.ramp('brown')[0])
        return A.outline(img)
    # jacket shapes
    d.rectangle((10, body_top, 21, body_bot), fill=m[2])
    d.rectangle((18, body_top, 21, body_bot), fill=m[1])
    d.line([(10, body_top), (10, body_bot)], fill=m[3])
    d.line([(10, body_top), (21, body_top)], fill=m[3])
    if kind == 'tunic':
        d.rectangle((10, Y(22), 21, Y(25)), fill=m[1])
        d.line([(10, Y(21)), (21, Y(21))], fill=t[0])
    elif kind == 'padded':
        for y in range(body_top + 2, body_bot, 2):
            d.line([(11, y), (20, y)], fill=m[1])
    elif kind == 'leather':
        d.line([(15, body_top), (15, body_bot)], fill=m[0])
        d.rectangle((9, Y(13), 11, Y(15)), fill=m[3])
        d.rectangle((20, Y(13), 22, Y(15)), fill=m[1])
    elif kind == 'studded':
        for y in range(body_top + 2, body_bot, 3):
            for x in range(11, 21, 3):
                d.point((x, y), fill=t[3])
    elif kind == 'hide':
        d.polygon([(9, Y(13)), (22, Y(13)), (21, Y(17)), (10, Y(17))], fill=t[2])
        for x in range(10, 22, 2):
            d.point((x, Y(17)), fill=t[1])
    elif kind in ('chain', 'chainshirt', 'surcoat'):
        for y in range(body_top + 1, body_bot + 1, 2):
            for x in range(10 + (y % 4) // 2, 22, 2):
                d.point((x, y), fill=m[1] if x < 18 else m[0])
        if kind == 'chain':
            d.rectangle((10, Y(22), 21, Y(25)), fill=m[1])
            for x in range(10, 22, 2):
                d.point((x, Y(24)), fill=m[3])
        if kind == 'surcoat':
            c = A.ramp(main)
            d.rectangle((12, body_top, 19, Y(26)), fill=c[2])
            d.rectangle((17, body_top, 19, Y(26)), fill=c[1])
            d.line([(12, body_top), (12, Y(26))], fill=c[3])
            d.rectangle((15, Y(15), 16, Y(20)), fill=A.ramp('white')[3])
            d.rectangle((13, Y(17), 18, Y(18)), fill=A.ramp('white')[3])
    elif kind == 'scale':
        for y in range(body_top + 1, body_bot, 2):
            for x in range(10 + (y % 4) // 2, 22, 3):
                d.point((x, y), fill=m[3] if x < 17 else m[2])
                d.point((x + 1, y + 1), fill=m[0])
        d.rectangle((10, Y(22), 21, Y(24)), fill=m[1])
    elif kind == 'banded':
        for y in range(body_top + 2, body_bot, 3):
            d.line([(10, y), (21, y)], fill=m[0])
            d.line([(10, y - 1), (17, y - 1)], fill=m[3])
    elif kind in ('breastplate', 'plate'):
        d.ellipse((11, body_top, 20, body_bot - 1), fill=m[2])
        d.ellipse((11, body_top, 16, body_top + 5), fill=m[3])
        d.line([(15, body_top + 1), (15, body_bot - 2)], fill=m[1])
        d.rectangle((8, Y(13), 11, Y(15)), fill=m[3])
        d.rectangle((20, Y(13), 23, Y(15)), fill=m[1])
        d.line([(10, body_bot), (21, body_bot)], fill=t[1])
        if kind == 'plate':
            d.rectangle((11, Y(22), 20, Y(24)), fill=m[1])
            d.line([(11, Y(22)), (20, Y(22))], fill=m[3])
    elif kind == 'doublet':
        d.line([(15, body_top), (15, body_bot)], fill=t[2])
        for y in range(body_top + 2, body_bot, 3):
            d.point((14, y), fill=t[3])
        d.rectangle((8, Y(13), 11, Y(15)), fill=t[2])
        d.rectangle((20, Y(13), 23, Y(15)), fill=t[1])
    elif kind == 'fur':
        d.polygon([(8, Y(12)), (23, Y(12)), (22, Y(16)), (9, Y(16))], fill=m[3])
        for x in range(9, 23, 2):
            d.point((x, Y(16)), fill=m[1])
        d.line([(10, Y(22)), (21, Y(22))], fill=t[0])
    elif kind == 'bone':
        for y in range(body_top + 2, body_bot - 1, 2):
            d.line([(11, y), (20, y)], fill=m[3])
            d.line([(11, y + 1), (20, y + 1)], fill=A.ramp('leather')[1])
        d.line([(15, body_top), (15, body_bot)], fill=m[2])
        d.ellipse((8, Y(12), 12, Y(16)), fill=m[3])
        d.ellipse((19, Y(12), 23, Y(16)), fill=m[2])
    # belt
    if kind not in ('banded', 'fur'):
        d.line([(10, Y(22)), (21, Y(22))], fill=A.ramp('leather')[0])
        d.point((15, Y(22)), fill=A.ramp('gold')[2])
    return A.outline(img)


# ---------------------------------------------------------------- heads

HELMS = [
    ('bare', None), ('cap', 'leather'), ('cap', 'iron'), ('nasal', 'steel'), ('horned', 'iron'),
    ('winged', 'silver'), ('great', 'steel'), ('crown', 'gold'), ('circlet', 'silver'),
    ('hood', 'red'), ('hood', 'blue'), ('hood', 'green'), ('wizard', 'blue'), ('wizard', 'purple'),
    ('bandana', 'red'), ('feather', 'green'), ('nasal', 'bronze'), ('spiked', 'iron'),
    ('great', 'black'), ('nasal', 'gold'), ('turban', 'white'), ('headband', 'blue'),
    ('skull', 'bone'), ('winged', 'steel'), ('plumed', 'steel'), ('coif', 'steel'),
    ('straw', 'yellow'), ('crown', 'gold'), ('hood', 'black'), ('widehat', 'brown'),
    ('tiara', 'silver'), ('great', 'green'),
]
HELM_NAMES = [
    'no helmet', 'leather cap', 'iron cap', 'steel helm', 'horned helm', 'winged helm',
    'great helm', 'golden crown', 'silver circlet', 'red hood', 'blue hood', 'green hood',
    'blue wizard hat', 'purple wizard hat', 'red bandana', 'feathered cap', 'bronze helm',
    'spiked helm', 'black great helm', 'golden helm', 'turban', 'headband', 'skull helm',
    'steel winged helm', 'plumed helm', 'mail coif', 'straw hat', 'jewelled crown',
    'black hood', 'wide hat', 'tiara', 'dragon helm',
]


def draw_hair_back(d, h, female, hr):
    st = h['fstyle'] if female else h['mstyle']
    if female and st in ('long', 'wavy', 'braids'):
        d.rectangle((9, 4, 22, 14), fill=hr[1])
        d.line([(9, 4), (9, 14)], fill=hr[2])
    if female and st == 'tails':
        d.rectangle((7, 5, 9, 13), fill=hr[1])
        d.rectangle((22, 5, 24, 13), fill=hr[0])
    if female and st == 'bob':
        d.rectangle((9, 4, 22, 11), fill=hr[1])
    if not female and st in ('long', 'tied'):
        d.rectangle((10, 4, 21, 12 if st == 'long' else 9), fill=hr[1])


def draw_face(d, h, female):
    sk = A.ramp(h['skin'])
    # neck
    d.rectangle((14, 12, 17, 14), fill=sk[1])
    # face: lit from the top left
    d.rounded_rectangle((11, 3, 20, 12), 3, fill=sk[2])
    d.rectangle((18, 5, 20, 11), fill=sk[1])
    d.point((12, 4), fill=sk[3])
    d.line([(12, 5), (12, 8)], fill=sk[3])
    # ears
    if h['elf']:
        d.polygon([(11, 7), (8, 4), (11, 9)], fill=sk[2])
        d.polygon([(20, 7), (23, 4), (20, 9)], fill=sk[1])
    else:
        d.point((10, 8), fill=sk[2])
        d.point((21, 8), fill=sk[1])
    # eyes and mouth
    d.point((13, 8), fill=h['eye'])
    d.point((17, 8), fill=h['eye'])
    d.point((13, 7), fill=sk[0] if not female else (40, 30, 30))
    d.point((17, 7), fill=sk[0] if not female else (40, 30, 30))
    if female:
        d.point((12, 8), fill=(40, 30, 30))
        d.point((18, 8), fill=(40, 30, 30))
        d.line([(15, 11), (16, 11)], fill=(176, 70, 76))
    else:
        d.line([(14, 11), (16, 11)], fill=sk[0])
    d.point((15, 9), fill=sk[1])


def draw_hair_front(d, h, female, hr):
    st = h['fstyle'] if female else h['mstyle']
    if not female and st == 'bald':
        d.point((13, 3), fill=A.ramp(h['skin'])[3])
        d.line([(10, 6), (10, 9)], fill=hr[1])
        d.line([(21, 6), (21, 9)], fill=hr[0])
        return
    # crown of hair
    d.rounded_rectangle((10, 1, 21, 6), 3, fill=hr[2])
    d.line([(12, 1), (17, 1)], fill=hr[3])
    d.line([(11, 2), (13, 2)], fill=hr[3])
    d.rectangle((18, 2, 21, 6), fill=hr[1])
    if st == 'mohawk':
        d.rectangle((10, 3, 21, 5), fill=A.ramp(h['skin'])[2])
        d.rectangle((14, 0, 17, 5), fill=hr[2])
        d.line([(14, 0), (14, 5)], fill=hr[3])
    if st == 'curly':
        for x in range(10, 22, 2):
            d.point((x, 6), fill=hr[2])
            d.point((x + 1, 1), fill=hr[3])
    if female:
        d.line([(11, 6), (11, 10)], fill=hr[2])
        d.line([(20, 6), (20, 10)], fill=hr[1])
        if st == 'bun':
            d.ellipse((13, -1, 18, 3), fill=hr[2])
            d.point((14, 0), fill=hr[3])
        if st == 'braids':
            for y in range(6, 14, 2):
                d.point((9, y), fill=hr[3])
                d.point((22, y), fill=hr[2])
        if st == 'short':
            d.line([(11, 6), (11, 8)], fill=hr[2])
    else:
        if st == 'beard':
            d.polygon([(11, 9), (20, 9), (19, 13), (15, 14), (12, 13)], fill=hr[1])
            d.line([(12, 9), (12, 12)], fill=hr[2])
            d.line([(14, 11), (16, 11)], fill=hr[0])
        if st == 'goatee':
            d.rectangle((14, 11, 17, 13), fill=hr[1])
            d.line([(13, 10), (18, 10)], fill=hr[1])


def draw_helm(d, kind, rname, h):
    if kind == 'bare':
        return
    c = A.ramp(rname)
    if kind == 'cap':
        d.rounded_rectangle((10, 0, 21, 6), 3, fill=c[2])
        d.rectangle((18, 1, 21, 6), fill=c[1])
        d.line([(12, 1), (16, 1)], fill=c[3])
        d.line([(10, 6), (21, 6)], fill=c[0])
    elif kind in ('nasal', 'spiked', 'horned', 'winged', 'plumed'):
        d.rounded_rectangle((10, 0, 21, 7), 4, fill=c[2])
        d.rectangle((18, 2, 21, 7), fill=c[1])
        d.line([(12, 1), (15, 1)], fill=c[3])
        d.line([(10, 6), (21, 6)], fill=c[1])
        d.rectangle((15, 6, 16, 9), fill=c[2])
        d.line([(10, 7), (10, 10)], fill=c[1])
        d.line([(21, 7), (21, 10)], fill=c[0])
        if kind == 'spiked':
            d.polygon([(14, 0), (15, -4), (17, 0)], fill=c[3])
            d.line([(15, 0), (15, 1)], fill=c[3])
        if kind == 'horned':
            b = A.ramp('bone')
            d.polygon([(10, 3), (6, 2), (5, -1), (8, 1), (10, 1)], fill=b[2])
            d.polygon([(21, 3), (25, 2), (26, -1), (23, 1), (21, 1)], fill=b[1])
        if kind == 'winged':
            w = A.ramp('white')
            d.polygon([(10, 4), (5, 0), (7, 5), (10, 6)], fill=w[3])
            d.polygon([(21, 4), (26, 0), (24, 5), (21, 6)], fill=w[2])
        if kind == 'plumed':
            r = A.ramp('red')
            d.ellipse((13, -3, 19, 2), fill=r[2])
            d.point((14, -1), fill=r[3])
            d.line([(19, 0), (23, 3)], fill=r[1], width=2)
    elif kind == 'great':
        d.rounded_rectangle((10, 0, 21, 13), 3, fill=c[2])
        d.rectangle((18, 1, 21, 13), fill=c[1])
        d.line([(11, 1), (15, 1)], fill=c[3])
        d.line([(11, 1), (11, 11)], fill=c[3])
        d.line([(11, 7), (20, 7)], fill=(16, 14, 20))
        d.line([(15, 8), (15, 12)], fill=(16, 14, 20))
        for x in (13, 17):
            d.point((x, 10), fill=c[0])
    elif kind == 'crown':
        g = c
        d.rectangle((10, 1, 21, 4), fill=g[2])
        for x in (10, 13, 16, 19):
            d.polygon([(x, 1), (x + 1, -2), (x + 2, 1)], fill=g[3])
        d.line([(10, 4), (21, 4)], fill=g[1])
        d.point((15, 2), fill=(200, 30, 40))
        if rname == 'gold' and h is not None:
            d.point((12, 2), fill=(40, 120, 220))
            d.point((19, 2), fill=(40, 180, 80))
    elif kind == 'circlet':
        d.line([(10, 4), (21, 4)], fill=c[3])
        d.line([(10, 5), (21, 5)], fill=c[1])
        d.point((15, 4), fill=(80, 160, 240))
    elif kind == 'tiara':
        d.line([(11, 3), (20, 3)], fill=c[3])
        d.polygon([(14, 3), (15, 0), (16, 0), (17, 3)], fill=c[3])
        d.point((15, 1), fill=(230, 60, 120))
    elif kind == 'hood':
        d.polygon([(9, 12), (9, 4), (12, 0), (19, 0), (22, 4), (22, 12), (20, 12), (20, 6), (11, 6), (11, 12)], fill=c[2])
        d.polygon([(19, 0), (22, 4), (22, 12), (20, 12), (20, 5)], fill=c[1])
        d.line([(10, 4), (12, 1)], fill=c[3])
        d.line([(11, 6), (20, 6)], fill=c[0])
    elif kind == 'coif':
        d.polygon([(9, 13), (9, 4), (12, 0), (19, 0), (22, 4), (22, 13), (20, 13), (20, 6), (11, 6), (11, 13)], fill=c[2])
        for y in range(1, 13, 2):
            for x in range(9 + y % 2, 23, 2):
                if not (11 <= x <= 20 and y >= 6):
                    d.point((x, y), fill=c[1])
    elif kind == 'wizard':
        d.polygon([(7, 5), (24, 5), (20, 3), (17, -1), (14, -4), (12, 3)], fill=c[2])
        d.polygon([(17, -1), (20, 3), (24, 5), (18, 5)], fill=c[1])
        d.line([(7, 5), (24, 5)], fill=c[0])
        d.point((15, 2), fill=A.ramp('yellow')[3])
        d.point((18, 3), fill=A.ramp('yellow')[3])
    elif kind == 'bandana':
        d.rectangle((10, 2, 21, 5), fill=c[2])
        d.line([(10, 2), (21, 2)], fill=c[3])
        d.polygon([(21, 3), (24, 6), (23, 8), (21, 5)], fill=c[1])
        d.point((13, 4), fill=(240, 240, 240))
    elif kind == 'headband':
        d.line([(10, 4), (21, 4)], fill=c[2])
        d.line([(10, 5), (21, 5)], fill=c[1])
    elif kind == 'feather':
        d.rounded_rectangle((10, 0, 21, 5), 2, fill=c[2])
        d.rectangle((8, 4, 23, 5), fill=c[1])
        d.line([(19, 1), (25, -4)], fill=A.ramp('red')[2], width=2)
    elif kind == 'turban':
        d.ellipse((9, -1, 22, 6), fill=c[2])
        d.line([(10, 2), (21, 4)], fill=c[1])
        d.line([(10, 4), (20, 1)], fill=c[3])
        d.point((15, 2), fill=(40, 120, 220))
    elif kind == 'skull':
        b = c
        d.rounded_rectangle((10, 0, 21, 7), 4, fill=b[2])
        d.rectangle((12, 3, 13, 4), fill=(20, 18, 22))
        d.rectangle((18, 3, 19, 4), fill=(20, 18, 22))
        d.line([(12, 6), (19, 6)], fill=b[0])
    elif kind == 'straw':
        d.ellipse((6, 3, 25, 7), fill=c[2])
        d.rounded_rectangle((11, 0, 20, 5), 2, fill=c[3])
        d.line([(11, 4), (20, 4)], fill=A.ramp('red')[1])
    elif kind == 'widehat':
        d.ellipse((5, 4, 26, 8), fill=c[1])
        d.rounded_rectangle((10, 0, 21, 6), 2, fill=c[2])
        d.line([(10, 4), (21, 4)], fill=c[0])


def draw_head(p, row, female):
    img = A.new_rgba(32, 15)
    d = ImageDraw.Draw(img)
    h = HEADS[p]
    hr = A.ramp(h['hair'])
    kind, rname = HELMS[row]
    covers_all = kind in ('great', 'coif')
    if not covers_all:
        draw_hair_back(d, h, female, hr)
    draw_face(d, h, female)
    if kind not in ('great', 'hood', 'coif', 'wizard', 'cap', 'turban', 'skull', 'nasal',
                    'spiked', 'horned', 'winged', 'plumed') or kind == 'bare':
        draw_hair_front(d, h, female, hr)
    elif not female and h['mstyle'] == 'beard' and kind != 'great':
        d.polygon([(11, 9), (20, 9), (19, 13), (15, 14), (12, 13)], fill=hr[1])
        d.line([(14, 11), (16, 11)], fill=hr[0])
    elif female and kind in ('cap', 'nasal', 'wizard', 'horned', 'winged', 'plumed', 'spiked'):
        d.line([(11, 6), (11, 10)], fill=hr[2])
        d.line([(20, 6), (20, 10)], fill=hr[1])
    draw_helm(d, kind, rname, h)
    return A.outline(img)


# ---------------------------------------------------------------- weapons

WEAPONS = [
    ('dagger', 'steel'), ('shortsword', 'steel'), ('longsword', 'steel'), ('broadsword', 'iron'),
    ('greatsword', 'steel'), ('scimitar', 'steel'), ('rapier', 'silver'), ('handaxe', 'iron'),
    ('battleaxe', 'steel'), ('greataxe', 'iron'), ('club', 'wood'), ('mace', 'iron'),
    ('morningstar', 'iron'), ('flail', 'steel'), ('warhammer', 'steel'), ('maul', 'iron'),
    ('spear', 'steel'), ('halberd', 'steel'), ('trident', 'bronze'), ('quarterstaff', 'wood'),
    ('staff', 'blue'), ('staff', 'red'), ('wand', 'purple'), ('shortbow', 'wood'),
    ('longbow', 'wood'), ('crossbow', 'wood'), ('sling', 'leather'), ('whip', 'leather'),
    ('longsword', 'silver'), ('flamesword', 'red'), ('longsword', 'teal'), ('battleaxe', 'gold'),
    ('mace', 'gold'), ('scythe', 'steel'), ('curved', 'silver'), ('staff', 'green'),
]
WEAPON_NAMES = [
    'dagger', 'short sword', 'long sword', 'broadsword', 'great sword', 'scimitar', 'rapier',
    'hand axe', 'battle axe', 'great axe', 'club', 'mace', 'morning star', 'flail', 'war hammer',
    'maul', 'spear', 'halberd', 'trident', 'quarterstaff', 'staff of frost', 'staff of fire',
    'wand', 'short bow', 'long bow', 'crossbow', 'sling', 'whip', 'silver sword', 'flame sword',
    'sea sword', 'golden axe', 'holy mace', 'scythe', 'curved sword', 'staff of life',
]


def _blade(d, x, y0, y1, c, w=2):
    d.rectangle((x, y0, x + w - 1, y1), fill=c[2])
    d.line([(x, y0), (x, y1)], fill=c[3])
    if w > 2:
        d.line([(x + w - 1, y0), (x + w - 1, y1)], fill=c[1])
    d.point((x + w // 2, y0 - 1), fill=c[3] if w > 1 else c[2])


def draw_weapon(i):
    img = A.new_rgba(14, 32)
    d = ImageDraw.Draw(img)
    kind, mat = WEAPONS[i]
    m = A.ramp(mat)
    w = A.ramp('wood')
    lea = A.ramp('leather')
    g = A.ramp('gold')
    if kind == 'dagger':
        _blade(d, 8, 12, 18, m)
        d.line([(6, 19), (11, 19)], fill=g[2])
        d.rectangle((8, 20, 9, 23), fill=lea[1])
    elif kind in ('shortsword', 'longsword', 'broadsword', 'greatsword', 'flamesword', 'rapier'):
        top = {'shortsword': 8, 'longsword': 3, 'broadsword': 4, 'greatsword': 0,
               'flamesword': 2, 'rapier': 2}[kind]
        wid = {'broadsword': 3, 'greatsword': 3, 'rapier': 1}.get(kind, 2)
        _blade(d, 8 if wid < 3 else 7, top + 1, 18, m, wid)
        if kind == 'flamesword':
            for y in range(top + 2, 18, 3):
                d.point((7, y), fill=(252, 190, 60))
                d.point((10, y + 1), fill=(240, 110, 30))
        guard = g if mat in ('silver', 'gold', 'red', 'teal') else A.ramp('iron')
        d.line([(5, 19), (12, 19)], fill=guard[2])
        d.line([(5, 19), (7, 19)], fill=guard[3])
        d.rectangle((8, 23, 9, 24 if kind != 'greatsword' else 26), fill=lea[1])
        d.rectangle((8, 25 if kind != 'greatsword' else 27, 9, 26 if kind != 'greatsword' else 28), fill=guard[2])
    elif kind in ('scimitar', 'curved'):
        d.line([(9, 18), (9, 10), (8, 6), (6, 3)], fill=m[2], width=2)
        d.line([(8, 17), (8, 10), (7, 6), (5, 3)], fill=m[3])
        d.line([(6, 19), (11, 19)], fill=g[2])
        d.rectangle((8, 23, 9, 25), fill=lea[1])
    elif kind in ('handaxe', 'battleaxe', 'greataxe'):
        top = {'handaxe': 10, 'battleaxe': 4, 'greataxe': 1}[kind]
        d.rectangle((8, top, 9, 26), fill=w[2])
        d.line([(8, top), (8, 26)], fill=w[3])
        size = {'handaxe': 4, 'battleaxe': 6, 'greataxe': 8}[kind]
        d.polygon([(8, top + 1), (8 - size, top - 1), (8 - size, top + size + 2), (8, top + size)], fill=m[2])
        d.line([(8 - size, top - 1), (8 - size, top + size + 2)], fill=m[3])
        if kind == 'greataxe':
            d.polygon([(10, top + 1), (13, top), (13, top + 6), (10, top + 5)], fill=m[1])
    elif kind == 'club':
        d.polygon([(8, 20), (10, 20), (12, 6), (10, 3), (7, 4), (6, 8)], fill=m[2])
        d.line([(7, 5), (7, 10)], fill=m[3])
        d.point((10, 9), fill=m[0])
        d.rectangle((8, 23, 9, 25), fill=m[1])
    elif kind in ('mace', 'morningstar'):
        d.rectangle((8, 10, 9, 26), fill=w[2] if mat != 'gold' else g[1])
        d.ellipse((5, 3, 12, 11), fill=m[2])
        d.ellipse((6, 4, 9, 7), fill=m[3])
        if kind == 'morningstar':
            for x, y in ((4, 7), (13, 7), (8, 1), (8, 12)):
                d.point((x, y), fill=m[3])
        else:
            d.line([(5, 7), (12, 7)], fill=m[1])
    elif kind == 'flail':
        d.rectangle((8, 14, 9, 26), fill=w[2])
        d.line([(9, 14), (7, 11), (6, 8)], fill=m[1])
        d.ellipse((2, 2, 9, 9), fill=m[2])
        d.point((4, 4), fill=m[3])
        for x, y in ((1, 5), (5, 1), (10, 5)):
            d.point((x, y), fill=m[3])
    elif kind in ('warhammer', 'maul'):
        d.rectangle((8, 6, 9, 27), fill=w[2])
        d.line([(8, 6), (8, 27)], fill=w[3])
        if kind == 'warhammer':
            d.rectangle((4, 4, 13, 8), fill=m[2])
            d.line([(4, 4), (13, 4)], fill=m[3])
        else:
            d.rectangle((3, 1, 13, 9), fill=m[2])
            d.line([(3, 1), (13, 1)], fill=m[3])
            d.line([(3, 1), (3, 9)], fill=m[3])
            d.line([(3, 9), (13, 9)], fill=m[0])
    elif kind in ('spear', 'halberd', 'trident', 'quarterstaff', 'staff', 'scythe'):
        shaft = w if mat != 'gold' else g
        d.rectangle((8, 2, 9, 31), fill=shaft[2])
        d.line([(8, 2), (8, 31)], fill=shaft[3])
        if kind == 'spear':
            d.polygon([(8, 0), (6, 4), (8, 6), (10, 4), (9, 0)], fill=m[3])
            d.rectangle((8, 1, 9, 5), fill=m[2])
        elif kind == 'halberd':
            d.polygon([(8, 3), (2, 2), (2, 10), (8, 8)], fill=m[2])
            d.line([(2, 2), (2, 10)], fill=m[3])
            d.polygon([(8, 0), (9, 0), (9, 3), (8, 3)], fill=m[3])
            d.polygon([(10, 4), (13, 6), (10, 7)], fill=m[1])
        elif kind == 'trident':
            d.line([(4, 6), (13, 6)], fill=m[2])
            for x in (4, 8, 12):
                d.line([(x, 0), (x, 6)], fill=m[3] if x < 9 else m[2])
            d.line([(9, 0), (9, 6)], fill=m[2])
        elif kind == 'staff':
            gem = A.ramp(mat)
            d.ellipse((5, 0, 12, 7), fill=gem[2])
            d.ellipse((6, 1, 9, 4), fill=gem[3])
            d.line([(6, 7), (11, 7)], fill=g[2])
        elif kind == 'scythe':
            d.polygon([(9, 2), (2, 3), (0, 7), (3, 5), (9, 5)], fill=m[2])
            d.line([(2, 3), (0, 7)], fill=m[3])
        else:
            d.rectangle((8, 2, 9, 4), fill=m[1])
            d.rectangle((8, 28, 9, 30), fill=m[1])
    elif kind == 'wand':
        c = A.ramp(mat)
        d.rectangle((8, 12, 9, 23), fill=A.ramp('black')[2])
        d.ellipse((7, 9, 10, 12), fill=c[3])
        d.point((6, 7), fill=(250, 240, 160))
        d.point((11, 8), fill=(250, 240, 160))
    elif kind in ('shortbow', 'longbow'):
        top, bot = (5, 30) if kind == 'shortbow' else (1, 31)
        mid = 21
        d.arc((3, top, 17, bot), 110, 250, fill=m[2], width=2)
        d.line([(5, top + 2), (5, bot - 2)], fill=(230, 230, 220))
        d.line([(5, mid), (11, mid)], fill=w[3])
    elif kind == 'crossbow':
        d.rectangle((8, 10, 9, 27), fill=m[2])
        d.arc((1, 8, 16, 20), 180, 360, fill=A.ramp('iron')[2], width=2)
        d.line([(2, 14), (15, 14)], fill=(230, 230, 220))
        d.line([(9, 6), (9, 12)], fill=A.ramp('steel')[3])
    elif kind == 'sling':
        d.line([(9, 21), (6, 12)], fill=m[2])
        d.line([(9, 21), (10, 12)], fill=m[2])
        d.ellipse((6, 9, 10, 13), fill=m[1])
        d.ellipse((7, 9, 9, 11), fill=A.ramp('grey')[2])
    elif kind == 'whip':
        d.rectangle((8, 19, 9, 25), fill=lea[0])
        d.line([(8, 19), (5, 14), (8, 9), (12, 6), (11, 2), (7, 1)], fill=m[2], width=1)
    # the fist grips the weapon: leave the hand itself to the body layer
    for x in range(7, 11):
        for y in range(20, 23):
            img.putpixel((x, y), (0, 0, 0, 0))
    return A.outline(img)


def draw_potion(colour):
    img = A.new_rgba(14, 32)
    d = ImageDraw.Draw(img)
    c = A.ramp(colour)
    d.ellipse((4, 10, 13, 19), fill=c[2])
    d.ellipse((5, 11, 8, 14), fill=c[3])
    d.rectangle((7, 6, 10, 10), fill=A.ramp('white')[2])
    d.rectangle((7, 4, 10, 6), fill=A.ramp('wood')[2])
    d.point((10, 16), fill=c[1])
    for x in range(7, 11):
        for y in range(20, 23):
            img.putpixel((x, y), (0, 0, 0, 0))
    return A.outline(img)


SHIELDS = [
    ('buckler', 'wood', None), ('round', 'wood', 'iron'), ('buckler', 'iron', None),
    ('kite', 'steel', 'red'), ('heater', 'red', 'white'), ('heater', 'blue', 'gold'),
    ('tower', 'iron', 'steel'), ('heater', 'gold', 'red'), ('round', 'green', 'gold'),
    ('kite', 'blue', 'white'), ('round', 'red', 'yellow'), ('tower', 'wood', 'iron'),
    ('heater', 'white', 'red'), ('kite', 'black', 'purple'), ('buckler', 'bronze', None),
    ('round', 'leather', 'bone'), ('heater', 'green', 'yellow'), ('kite', 'silver', 'blue'),
    ('tower', 'red', 'gold'), ('round', 'blue', 'silver'), ('heater', 'purple', 'gold'),
    ('kite', 'gold', 'white'), ('buckler', 'silver', None), ('round', 'bone', 'black'),
    ('tower', 'blue', 'gold'), ('heater', 'black', 'white'), ('kite', 'green', 'bronze'),
    ('round', 'teal', 'silver'), ('tower', 'gold', 'white'),
]
SHIELD_NAMES = [
    'wooden buckler', 'round wooden shield', 'iron buckler', 'kite shield', 'red shield',
    'blue shield', 'tower shield', 'golden shield', 'green round shield', 'blue kite shield',
    'sun shield', 'wooden tower shield', 'white shield', 'black kite shield', 'bronze buckler',
    'hide shield', 'green shield', 'silver kite shield', 'red tower shield', 'blue round shield',
    'purple shield', 'golden kite shield', 'silver buckler', 'bone shield', 'blue tower shield',
    'black shield', 'green kite shield', 'sea shield', 'golden tower shield',
]


def draw_shield(i):
    """18x32 strip; figure x = 14 + strip x.  The arm is at figure x 22-25,
    strip x 8-11: the shield hangs on it and leaves the body in view."""
    img = A.new_rgba(18, 32)
    d = ImageDraw.Draw(img)
    shape, mat, emb = SHIELDS[i]
    m = A.ramp(mat)
    e = A.ramp(emb) if emb else None
    cx = 10
    if shape == 'buckler':
        d.ellipse((6, 15, 15, 24), fill=m[1])
        d.ellipse((6, 15, 14, 23), fill=m[2])
        d.ellipse((9, 18, 12, 21), fill=m[3])
        d.point((10, 19), fill=m[1])
    elif shape == 'round':
        d.ellipse((4, 13, 17, 26), fill=m[1])
        d.ellipse((4, 13, 16, 25), fill=m[2])
        d.arc((4, 13, 17, 26), 0, 360, fill=e[1])
        d.ellipse((8, 17, 12, 21), fill=e[2])
        d.point((9, 18), fill=e[3])
        if mat == 'wood':
            d.line([(7, 14), (7, 25)], fill=m[1])
            d.line([(13, 14), (13, 25)], fill=m[1])
    elif shape in ('heater', 'kite'):
        if shape == 'heater':
            pts = [(4, 13), (16, 13), (16, 19), (cx, 26), (4, 19)]
            dark = [(cx, 13), (16, 13), (16, 19), (cx, 26)]
            bottom = 26
        else:
            pts = [(5, 12), (15, 12), (16, 16), (cx, 28), (4, 16)]
            dark = [(cx, 12), (15, 12), (16, 16), (cx, 28)]
            bottom = 28
        d.polygon(pts, fill=m[2])
        d.polygon(dark, fill=m[1])
        d.line([pts[0], pts[1]], fill=m[3])
        d.line([pts[0], pts[-1]], fill=m[3])
        if e:
            d.rectangle((cx - 1, 14, cx, bottom - 3), fill=e[2])
            d.rectangle((6, 16, 14, 17), fill=e[2])
            d.point((cx - 1, 14), fill=e[3])
    elif shape == 'tower':
        d.rectangle((4, 9, 16, 28), fill=m[2])
        d.rectangle((11, 9, 16, 28), fill=m[1])
        d.line([(4, 9), (16, 9)], fill=m[3])
        d.line([(4, 9), (4, 28)], fill=m[3])
        d.rectangle((4, 9, 16, 28), outline=e[1])
        d.rectangle((9, 15, 11, 21), fill=e[2])
    return A.outline(img)


def main():
    armor = A.new_rgba(640, 768)
    for row in range(32):
        for col in range(20):
            armor.alpha_composite(draw_body(col, row), (col * 32, row * 24))
    A.save_masked(armor, 'Armor', 'ArmorMsk')
    for female, name in ((False, 'HelmsM'), (True, 'HelmsF')):
        sheet = A.new_rgba(928, 480)
        for row in range(32):
            for p in range(29):
                sheet.alpha_composite(draw_head(p, row, female), (p * 32, row * 15))
        A.save_masked(sheet, name, name + 'Msk')
    weapon = A.new_rgba(532, 64)
    for i in range(36):
        weapon.alpha_composite(draw_weapon(i), (i * 14, 0))
    weapon.alpha_composite(draw_potion('red'), (36 * 14, 0))
    weapon.alpha_composite(draw_potion('blue'), (37 * 14, 0))
    for i in range(29):
        weapon.alpha_composite(draw_shield(i), (i * 18, 32))
    A.save_masked(weapon, 'Weapon', 'WeaponMsk')


if __name__ == '__main__':
    main()
