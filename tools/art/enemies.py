#!/usr/bin/python3
"""Draws "Enemies"/"EnemiesMk": 130 pictures of two 32x32 frames, 10 a row.
Pictures 0-113 are creatures (left frame male, right frame female), 114-120
treasure boxes (closed, opened) and 121-129 quest goal objects (not found,
found).  Each creature also names the kind of blow it strikes, which the
effect sheet draws for it (affects.py reads CREATURES).
"""
import colorsys
import math
from PIL import Image, ImageDraw
import artlib as A

# name, archetype, colours, attack, options
CREATURES = [
    ('giant rat', 'rat', 'brown', 'bite', {}),
    ('bandit', 'human', 'leather', 'slash', {'skin': 'skin1', 'weapon': 'sword', 'mask': True}),
    ('wolf', 'wolf', 'grey', 'bite', {}),
    ('giant bat', 'bat', 'brown', 'claw', {}),
    ('green slime', 'blob', 'green', 'acid', {}),
    ('giant spider', 'spider', 'black', 'poison', {}),
    ('goblin', 'human', 'brown', 'slash', {'skin': 'green', 'weapon': 'sword', 'small': True, 'ears': True}),
    ('skeleton', 'skeleton', 'bone', 'bone', {'weapon': 'club'}),
    ('orc warrior', 'human', 'iron', 'slash', {'skin': 'green', 'weapon': 'axe', 'tusks': True, 'big': True}),
    ('zombie', 'zombie', 'teal', 'claw', {}),
    ('snake', 'snake', 'green', 'ground', {}),
    ('cobra', 'snake', 'yellow', 'ground', {'hood': True}),
    ('giant worm', 'worm', 'pink', 'ground', {}),
    ('sand worm', 'worm', 'yellow', 'ground', {}),
    ('bear', 'bear', 'brown', 'claw', {}),
    ('wild boar', 'boar', 'brown', 'gore', {}),
    ('panther', 'cat', 'black', 'claw', {}),
    ('giant ant', 'ant', 'red', 'ground', {}),
    ('scorpion', 'scorpion', 'orange', 'ground', {}),
    ('beetle', 'beetle', 'teal', 'ground', {}),
    ('harpy', 'harpy', 'brown', 'talons', {}),
    ('hobgoblin', 'human', 'red', 'smash', {'skin': 'orange', 'weapon': 'club', 'ears': True}),
    ('ghost', 'ghost', 'white', 'chill', {}),
    ('wraith', 'ghost', 'black', 'drain', {}),
    ('vampire bat', 'bat', 'red', 'drain', {}),
    ('dark knight', 'human', 'black', 'slash', {'skin': 'skin1', 'weapon': 'sword', 'helm': 'great', 'shield': 'red'}),
    ('brigand', 'human', 'brown', 'slash', {'skin': 'skin2', 'weapon': 'axe', 'beard': True}),
    ('dark elf', 'human', 'purple', 'slash', {'skin': 'purple', 'weapon': 'sword', 'ears': True, 'hair': 'hair_white'}),
    ('pirate', 'human', 'red', 'slash', {'skin': 'skin0', 'weapon': 'sword', 'bandana': True}),
    ('fire imp', 'imp', 'red', 'fire', {}),
    ('gargoyle', 'gargoyle', 'grey', 'claw', {}),
    ('stone golem', 'golem', 'grey', 'smash', {}),
    ('iron golem', 'golem', 'iron', 'smash', {'metal': True}),
    ('barbarian', 'human', 'leather', 'slash', {'skin': 'skin1', 'weapon': 'axe', 'bare': True, 'hair': 'hair_red'}),
    ('witch', 'mage', 'black', 'magic', {'skin': 'green', 'hat': True, 'staff': 'green'}),
    ('necromancer', 'mage', 'purple', 'dark', {'skin': 'bone', 'hood': True, 'staff': 'purple'}),
    ('cultist', 'mage', 'red', 'fire', {'skin': 'skin2', 'hood': True, 'staff': 'orange'}),
    ('dark priest', 'mage', 'black', 'lightning', {'skin': 'skin4', 'hood': True, 'staff': 'yellow'}),
    ('skeleton warrior', 'skeleton', 'bone', 'slash', {'weapon': 'sword', 'shield': 'iron'}),
    ('mummy', 'mummy', 'bone', 'curse', {}),
    ('orc chief', 'human', 'red', 'slash', {'skin': 'green', 'weapon': 'sword', 'tusks': True, 'big': True, 'helm': 'horned'}),
    ('troll', 'troll', 'green', 'smash', {}),
    ('ogre', 'ogre', 'orange', 'smash', {}),
    ('cyclops', 'ogre', 'skin4', 'smash', {'one_eye': True}),
    ('minotaur', 'minotaur', 'brown', 'gore', {}),
    ('lizardman', 'lizard', 'green', 'stab', {}),
    ('kobold', 'human', 'brown', 'slash', {'skin': 'red', 'weapon': 'sword', 'small': True, 'snout': True}),
    ('gnoll', 'human', 'leather', 'slash', {'skin': 'yellow', 'weapon': 'sword', 'snout': True, 'ears': True}),
    ('renegade dwarf', 'human', 'steel', 'slash', {'skin': 'skin1', 'weapon': 'axe', 'small': True, 'beard': True, 'helm': 'horned'}),
    ('werewolf', 'werewolf', 'brown', 'claw', {}),
    ('yeti', 'yeti', 'white', 'ice', {}),
    ('fire elemental', 'elemental', 'orange', 'fire', {}),
    ('water elemental', 'elemental', 'blue', 'water', {}),
    ('earth elemental', 'elemental', 'brown', 'rock', {}),
    ('air elemental', 'elemental', 'white', 'wind', {}),
    ('will-o-wisp', 'wisp', 'teal', 'shock', {}),
    ('sellsword', 'human', 'steel', 'slash', {'skin': 'skin4', 'weapon': 'sword', 'helm': 'cap', 'shield': 'blue'}),
    ('treant', 'treant', 'wood', 'vines', {}),
    ('mushroom man', 'mushroom', 'red', 'spores', {}),
    ('assassin', 'human', 'black', 'slash', {'skin': 'skin3', 'weapon': 'dagger', 'mask': True, 'hood': True}),
    ('crocodile', 'croc', 'green', 'bite', {}),
    ('giant toad', 'frog', 'green', 'tongue', {}),
    ('giant crab', 'crab', 'red', 'pinch', {}),
    ('hydra', 'hydra', 'teal', 'bite', {}),
    ('basilisk', 'croc', 'yellow', 'gaze', {'legs': True}),
    ('wyvern', 'wyvern', 'brown', 'bite', {}),
    ('red dragon', 'dragon', 'red', 'firebreath', {}),
    ('green dragon', 'dragon', 'green', 'poisonbreath', {}),
    ('black dragon', 'dragon', 'black', 'poisonbreath', {}),
    ('blue dragon', 'dragon', 'blue', 'lightning', {}),
    ('white dragon', 'dragon', 'white', 'frostbreath', {}),
    ('gold dragon', 'dragon', 'gold', 'firebreath', {}),
    ('hill giant', 'giant', 'brown', 'slash', {'skin': 'skin1'}),
    ('frost giant', 'giant', 'blue', 'ice', {'skin': 'white'}),
    ('fire giant', 'giant', 'red', 'slash', {'skin': 'orange'}),
    ('demon', 'demon', 'red', 'fireclaw', {}),
    ('frost wraith', 'ghost', 'blue', 'frostbreath', {}),
    ('shadow demon', 'demon', 'black', 'dark', {}),
    ('evil eye', 'eye', 'purple', 'gaze', {}),
    ('griffon', 'griffon', 'yellow', 'talons', {}),
    ('giant eagle', 'bird', 'brown', 'talons', {}),
    ('raven', 'bird', 'black', 'peck', {}),
    ('salamander', 'lizard', 'orange', 'fire', {}),
    ('sea serpent', 'snake', 'teal', 'water', {'big': True}),
    ('giant squid', 'squid', 'pink', 'tentacle', {}),
    ('giant leech', 'worm', 'black', 'drain', {}),
    ('purple ooze', 'blob', 'purple', 'acid', {}),
    ('fire jelly', 'blob', 'red', 'fire', {}),
    ('frost jelly', 'blob', 'blue', 'ice', {}),
    ('dire wolf', 'wolf', 'black', 'bite', {}),
    ('winter wolf', 'wolf', 'white', 'ice', {}),
    ('brute', 'ogre', 'grey', 'smash', {}),
    ('lion', 'cat', 'yellow', 'claw', {'mane': True}),
    ('fallen paladin', 'human', 'silver', 'slash', {'skin': 'skin4', 'weapon': 'sword', 'helm': 'great', 'shield': 'gold'}),
    ('tiger', 'cat', 'orange', 'claw', {'stripes': True}),
    ('troll chief', 'troll', 'teal', 'smash', {'crown': True}),
    ('ghoul', 'zombie', 'grey', 'claw', {}),
    ('vampire', 'human', 'black', 'drain', {'skin': 'white', 'weapon': None, 'cape': True}),
    ('banshee', 'ghost', 'teal', 'wail', {}),
    ('lich', 'mage', 'purple', 'dark', {'skin': 'bone', 'skull': True, 'staff': 'teal', 'crown': True}),
    ('stone giant', 'giant', 'grey', 'smash', {'skin': 'grey'}),
    ('giant wasp', 'wasp', 'yellow', 'sting', {}),
    ('mercenary captain', 'human', 'blue', 'slash', {'skin': 'skin2', 'weapon': 'sword', 'helm': 'plume', 'shield': 'blue'}),
    ('dark sorcerer', 'mage', 'blue', 'magic', {'skin': 'skin0', 'hat': True, 'staff': 'blue'}),
    ('goblin chief', 'human', 'purple', 'slash', {'skin': 'green', 'weapon': 'sword', 'ears': True, 'crown': True}),
    ('orc berserker', 'human', 'red', 'slash', {'skin': 'green', 'weapon': 'axe', 'tusks': True, 'big': True, 'bare': True}),
    ('giant mole', 'mole', 'brown', 'ground', {}),
    ('centipede', 'centipede', 'red', 'ground', {}),
    ('tunnel worm', 'worm', 'brown', 'ground', {}),
    ('rock beetle', 'beetle', 'grey', 'ground', {}),
    ('fire ant', 'ant', 'orange', 'ground', {}),
    ('mud crawler', 'blob', 'brown', 'ground', {}),
    ('stone spider', 'spider', 'grey', 'ground', {}),
    ('death worm', 'worm', 'red', 'ground', {}),
]
assert len(CREATURES) == 114

OBJECTS = [  # 114-129
    ('wooden chest', 'chest', 'wood'), ('iron chest', 'chest', 'iron'), ('golden chest', 'chest', 'gold'),
    ('barrel', 'barrel', 'wood'), ('crate', 'crate', 'wood'), ('urn', 'urn', 'bronze'),
    ('sack', 'sack', 'leather'),
    ('crown', 'goal', 'crown'), ('sword in a stone', 'goal', 'sword'), ('crystal orb', 'goal', 'orb'),
    ('sealed scroll', 'goal', 'scroll'), ('amulet', 'goal', 'amulet'), ('old tome', 'goal', 'tome'),
    ('chalice', 'goal', 'chalice'), ('silver key', 'goal', 'key'), ('dragon egg', 'goal', 'egg'),
]
assert len(OBJECTS) == 16


def R(name):
    return A.ramp(name)


def lighter(rmp, k=1):
    """A variant ramp for the female frame: lighter tones, the hue turned a
    little, so the two frames of a creature differ at a glance."""
    out = []
    for col in rmp:
        h, l, s_ = colorsys.rgb_to_hls(*(v / 255 for v in col))
        h = (h + 0.035 * k) % 1.0
        l = min(1.0, l + (1 - l) * 0.16 * k)
        out.append(tuple(int(round(v * 255)) for v in colorsys.hls_to_rgb(h, l, s_)))
    return out


def shade_body(d, box, rmp, ellipse=True):
    if ellipse:
        A.shade_ellipse(d, box, rmp)
    else:
        A.shade_rect(d, box, rmp)


def eyes(d, xs, y, colour=(250, 220, 60)):
    for x in xs:
        d.point((x, y), fill=colour)


def shadow(d, x0=6, x1=26, y=29):
    d.ellipse((x0, y - 1, x1, y + 2), fill=(0, 0, 0, 90))


# ---------------------------------------------------------------- archetypes

def human(d, c, o, female):
    sk = R(o.get('skin', 'skin1'))
    if female:
        c = lighter(c)
    big, small = o.get('big'), o.get('small')
    top = 4 if big else (9 if small else 6)
    w = 7 if big else (5 if small else 6)
    cx = 16
    shadow(d)
    # legs
    d.rectangle((cx - 4, 23, cx - 1, 29), fill=R('brown')[1])
    d.rectangle((cx + 1, 23, cx + 4, 29), fill=R('brown')[0])
    d.rectangle((cx - 5, 28, cx - 1, 30), fill=R('black')[1])
    d.rectangle((cx + 1, 28, cx + 5, 30), fill=R('black')[0])
    # cape
    if o.get('cape'):
        d.polygon([(cx - w - 2, top + 8), (cx + w + 2, top + 8), (cx + w + 5, 30), (cx - w - 5, 30)], fill=R('red')[0])
        d.line([(cx - w - 2, top + 8), (cx - w - 5, 30)], fill=R('red')[1])
    # torso
    body = sk if o.get('bare') else c
    d.rectangle((cx - w, top + 8, cx + w, 23), fill=body[2])
    d.rectangle((cx + 2, top + 8, cx + w, 23), fill=body[1])
    d.line([(cx - w, top + 8), (cx - w, 23)], fill=body[3])
    if o.get('bare'):
        d.line([(cx - 2, top + 11), (cx + 2, top + 11)], fill=sk[1])
        d.line([(cx - w, 22), (cx + w, 22)], fill=R('leather')[0])
    else:
        d.line([(cx - w, 21), (cx + w, 21)], fill=R('leather')[0])
        d.point((cx, 21), fill=R('gold')[2])
    if female:
        d.polygon([(cx - w, 23), (cx + w, 23), (cx + w + 1, 27), (cx - w - 1, 27)], fill=c[1])
    # arms
    d.rectangle((cx - w - 3, top + 9, cx - w - 1, 20), fill=body[2])
    d.rectangle((cx + w + 1, top + 9, cx + w + 3, 20), fill=body[1])
    d.rectangle((cx - w - 3, 20, cx - w - 1, 22), fill=sk[2])
    d.rectangle((cx + w + 1, 20, cx + w + 3, 22), fill=sk[1])
    # head
    hx0, hx1 = cx - 5, cx + 5
    d.rounded_rectangle((hx0, top - 1, hx1, top + 8), 3, fill=sk[2])
    d.rectangle((cx + 2, top + 1, hx1, top + 7), fill=sk[1])
    d.line([(hx0 + 1, top), (hx0 + 1, top + 4)], fill=sk[3])
    if o.get('ears'):
        d.polygon([(hx0, top + 2), (hx0 - 4, top - 1), (hx0, top + 5)], fill=sk[2])
        d.polygon([(hx1, top + 2), (hx1 + 4, top - 1), (hx1, top + 5)], fill=sk[1])
    if o.get('snout'):
        d.rectangle((cx - 2, top + 4, cx + 2, top + 8), fill=sk[3])
        d.point((cx, top + 5), fill=(30, 20, 20))
    eye = (240, 60, 40) if o.get('skin') in ('green', 'red', 'orange', 'purple', 'yellow', 'white') else (30, 24, 28)
    eyes(d, (cx - 2, cx + 2), top + 3, eye)
    if o.get('tusks'):
        d.point((cx - 2, top + 7), fill=(250, 250, 230))
        d.point((cx + 2, top + 7), fill=(250, 250, 230))
    if o.get('beard') and not female:
        d.polygon([(hx0, top + 5), (hx1, top + 5), (cx + 3, top + 11), (cx - 3, top + 11)], fill=R('hair_red' if o.get('small') else 'hair_brown')[1])
    if o.get('mask'):
        d.rectangle((hx0, top + 5, hx1, top + 8), fill=R('black')[2])
    hair = R(o.get('hair', 'hair_black'))
    if female and not o.get('helm') and not o.get('hood'):
        d.rectangle((hx0 - 1, top, hx0, top + 10), fill=hair[1])
        d.rectangle((hx1, top, hx1 + 1, top + 10), fill=hair[0])
    helm = o.get('helm')
    if helm == 'great':
        m = R('black') if c == R('black') else R('steel')
        d.rounded_rectangle((hx0, top - 2, hx1, top + 8), 2, fill=m[2])
        d.rectangle((cx + 2, top - 1, hx1, top + 8), fill=m[1])
        d.line([(hx0 + 1, top + 3), (hx1 - 1, top + 3)], fill=(240, 40, 30))
    elif helm in ('cap', 'horned', 'plume'):
        m = R('steel')
        d.rounded_rectangle((hx0, top - 2, hx1, top + 2), 2, fill=m[2])
        d.line([(hx0, top - 2), (cx, top - 2)], fill=m[3])
        if helm == 'horned':
            d.polygon([(hx0, top), (hx0 - 4, top - 5), (hx0 + 1, top - 2)], fill=R('bone')[2])
            d.polygon([(hx1, top), (hx1 + 4, top - 5), (hx1 - 1, top - 2)], fill=R('bone')[1])
        if helm == 'plume':
            d.ellipse((cx - 2, top - 6, cx + 3, top - 1), fill=R('red')[2])
    elif o.get('hood'):
        d.polygon([(hx0 - 1, top + 8), (hx0 - 1, top), (cx - 2, top - 3), (cx + 3, top - 3), (hx1 + 1, top), (hx1 + 1, top + 8), (hx1 - 1, top + 8), (hx1 - 1, top + 1), (hx0 + 1, top + 1), (hx0 + 1, top + 8)], fill=c[1])
    elif o.get('bandana'):
        d.rectangle((hx0, top - 1, hx1, top + 1), fill=R('red')[2])
        d.polygon([(hx1, top), (hx1 + 3, top + 3), (hx1, top + 2)], fill=R('red')[1])
    elif o.get('crown'):
        d.rectangle((hx0 + 1, top - 2, hx1 - 1, top), fill=R('gold')[2])
        for x in (hx0 + 1, cx, hx1 - 1):
            d.point((x, top - 3), fill=R('gold')[3])
    elif not female:
        d.rectangle((hx0, top - 1, hx1, top), fill=hair[1])
    else:
        d.rectangle((hx0, top - 1, hx1, top + 1), fill=hair[2])
    # weapon in the right hand (viewer's left), shield on the left
    wpn = o.get('weapon')
    hx = cx - w - 2
    if wpn == 'sword':
        d.rectangle((hx, top - 2, hx + 1, 19), fill=R('steel')[3])
        d.line([(hx + 1, top - 2), (hx + 1, 19)], fill=R('steel')[1])
        d.line([(hx - 2, 19), (hx + 3, 19)], fill=R('gold')[2])
    elif wpn == 'axe':
        d.rectangle((hx, top - 1, hx + 1, 24), fill=R('wood')[2])
        d.polygon([(hx, top), (hx - 5, top - 2), (hx - 5, top + 6), (hx, top + 4)], fill=R('iron')[2])
        d.line([(hx - 5, top - 2), (hx - 5, top + 6)], fill=R('iron')[3])
    elif wpn == 'club':
        d.polygon([(hx, 20), (hx + 2, 20), (hx + 3, top), (hx - 2, top)], fill=R('wood')[2])
    elif wpn == 'dagger':
        d.rectangle((hx, 14, hx + 1, 19), fill=R('silver')[3])
    sh = o.get('shield')
    if sh:
        s = R(sh)
        sx = cx + w
        d.polygon([(sx - 3, 13), (sx + 5, 13), (sx + 5, 20), (sx + 1, 25), (sx - 3, 20)], fill=s[2])
        d.line([(sx - 3, 13), (sx + 5, 13)], fill=s[3])
        d.line([(sx + 1, 14), (sx + 1, 23)], fill=R('white')[3])


def skeleton(d, c, o, female):
    b = R('bone') if not female else lighter(R('bone'))
    shadow(d)
    d.line([(13, 22), (13, 29)], fill=b[2], width=2)
    d.line([(18, 22), (18, 29)], fill=b[1], width=2)
    d.rectangle((15, 12, 16, 22), fill=b[2])
    for y in (13, 15, 17, 19):
        d.line([(11, y), (20, y)], fill=b[2])
    d.rectangle((12, 21, 19, 22), fill=b[1])
    d.line([(10, 12), (8, 20)], fill=b[2], width=2)
    d.line([(21, 12), (23, 20)], fill=b[1], width=2)
    d.rounded_rectangle((11, 2, 20, 11), 3, fill=b[2])
    d.rectangle((18, 4, 20, 10), fill=b[1])
    d.rectangle((12, 5, 14, 7), fill=(20, 16, 20))
    d.rectangle((17, 5, 19, 7), fill=(20, 16, 20))
    d.point((13, 6), fill=(240, 60, 40))
    d.point((18, 6), fill=(240, 60, 40))
    d.line([(13, 10), (18, 10)], fill=b[0])
    if o.get('weapon') == 'sword':
        d.rectangle((7, 4, 8, 20), fill=R('iron')[3])
        d.line([(5, 20), (10, 20)], fill=R('iron')[1])
    else:
        d.line([(7, 21), (6, 8)], fill=b[3], width=2)
    if o.get('shield'):
        d.ellipse((20, 12, 29, 22), fill=R('iron')[2])
        d.ellipse((23, 15, 26, 18), fill=R('iron')[3])


def zombie(d, c, o, female):
    sk = c if not female else lighter(c)
    cl = R('brown')
    shadow(d)
    d.rectangle((12, 22, 15, 29), fill=cl[1])
    d.rectangle((17, 22, 20, 29), fill=cl[0])
    d.polygon([(10, 12), (22, 12), (22, 23), (10, 23)], fill=R('grey')[1])
    d.line([(12, 17), (14, 20)], fill=R('grey')[0])
    d.polygon([(18, 23), (20, 19), (22, 23)], fill=(0, 0, 0, 0))
    # arms stretched forward
    d.rectangle((5, 13, 10, 15), fill=sk[2])
    d.rectangle((22, 14, 27, 16), fill=sk[1])
    d.rounded_rectangle((11, 3, 21, 12), 3, fill=sk[2])
    d.rectangle((18, 5, 21, 11), fill=sk[1])
    d.point((13, 7), fill=(250, 250, 120))
    d.point((18, 7), fill=(250, 250, 120))
    d.line([(13, 10), (18, 10)], fill=sk[0])
    if female:
        d.rectangle((10, 4, 11, 14), fill=R('hair_grey')[1])
        d.rectangle((21, 4, 22, 14), fill=R('hair_grey')[0])


def mummy(d, c, o, female):
    b = R('bone') if not female else lighter(R('bone'))
    shadow(d)
    d.rectangle((12, 21, 15, 29), fill=b[2])
    d.rectangle((17, 21, 20, 29), fill=b[1])
    d.rectangle((10, 11, 22, 22), fill=b[2])
    d.rectangle((5, 12, 10, 14), fill=b[2])
    d.rectangle((22, 13, 27, 15), fill=b[1])
    d.rounded_rectangle((11, 2, 21, 11), 3, fill=b[2])
    for y in range(3, 29, 3):
        d.line([(10, y), (22, y + 1)], fill=b[1])
    d.rectangle((12, 6, 19, 7), fill=(30, 20, 20))
    d.point((13, 6), fill=(120, 240, 120))
    d.point((18, 6), fill=(120, 240, 120))


def ghost(d, c, o, female):
    if female:
        c = lighter(c)
    body = [(8, 28), (8, 12), (11, 5), (16, 3), (21, 5), (24, 12), (24, 28), (21, 25), (18, 29), (14, 25), (11, 29)]
    d.polygon(body, fill=c[1] + (200,))
    d.polygon([(9, 27), (9, 12), (12, 6), (16, 4), (18, 5), (14, 10), (12, 20), (11, 27)], fill=c[2] + (220,))
    d.ellipse((11, 6, 14, 8), fill=c[3] + (230,))
    eye = (20, 10, 30) if c[2][0] > 120 else (120, 240, 250)
    d.ellipse((12, 10, 14, 13), fill=eye)
    d.ellipse((18, 10, 20, 13), fill=eye)
    d.ellipse((15, 15, 17, 19), fill=eye)
    d.line([(6, 16), (8, 14)], fill=c[1])
    d.line([(24, 14), (27, 17)], fill=c[1])
    if female:
        d.line([(10, 6), (7, 20)], fill=c[3])
        d.line([(22, 6), (25, 20)], fill=c[3])


def mage(d, c, o, female):
    sk = R(o.get('skin', 'skin1'))
    if female:
        c = lighter(c)
    shadow(d)
    d.polygon([(10, 12), (22, 12), (25, 29), (7, 29)], fill=c[2])
    d.polygon([(17, 12), (22, 12), (25, 29), (17, 29)], fill=c[1])
    d.line([(10, 12), (7, 29)], fill=c[3])
    d.line([(16, 13), (16, 29)], fill=R('gold')[1])
    d.rectangle((6, 14, 9, 20), fill=c[2])
    d.rectangle((22, 14, 25, 20), fill=c[1])
    d.rectangle((22, 19, 24, 21), fill=sk[1])
    d.rounded_rectangle((11, 3, 21, 12), 3, fill=sk[2])
    d.rectangle((18, 5, 21, 11), fill=sk[1])
    if o.get('skull'):
        d.rectangle((12, 6, 14, 8), fill=(20, 10, 20))
        d.rectangle((17, 6, 19, 8), fill=(20, 10, 20))
        d.point((13, 7), fill=(80, 240, 220))
        d.point((18, 7), fill=(80, 240, 220))
    else:
        eyes(d, (13, 18), 7, (240, 200, 60) if o.get('hood') else (30, 24, 28))
        if not female:
            d.polygon([(12, 9), (20, 9), (17, 16), (15, 16)], fill=R('hair_grey')[2])
    if female:
        d.rectangle((10, 4, 11, 14), fill=R('hair_black')[1])
        d.rectangle((21, 4, 22, 14), fill=R('hair_black')[0])
        d.line([(15, 11), (16, 11)], fill=(190, 60, 80))
    if o.get('hat'):
        d.polygon([(7, 5), (25, 5), (19, 0), (14, -4), (12, 2)], fill=c[1])
        d.polygon([(4, 5), (28, 5), (26, 7), (6, 7)], fill=c[1])
        d.line([(4, 5), (16, 5)], fill=c[3])
    elif o.get('hood'):
        d.polygon([(9, 13), (9, 4), (13, 0), (19, 0), (23, 4), (23, 13), (21, 13), (21, 5), (11, 5), (11, 13)], fill=c[1])
        d.line([(10, 4), (13, 1)], fill=c[3])
    if o.get('crown'):
        d.rectangle((11, 1, 21, 3), fill=R('gold')[2])
        for x in (11, 16, 21):
            d.point((x, 0), fill=R('gold')[3])
    st = R(o.get('staff', 'blue'))
    d.rectangle((5, 4, 6, 29), fill=R('wood')[2])
    d.ellipse((3, 0, 8, 5), fill=st[2])
    d.point((4, 1), fill=st[3])
    d.rectangle((5, 18, 8, 20), fill=sk[2])


def quad(d, c, head, o, female, tail=True, size=1.0):
    if female:
        c = lighter(c)
    shadow(d, 4, 28)
    # body seen from the front-left: body to the right, head to the left
    d.ellipse((9, 12, 29, 25), fill=c[1])
    d.ellipse((10, 12, 27, 22), fill=c[2])
    d.ellipse((13, 13, 20, 17), fill=c[3])
    for x in (11, 16, 22, 26):
        d.rectangle((x, 22, x + 2, 29), fill=c[1] if x > 14 else c[2])
        d.rectangle((x, 28, x + 2, 29), fill=c[0])
    if tail:
        d.line([(28, 17), (31, 11)], fill=c[1], width=2)
    head(d, c)


def rat(d, c, o, female):
    def head(d, c):
        d.ellipse((3, 15, 13, 23), fill=c[2])
        d.polygon([(3, 19), (0, 21), (4, 22)], fill=R('pink')[2])
        d.ellipse((7, 12, 11, 16), fill=R('pink')[2])
        d.point((6, 17), fill=(240, 40, 40))
    if female:
        c = lighter(c)
    shadow(d, 4, 28)
    d.ellipse((8, 15, 26, 27), fill=c[1])
    d.ellipse((9, 15, 24, 24), fill=c[2])
    d.line([(25, 23), (31, 26)], fill=R('pink')[1])
    for x in (10, 20):
        d.rectangle((x, 26, x + 2, 28), fill=R('pink')[1])
    head(d, c)


def wolf(d, c, o, female):
    def head(d, c):
        d.ellipse((2, 8, 14, 19), fill=c[2])
        d.polygon([(0, 15), (4, 12), (6, 18), (1, 18)], fill=c[2])
        d.polygon([(4, 9), (6, 3), (9, 8)], fill=c[1])
        d.polygon([(9, 8), (12, 3), (13, 10)], fill=c[1])
        d.point((6, 12), fill=(250, 210, 40))
        d.point((9, 12), fill=(250, 210, 40))
        d.point((0, 15), fill=(20, 16, 18))
        d.line([(1, 18), (5, 18)], fill=(250, 250, 240))
    quad(d, c, head, o, female)


def bear(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 4, 28)
    d.ellipse((6, 9, 27, 28), fill=c[1])
    d.ellipse((7, 9, 24, 24), fill=c[2])
    d.ellipse((10, 4, 22, 15), fill=c[2])
    d.ellipse((9, 2, 13, 6), fill=c[1])
    d.ellipse((19, 2, 23, 6), fill=c[1])
    d.ellipse((13, 9, 19, 14), fill=c[3])
    d.point((15, 10), fill=(20, 16, 18))
    d.point((13, 7), fill=(20, 16, 18))
    d.point((18, 7), fill=(20, 16, 18))
    for x in (6, 24):
        d.ellipse((x - 1, 16, x + 4, 22), fill=c[1])
        d.line([(x, 22), (x + 3, 22)], fill=(240, 240, 230))
    d.rectangle((10, 26, 14, 29), fill=c[0])
    d.rectangle((18, 26, 22, 29), fill=c[0])


def boar(d, c, o, female):
    def head(d, c):
        d.ellipse((2, 11, 14, 22), fill=c[2])
        d.rectangle((0, 16, 4, 20), fill=R('pink')[1])
        d.point((1, 17), fill=(30, 20, 20))
        d.line([(4, 20), (3, 14)], fill=(250, 250, 230), width=1)
        d.point((7, 14), fill=(240, 60, 30))
        d.polygon([(9, 11), (11, 7), (13, 12)], fill=c[1])
    quad(d, c, head, o, female, tail=False)
    for x in range(12, 28, 3):
        d.point((x, 12), fill=c[0])


def cat(d, c, o, female):
    def head(d, c):
        if o.get('mane') and not female:
            d.ellipse((0, 5, 17, 22), fill=R('brown')[1])
            d.ellipse((1, 5, 14, 19), fill=R('hair_auburn')[2])
        d.ellipse((3, 8, 13, 18), fill=c[2])
        d.polygon([(4, 10), (4, 5), (8, 8)], fill=c[1])
        d.polygon([(9, 8), (12, 5), (13, 10)], fill=c[1])
        d.point((6, 12), fill=(120, 240, 80))
        d.point((10, 12), fill=(120, 240, 80))
        d.point((8, 15), fill=(30, 20, 20))
    quad(d, c, head, o, female)
    if o.get('stripes'):
        for x in range(13, 28, 4):
            d.line([(x, 13), (x + 1, 21)], fill=R('black')[0])


def croc(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 2, 30)
    d.ellipse((8, 14, 30, 26), fill=c[1])
    d.ellipse((9, 14, 28, 23), fill=c[2])
    d.polygon([(1, 18), (12, 15), (12, 23), (1, 22)], fill=c[2])
    d.line([(1, 20), (11, 20)], fill=c[0])
    for x in range(2, 11, 2):
        d.point((x, 19), fill=(250, 250, 240))
    d.point((9, 16), fill=(250, 220, 40))
    for x in range(12, 28, 3):
        d.point((x, 15), fill=c[3])
    for x in (11, 24):
        d.rectangle((x, 24, x + 3, 27), fill=c[1])
    if o.get('legs'):
        d.polygon([(10, 14), (13, 10), (15, 14)], fill=R('red')[2])
        d.point((9, 16), fill=(250, 80, 250))


def lizard(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d)
    d.line([(20, 24), (29, 28)], fill=c[1], width=3)
    d.rectangle((12, 22, 14, 29), fill=c[1])
    d.rectangle((17, 22, 19, 29), fill=c[0])
    d.ellipse((10, 11, 21, 24), fill=c[2])
    d.ellipse((12, 13, 18, 22), fill=R('yellow')[2])
    d.polygon([(9, 3), (20, 4), (21, 10), (10, 11)], fill=c[2])
    d.polygon([(6, 6), (10, 4), (10, 10), (6, 9)], fill=c[2])
    d.point((12, 5), fill=(250, 210, 30))
    d.rectangle((8, 13, 10, 19), fill=c[1])
    d.rectangle((21, 13, 23, 19), fill=c[1])
    if c[2][0] > 200:
        d.polygon([(14, 3), (16, -1), (18, 3)], fill=(250, 200, 60))
    else:
        d.rectangle((6, 0, 7, 25), fill=R('wood')[2])
        d.polygon([(5, 0), (6, -4), (8, 0)], fill=R('steel')[3])


def snake(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    d.ellipse((4, 20, 28, 29), fill=c[1])
    d.ellipse((8, 19, 24, 26), fill=c[2])
    d.ellipse((12, 21, 20, 24), fill=c[0])
    d.rectangle((14, 8, 18, 22), fill=c[2])
    d.line([(14, 8), (14, 22)], fill=c[3])
    if o.get('hood'):
        d.ellipse((9, 5, 23, 17), fill=c[1])
        d.ellipse((12, 8, 20, 15), fill=R('orange')[2])
    d.ellipse((12, 2, 20, 10), fill=c[2])
    d.point((14, 5), fill=(240, 30, 30))
    d.point((18, 5), fill=(240, 30, 30))
    d.line([(16, 10), (16, 13)], fill=(230, 40, 60))
    if o.get('big'):
        d.polygon([(12, 3), (16, -1), (20, 3)], fill=R('orange')[2])


def worm(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 4, 28)
    d.ellipse((5, 22, 27, 30), fill=R('brown')[1])
    for i, (x, y, r) in enumerate(((16, 24, 6), (17, 18, 6), (16, 12, 6), (14, 7, 6))):
        d.ellipse((x - r, y - r, x + r, y + r), fill=c[1])
        d.ellipse((x - r + 1, y - r, x + r - 2, y + r - 2), fill=c[2])
    d.ellipse((9, 1, 19, 10), fill=c[0])
    d.ellipse((11, 3, 17, 8), fill=(60, 10, 20))
    for x, y in ((12, 4), (16, 4), (14, 8)):
        d.point((x, y), fill=(250, 250, 240))


def blob(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 4, 28)
    d.polygon([(4, 28), (5, 19), (10, 10), (16, 8), (23, 10), (27, 19), (28, 28)], fill=c[1])
    d.polygon([(5, 26), (6, 19), (11, 11), (16, 9), (20, 10), (14, 14), (10, 22)], fill=c[2])
    d.ellipse((10, 12, 14, 15), fill=c[3])
    d.ellipse((11, 17, 14, 20), fill=(20, 16, 20))
    d.ellipse((18, 17, 21, 20), fill=(20, 16, 20))
    d.point((12, 18), fill=(250, 250, 250))
    d.point((19, 18), fill=(250, 250, 250))
    d.line([(13, 24), (19, 24)], fill=c[0])


def spider(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 2, 30)
    for side in (-1, 1):
        for k in range(4):
            y = 13 + k * 3
            x0 = 16 + side * 4
            x1 = 16 + side * (11 + (k % 2) * 3)
            d.line([(x0, y), (x1, y - 4), (x1 + side * 2, y + 8)], fill=c[1], width=1)
    d.ellipse((10, 12, 22, 24), fill=c[1])
    d.ellipse((11, 12, 20, 21), fill=c[2])
    d.ellipse((12, 5, 20, 13), fill=c[2])
    eyes(d, (14, 15, 17, 18), 8, (240, 40, 40))
    d.line([(13, 18), (19, 18)], fill=R('red')[2])


def scorpion(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 2, 30)
    d.ellipse((9, 15, 23, 26), fill=c[1])
    d.ellipse((10, 15, 21, 23), fill=c[2])
    d.line([(21, 18), (27, 12), (26, 4), (21, 3)], fill=c[1], width=3)
    d.polygon([(20, 1), (23, 3), (20, 6)], fill=R('black')[2])
    for x0, x1 in ((10, 2), (22, 30)):
        d.line([(x0, 18), (x1, 14)], fill=c[1], width=2)
    d.ellipse((0, 10, 6, 15), fill=c[2])
    d.ellipse((26, 10, 32, 15), fill=c[2])
    for k in range(3):
        d.line([(12 + k * 3, 25), (10 + k * 4, 29)], fill=c[0])
    eyes(d, (14, 17), 17, (30, 10, 10))


def ant(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    d.ellipse((18, 14, 29, 24), fill=c[1])
    d.ellipse((11, 15, 19, 22), fill=c[2])
    d.ellipse((3, 11, 12, 20), fill=c[2])
    d.ellipse((5, 12, 8, 15), fill=c[3])
    d.line([(6, 11), (4, 4)], fill=c[0])
    d.line([(9, 11), (11, 4)], fill=c[0])
    for x in (12, 15, 18):
        d.line([(x, 20), (x - 3, 28)], fill=c[0])
        d.line([(x + 1, 20), (x + 4, 28)], fill=c[0])
    d.point((5, 15), fill=(250, 250, 250))


def beetle(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    for y in (14, 19, 24):
        d.line([(6, y), (26, y + 2)], fill=R('black')[1])
    d.ellipse((7, 9, 25, 28), fill=c[1])
    d.ellipse((8, 9, 23, 25), fill=c[2])
    d.line([(16, 12), (16, 27)], fill=c[0])
    d.ellipse((10, 11, 14, 15), fill=c[3])
    d.ellipse((11, 3, 21, 11), fill=R('black')[2])
    d.line([(16, 3), (16, -1)], fill=R('black')[3])
    eyes(d, (13, 19), 7, (250, 200, 40))


def wasp(d, c, o, female):
    if female:
        c = lighter(c)
    d.ellipse((3, 4, 15, 12), fill=(220, 230, 250, 180))
    d.ellipse((17, 4, 29, 12), fill=(220, 230, 250, 180))
    d.ellipse((12, 12, 22, 28), fill=c[2])
    for y in (16, 20, 24):
        d.line([(12, y), (22, y)], fill=R('black')[1])
    d.polygon([(16, 28), (17, 31), (18, 28)], fill=R('black')[1])
    d.ellipse((11, 5, 20, 13), fill=R('black')[2])
    eyes(d, (13, 18), 8, (240, 60, 40))


def centipede(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 2, 30)
    pts = [(26, 26), (21, 25), (16, 23), (12, 19), (10, 14), (11, 9)]
    for x, y in pts:
        d.line([(x - 4, y + 3), (x + 4, y + 3)], fill=c[0])
        d.ellipse((x - 4, y - 3, x + 4, y + 3), fill=c[2])
    d.ellipse((7, 3, 16, 11), fill=c[1])
    d.line([(8, 4), (4, 0)], fill=c[0])
    d.line([(14, 4), (18, 0)], fill=c[0])
    eyes(d, (10, 13), 7, (250, 240, 120))


def mole(d, c, o, female):
    if female:
        c = lighter(c)
    d.ellipse((3, 22, 29, 31), fill=R('brown')[0])
    d.ellipse((6, 8, 26, 28), fill=c[1])
    d.ellipse((7, 8, 23, 24), fill=c[2])
    d.ellipse((13, 14, 19, 20), fill=R('pink')[2])
    d.point((12, 12), fill=(20, 16, 20))
    d.point((19, 12), fill=(20, 16, 20))
    for x in (4, 24):
        d.polygon([(x, 18), (x + 4, 18), (x + 5, 23), (x - 1, 23)], fill=R('pink')[1])
        d.line([(x - 1, 23), (x + 5, 23)], fill=(240, 240, 230))


def bat(d, c, o, female):
    if female:
        c = lighter(c)
    wing = [(16, 14), (2, 6), (0, 16), (4, 14), (6, 20), (10, 16), (13, 21)]
    d.polygon(wing, fill=c[1])
    d.polygon([(32 - x, y) for x, y in wing], fill=c[0])
    d.line([(16, 14), (2, 6)], fill=c[3])
    d.ellipse((11, 9, 21, 22), fill=c[2])
    d.polygon([(12, 10), (12, 4), (15, 9)], fill=c[2])
    d.polygon([(17, 9), (20, 4), (20, 10)], fill=c[1])
    eyes(d, (14, 18), 13, (250, 60, 40))
    d.point((15, 17), fill=(250, 250, 240))
    d.point((17, 17), fill=(250, 250, 240))


def bird(d, c, o, female):
    if female:
        c = lighter(c)
    wing = [(14, 12), (0, 4), (2, 12), (6, 16), (12, 20)]
    d.polygon(wing, fill=c[1])
    d.polygon([(32 - x, y) for x, y in wing], fill=c[0])
    d.ellipse((10, 8, 22, 25), fill=c[2])
    d.polygon([(12, 24), (16, 30), (20, 24)], fill=c[1])
    d.ellipse((11, 3, 20, 12), fill=c[2] if c[2][0] < 150 else R('white')[3])
    d.polygon([(15, 8), (17, 8), (16, 12)], fill=R('yellow')[2])
    eyes(d, (14, 17), 6, (250, 200, 30))
    d.line([(13, 25), (12, 28)], fill=R('yellow')[1])
    d.line([(19, 25), (20, 28)], fill=R('yellow')[1])


def harpy(d, c, o, female):
    bird(d, c, o, female)
    sk = R('skin1')
    d.rounded_rectangle((11, 2, 20, 11), 3, fill=sk[2])
    d.rectangle((9, 2, 11, 14), fill=R('hair_black')[1])
    d.rectangle((20, 2, 22, 14), fill=R('hair_black')[0])
    d.rectangle((11, 1, 20, 3), fill=R('hair_black')[1])
    eyes(d, (13, 18), 6, (240, 40, 40))


def griffon(d, c, o, female):
    def head(d, c):
        w = R('white') if not female else lighter(R('white'))
        d.ellipse((2, 5, 14, 17), fill=w[3])
        d.polygon([(1, 10), (4, 9), (4, 14), (0, 14)], fill=R('yellow')[2])
        d.point((7, 9), fill=(20, 16, 20))
    quad(d, c, head, o, female)
    d.polygon([(16, 13), (22, 2), (30, 4), (26, 12)], fill=R('brown')[2])
    d.line([(16, 13), (22, 2)], fill=R('brown')[3])


def imp(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 10, 22)
    d.polygon([(14, 14), (3, 6), (5, 16), (12, 18)], fill=c[0])
    d.polygon([(18, 14), (29, 6), (27, 16), (20, 18)], fill=c[0])
    d.line([(20, 24), (26, 28), (28, 25)], fill=c[1])
    d.ellipse((11, 13, 21, 25), fill=c[2])
    d.rectangle((12, 24, 14, 29), fill=c[1])
    d.rectangle((18, 24, 20, 29), fill=c[1])
    d.ellipse((11, 5, 21, 14), fill=c[2])
    d.polygon([(12, 7), (11, 2), (14, 6)], fill=R('bone')[2])
    d.polygon([(20, 7), (21, 2), (18, 6)], fill=R('bone')[2])
    eyes(d, (14, 18), 9, (250, 240, 80))
    d.line([(14, 12), (18, 12)], fill=c[0])
    d.ellipse((22, 10, 26, 14), fill=(250, 200, 50))


def gargoyle(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d)
    d.polygon([(12, 12), (1, 2), (2, 14), (7, 18)], fill=c[1])
    d.polygon([(20, 12), (31, 2), (30, 14), (25, 18)], fill=c[0])
    d.rectangle((11, 22, 14, 29), fill=c[1])
    d.rectangle((18, 22, 21, 29), fill=c[0])
    d.ellipse((9, 10, 23, 25), fill=c[2])
    d.ellipse((10, 3, 22, 13), fill=c[2])
    d.polygon([(11, 5), (9, 0), (14, 4)], fill=c[3])
    d.polygon([(21, 5), (23, 0), (18, 4)], fill=c[1])
    eyes(d, (13, 18), 8, (250, 80, 40))
    d.line([(13, 11), (19, 11)], fill=c[0])
    for x in (7, 23):
        d.rectangle((x, 15, x + 2, 21), fill=c[1])


def golem(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    d.rectangle((9, 21, 14, 29), fill=c[1])
    d.rectangle((18, 21, 23, 29), fill=c[0])
    A.shade_rect(d, (7, 9, 25, 22), c)
    A.shade_rect(d, (2, 10, 7, 24), c)
    A.shade_rect(d, (25, 10, 30, 24), c)
    A.shade_rect(d, (11, 2, 21, 10), c)
    eyes(d, (13, 14, 18, 19), 6, (80, 220, 250) if not o.get('metal') else (250, 80, 40))
    if o.get('metal'):
        for x, y in ((9, 11), (22, 11), (9, 20), (22, 20)):
            d.point((x, y), fill=c[3])
    else:
        d.line([(10, 13), (14, 18), (13, 21)], fill=c[0])
        d.line([(22, 10), (20, 15)], fill=c[0])


def troll(d, c, o, female):
    if female:
        c = lighter(c)
    sk = c
    shadow(d, 3, 29)
    d.rectangle((9, 22, 14, 29), fill=sk[1])
    d.rectangle((18, 22, 23, 29), fill=sk[0])
    d.ellipse((6, 8, 26, 25), fill=sk[2])
    d.rectangle((9, 20, 23, 24), fill=R('brown')[1])
    d.rectangle((1, 10, 6, 26), fill=sk[2])
    d.rectangle((26, 10, 30, 26), fill=sk[1])
    d.ellipse((10, 1, 22, 12), fill=sk[2])
    d.polygon([(12, 8), (8, 6), (12, 5)], fill=sk[2])
    d.rectangle((14, 6, 18, 9), fill=sk[3])
    eyes(d, (13, 19), 5, (250, 220, 40))
    d.point((14, 10), fill=(250, 250, 230))
    d.point((18, 10), fill=(250, 250, 230))
    d.rectangle((11, 0, 21, 2), fill=R('hair_black')[2] if not o.get('crown') else R('gold')[2])
    d.line([(1, 26), (2, 31)], fill=sk[0])


def ogre(d, c, o, female):
    sk = c if not female else lighter(c)
    shadow(d, 3, 29)
    d.rectangle((9, 22, 14, 29), fill=R('brown')[1])
    d.rectangle((18, 22, 23, 29), fill=R('brown')[0])
    d.ellipse((5, 9, 27, 26), fill=sk[2])
    d.rectangle((8, 19, 24, 24), fill=R('leather')[2])
    d.ellipse((10, 2, 22, 13), fill=sk[2])
    if o.get('one_eye'):
        d.ellipse((14, 4, 18, 8), fill=(250, 250, 250))
        d.point((16, 6), fill=(30, 60, 140))
    else:
        eyes(d, (13, 19), 6, (30, 20, 20))
    d.line([(13, 10), (19, 10)], fill=sk[0])
    d.polygon([(1, 26), (3, 4), (8, 4), (6, 26)], fill=R('wood')[2])
    d.line([(3, 4), (3, 26)], fill=R('wood')[3])
    d.ellipse((25, 14, 30, 19), fill=sk[1])
    if female:
        d.rectangle((9, 3, 10, 14), fill=R('hair_brown')[1])
        d.rectangle((22, 3, 23, 14), fill=R('hair_brown')[0])


def giant(d, c, o, female):
    """A towering brute that fills its cell: broad shoulders, a belted
    tunic, bare arms and a weapon of its kind in the right hand."""
    sk = R(o.get('skin', 'skin1'))
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    # legs and boots
    d.rectangle((10, 22, 14, 28), fill=sk[1])
    d.rectangle((18, 22, 22, 28), fill=sk[0])
    d.rectangle((9, 28, 14, 30), fill=R('brown')[0])
    d.rectangle((18, 28, 23, 30), fill=R('brown')[0])
    # tunic: wide at the shoulders, belted, a skirt below
    d.polygon([(6, 9), (26, 9), (24, 20), (8, 20)], fill=c[2])
    d.polygon([(17, 9), (26, 9), (24, 20), (17, 20)], fill=c[1])
    d.line([(6, 9), (8, 20)], fill=c[3])
    d.polygon([(8, 20), (24, 20), (25, 25), (7, 25)], fill=c[1])
    d.line([(8, 20), (24, 20)], fill=R('leather')[0])
    d.rectangle((15, 20, 17, 21), fill=R('gold')[2])
    # arms
    d.polygon([(6, 9), (2, 12), (2, 21), (5, 21), (6, 14)], fill=sk[2])
    d.polygon([(26, 9), (30, 12), (30, 21), (27, 21), (26, 14)], fill=sk[1])
    d.ellipse((1, 19, 6, 24), fill=sk[2])
    d.ellipse((26, 19, 31, 24), fill=sk[1])
    # head with a heavy brow
    d.rounded_rectangle((12, 0, 20, 9), 3, fill=sk[2])
    d.rectangle((18, 1, 20, 8), fill=sk[1])
    d.line([(13, 3), (19, 3)], fill=sk[0])
    eyes(d, (14, 18), 4, (20, 20, 30))
    hair = R('hair_white') if o.get('skin') == 'white' else (R('hair_red') if o.get('skin') == 'orange' else R('hair_brown'))
    if not female:
        d.polygon([(12, 6), (20, 6), (19, 12), (13, 12)], fill=hair[2])
        d.line([(14, 7), (18, 7)], fill=hair[0])
    else:
        d.rectangle((10, 0, 12, 12), fill=hair[2])
        d.rectangle((20, 0, 22, 12), fill=hair[1])
    d.rectangle((12, 0, 20, 1), fill=hair[2])
    # the weapon: a flaming blade, an ice club or a tree-trunk club
    if o.get('skin') == 'orange':
        d.rectangle((2, 2, 3, 20), fill=R('orange')[2])
        d.line([(2, 2), (2, 20)], fill=(252, 220, 100))
    elif o.get('skin') == 'white':
        d.polygon([(1, 21), (2, 3), (5, 3), (4, 21)], fill=R('blue')[3])
    else:
        d.polygon([(0, 21), (1, 2), (5, 2), (4, 21)], fill=R('wood')[2])
        d.line([(1, 2), (1, 21)], fill=R('wood')[3])


def minotaur(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d)
    d.rectangle((11, 22, 14, 29), fill=c[1])
    d.rectangle((18, 22, 21, 29), fill=c[0])
    d.rectangle((9, 11, 23, 23), fill=c[2])
    d.rectangle((9, 20, 23, 24), fill=R('red')[1])
    d.rectangle((5, 12, 8, 20), fill=c[2])
    d.rectangle((24, 12, 27, 20), fill=c[1])
    d.ellipse((10, 3, 22, 13), fill=c[2])
    d.ellipse((12, 8, 20, 13), fill=c[3])
    d.point((14, 10), fill=(30, 20, 20))
    d.point((18, 10), fill=(30, 20, 20))
    eyes(d, (13, 19), 6, (240, 40, 30))
    d.polygon([(10, 5), (4, 3), (3, -1), (7, 2), (11, 3)], fill=R('bone')[3])
    d.polygon([(22, 5), (28, 3), (29, -1), (25, 2), (21, 3)], fill=R('bone')[2])
    d.rectangle((2, 2, 3, 27), fill=R('wood')[2])
    d.polygon([(3, 3), (8, 1), (8, 9), (3, 7)], fill=R('iron')[2])


def werewolf(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d)
    d.rectangle((11, 22, 14, 29), fill=c[1])
    d.rectangle((18, 22, 21, 29), fill=c[0])
    d.ellipse((8, 10, 24, 25), fill=c[2])
    d.ellipse((11, 13, 21, 22), fill=c[3])
    d.rectangle((4, 11, 8, 22), fill=c[2])
    d.rectangle((24, 11, 28, 22), fill=c[1])
    for x in (4, 24):
        d.line([(x, 23), (x + 4, 23)], fill=(250, 250, 240))
    d.ellipse((10, 2, 22, 12), fill=c[2])
    d.polygon([(11, 4), (10, -2), (14, 3)], fill=c[1])
    d.polygon([(21, 4), (22, -2), (18, 3)], fill=c[1])
    d.rectangle((13, 8, 19, 12), fill=c[1])
    eyes(d, (13, 18), 6, (250, 230, 40))
    d.line([(14, 12), (18, 12)], fill=(250, 250, 240))


def yeti(d, c, o, female):
    c = R('white') if not female else lighter(R('white'))
    shadow(d, 3, 29)
    d.ellipse((5, 6, 27, 28), fill=c[2])
    d.ellipse((6, 6, 24, 24), fill=c[3])
    d.rectangle((1, 10, 6, 24), fill=c[2])
    d.rectangle((26, 10, 30, 24), fill=c[1])
    d.ellipse((11, 6, 21, 15), fill=R('blue')[1])
    eyes(d, (13, 18), 9, (250, 250, 250))
    d.line([(14, 13), (18, 13)], fill=(250, 250, 250))


def elemental(d, c, o, female):
    if female:
        c = lighter(c)
    if c[2] == R('orange')[2] or c[2] == lighter(R('orange'))[2]:
        d.polygon([(8, 29), (5, 16), (9, 6), (12, 11), (16, 1), (20, 10), (23, 5), (27, 16), (24, 29)], fill=(210, 60, 20))
        d.polygon([(10, 28), (9, 17), (12, 13), (16, 6), (20, 13), (22, 18), (21, 28)], fill=(246, 150, 30))
        d.polygon([(13, 27), (13, 19), (16, 13), (19, 19), (19, 27)], fill=(252, 230, 110))
        eyes(d, (14, 18), 17, (120, 20, 10))
        return
    if c[2][2] > c[2][0] + 40:   # water
        d.polygon([(6, 29), (8, 18), (6, 9), (12, 3), (20, 3), (26, 9), (24, 18), (26, 29)], fill=c[1] + (230,))
        d.polygon([(8, 27), (10, 18), (8, 10), (12, 5), (17, 4), (13, 10), (12, 20)], fill=c[2] + (230,))
        d.arc((9, 13, 23, 27), 200, 340, fill=c[3])
        eyes(d, (13, 18), 10, (250, 250, 255))
        return
    if c[2][0] > 200:            # air
        for k, r in enumerate((13, 10, 7, 4)):
            d.arc((16 - r, 4 + k * 6, 16 + r, 10 + k * 6 + r // 2), 0, 300, fill=c[2 if k % 2 else 3], width=2)
        eyes(d, (13, 18), 8, (40, 60, 120))
        return
    # earth: a walking heap of boulders with moss and glowing eyes
    shadow(d, 3, 29)
    for x, y, r in ((10, 25, 5), (22, 25, 5), (6, 14, 5), (26, 14, 5), (16, 16, 9), (16, 6, 6)):
        d.ellipse((x - r, y - r, x + r, y + r), fill=c[1])
        d.ellipse((x - r, y - r, x + r - 2, y + r - 2), fill=c[2])
        d.ellipse((x - r + 1, y - r + 1, x - 1, y - 1), fill=c[3])
    d.line([(12, 14), (18, 20), (16, 25)], fill=c[0])
    eyes(d, (14, 18), 6, (250, 180, 40))
    d.ellipse((19, 12, 23, 15), fill=R('green')[2])
    d.ellipse((4, 10, 7, 12), fill=R('green')[2])


def wisp(d, c, o, female):
    if female:
        c = lighter(c)
    d.ellipse((6, 6, 26, 26), fill=c[1] + (140,))
    d.ellipse((9, 9, 23, 23), fill=c[2] + (200,))
    d.ellipse((12, 12, 20, 20), fill=c[3])
    d.ellipse((14, 13, 17, 16), fill=(255, 255, 255))
    for x, y in ((4, 22), (27, 8), (8, 4), (25, 26)):
        d.point((x, y), fill=c[3])


def treant(d, c, o, female):
    w = R('wood') if not female else lighter(R('wood'))
    g = R('green') if not female else R('yellow')
    shadow(d, 3, 29)
    d.polygon([(9, 30), (11, 12), (21, 12), (23, 30), (19, 27), (16, 30), (13, 27)], fill=w[2])
    d.line([(11, 12), (9, 30)], fill=w[3])
    d.line([(16, 16), (16, 26)], fill=w[1])
    d.line([(11, 15), (3, 9), (1, 12)], fill=w[2], width=2)
    d.line([(21, 15), (29, 9), (31, 12)], fill=w[1], width=2)
    d.ellipse((4, 0, 28, 15), fill=g[1])
    d.ellipse((5, 0, 24, 12), fill=g[2])
    d.ellipse((9, 2, 15, 6), fill=g[3])
    d.rectangle((12, 16, 14, 17), fill=(250, 220, 60))
    d.rectangle((18, 16, 20, 17), fill=(250, 220, 60))
    d.line([(13, 21), (19, 21)], fill=w[0])


def mushroom(d, c, o, female):
    if female:
        c = R('purple')
    shadow(d, 8, 24)
    d.rectangle((11, 14, 21, 28), fill=R('bone')[3])
    d.rectangle((18, 14, 21, 28), fill=R('bone')[2])
    d.rectangle((11, 26, 14, 29), fill=R('bone')[1])
    d.rectangle((18, 26, 21, 29), fill=R('bone')[1])
    d.ellipse((3, 2, 29, 17), fill=c[1])
    d.ellipse((4, 2, 27, 14), fill=c[2])
    for x, y in ((9, 6), (17, 4), (22, 9), (12, 11)):
        d.ellipse((x, y, x + 2, y + 2), fill=(250, 250, 240))
    eyes(d, (14, 18), 19, (20, 20, 20))
    d.line([(14, 23), (18, 23)], fill=R('bone')[0])


def frog(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    d.ellipse((4, 12, 28, 29), fill=c[1])
    d.ellipse((5, 12, 26, 26), fill=c[2])
    d.ellipse((10, 18, 22, 28), fill=R('yellow')[2])
    d.ellipse((5, 7, 13, 15), fill=c[2])
    d.ellipse((19, 7, 27, 15), fill=c[2])
    d.ellipse((7, 9, 11, 13), fill=(250, 220, 40))
    d.ellipse((21, 9, 25, 13), fill=(250, 220, 40))
    d.line([(8, 11), (10, 11)], fill=(20, 16, 20))
    d.line([(22, 11), (24, 11)], fill=(20, 16, 20))
    d.line([(8, 18), (24, 18)], fill=c[0])
    for x in (2, 24):
        d.ellipse((x, 24, x + 6, 29), fill=c[1])


def crab(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 2, 30)
    for k in range(3):
        d.line([(9, 20 + k * 2), (3, 24 + k * 2)], fill=c[0])
        d.line([(23, 20 + k * 2), (29, 24 + k * 2)], fill=c[0])
    d.ellipse((7, 13, 25, 26), fill=c[1])
    d.ellipse((8, 13, 23, 23), fill=c[2])
    d.ellipse((0, 3, 9, 11), fill=c[2])
    d.ellipse((23, 3, 32, 11), fill=c[1])
    d.line([(4, 7), (0, 5)], fill=(0, 0, 0, 0))
    d.line([(8, 12), (6, 10)], fill=c[1], width=2)
    d.line([(24, 12), (26, 10)], fill=c[1], width=2)
    d.line([(13, 13), (13, 9)], fill=c[0])
    d.line([(19, 13), (19, 9)], fill=c[0])
    d.point((13, 8), fill=(20, 16, 20))
    d.point((19, 8), fill=(20, 16, 20))


def squid(d, c, o, female):
    if female:
        c = lighter(c)
    for k, x in enumerate((7, 11, 15, 19, 23)):
        d.line([(x + 1, 16), (x - 2 + k % 2 * 4, 24), (x + 1, 30)], fill=c[1], width=2)
    d.polygon([(8, 18), (9, 6), (16, 0), (23, 6), (24, 18)], fill=c[2])
    d.polygon([(9, 17), (10, 7), (16, 1), (15, 17)], fill=c[3])
    d.ellipse((10, 10, 14, 14), fill=(250, 250, 240))
    d.ellipse((18, 10, 22, 14), fill=(250, 250, 240))
    d.point((12, 12), fill=(20, 16, 20))
    d.point((20, 12), fill=(20, 16, 20))


def hydra(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    d.ellipse((6, 16, 26, 29), fill=c[1])
    d.ellipse((7, 16, 24, 26), fill=c[2])
    for hx, hy in ((5, 3), (16, 0), (26, 4)):
        d.line([(16, 20), (hx, hy + 6)], fill=c[2], width=4)
    for hx, hy in ((5, 3), (16, 0), (26, 4)):
        d.ellipse((hx - 4, hy, hx + 4, hy + 7), fill=c[2])
        d.point((hx - 1, hy + 2), fill=(250, 220, 40))
        d.point((hx + 1, hy + 2), fill=(250, 220, 40))
        d.line([(hx - 2, hy + 6), (hx + 2, hy + 6)], fill=(240, 60, 60))


def wyvern(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d, 3, 29)
    d.polygon([(15, 12), (1, 1), (3, 12), (8, 18)], fill=c[1])
    d.polygon([(19, 12), (31, 1), (29, 12), (24, 18)], fill=c[0])
    d.line([(15, 12), (1, 1)], fill=c[3])
    d.line([(20, 24), (28, 29), (31, 26)], fill=c[1], width=2)
    d.ellipse((10, 12, 24, 26), fill=c[2])
    d.ellipse((12, 16, 20, 25), fill=R('yellow')[2])
    d.line([(16, 14), (13, 6)], fill=c[2], width=4)
    d.ellipse((8, 1, 18, 8), fill=c[2])
    d.polygon([(6, 4), (9, 2), (9, 7), (6, 7)], fill=c[2])
    d.point((12, 3), fill=(250, 220, 40))
    d.rectangle((12, 25, 14, 29), fill=c[1])
    d.rectangle((19, 25, 21, 29), fill=c[1])


def dragon(d, c, o, female):
    if female:
        c = lighter(c)
    belly = R('yellow') if c[2][0] < 200 or c[2][1] < 200 else R('bone')
    shadow(d, 1, 31)
    d.polygon([(14, 13), (0, 0), (1, 9), (3, 17), (10, 19)], fill=c[1])
    d.polygon([(20, 13), (32, 0), (31, 9), (29, 17), (22, 19)], fill=c[0])
    d.line([(14, 13), (0, 0)], fill=c[3])
    d.line([(4, 4), (3, 17)], fill=c[0])
    d.line([(28, 4), (29, 17)], fill=R('black')[1])
    d.line([(21, 25), (29, 30), (31, 24)], fill=c[1], width=3)
    d.ellipse((8, 12, 25, 29), fill=c[2])
    d.ellipse((11, 16, 20, 28), fill=belly[2])
    for y in (18, 21, 24):
        d.line([(12, y), (19, y)], fill=belly[1])
    d.line([(16, 15), (15, 8)], fill=c[2], width=5)
    d.ellipse((9, 0, 21, 10), fill=c[2])
    d.polygon([(6, 5), (10, 3), (10, 9), (6, 9)], fill=c[2])
    d.line([(6, 8), (10, 8)], fill=c[0])
    d.polygon([(12, 1), (11, -3), (14, 1)], fill=belly[3])
    d.polygon([(18, 1), (20, -3), (20, 2)], fill=belly[2])
    d.point((12, 4), fill=(250, 230, 40))
    d.point((17, 4), fill=(250, 230, 40))
    d.ellipse((8, 25, 13, 30), fill=c[1])
    d.ellipse((20, 25, 25, 30), fill=c[1])


def demon(d, c, o, female):
    if female:
        c = lighter(c)
    shadow(d)
    d.polygon([(12, 12), (0, 2), (1, 16), (7, 18)], fill=R('black')[2] if c[2][0] > 100 else R('purple')[1])
    d.polygon([(20, 12), (32, 2), (31, 16), (25, 18)], fill=R('black')[1] if c[2][0] > 100 else R('purple')[0])
    d.rectangle((11, 22, 14, 29), fill=c[1])
    d.rectangle((18, 22, 21, 29), fill=c[0])
    d.polygon([(9, 10), (23, 10), (21, 23), (11, 23)], fill=c[2])
    d.line([(9, 10), (11, 23)], fill=c[3])
    d.rectangle((5, 11, 8, 21), fill=c[2])
    d.rectangle((24, 11, 27, 21), fill=c[1])
    d.ellipse((11, 2, 21, 11), fill=c[2])
    d.polygon([(12, 4), (9, -2), (14, 3)], fill=R('bone')[3])
    d.polygon([(20, 4), (23, -2), (18, 3)], fill=R('bone')[2])
    eyes(d, (13, 18), 6, (250, 240, 60))
    d.line([(14, 9), (18, 9)], fill=(250, 250, 230))
    d.line([(21, 24), (26, 29), (28, 27)], fill=c[1])


def eye(d, c, o, female):
    if female:
        c = lighter(c)
    for k, (x, y) in enumerate(((5, 3), (12, 0), (20, 0), (27, 3))):
        d.line([(16, 10), (x, y + 4)], fill=c[1])
        d.ellipse((x - 2, y + 1, x + 2, y + 5), fill=c[2])
        d.point((x, y + 3), fill=(250, 250, 80))
    d.ellipse((5, 8, 27, 29), fill=c[1])
    d.ellipse((6, 8, 25, 26), fill=c[2])
    d.ellipse((10, 11, 22, 23), fill=(250, 250, 240))
    d.ellipse((13, 14, 19, 20), fill=(200, 30, 30))
    d.ellipse((15, 16, 17, 18), fill=(10, 10, 10))
    d.point((12, 13), fill=(255, 255, 255))
    d.line([(12, 26), (20, 26)], fill=c[0])


ARCH = {
    'human': human, 'skeleton': skeleton, 'zombie': zombie, 'mummy': mummy, 'ghost': ghost,
    'mage': mage, 'rat': rat, 'wolf': wolf, 'bear': bear, 'boar': boar, 'cat': cat, 'croc': croc,
    'lizard': lizard, 'snake': snake, 'worm': worm, 'blob': blob, 'spider': spider,
    'scorpion': scorpion, 'ant': ant, 'beetle': beetle, 'wasp': wasp, 'centipede': centipede,
    'mole': mole, 'bat': bat, 'bird': bird, 'harpy': harpy, 'griffon': griffon, 'imp': imp,
    'gargoyle': gargoyle, 'golem': golem, 'troll': troll, 'ogre': ogre, 'giant': giant,
    'minotaur': minotaur, 'werewolf': werewolf, 'yeti': yeti, 'elemental': elemental,
    'wisp': wisp, 'treant': treant, 'mushroom': mushroom, 'frog': frog, 'crab': crab,
    'squid': squid, 'hydra': hydra, 'wyvern': wyvern, 'dragon': dragon, 'demon': demon, 'eye': eye,
}


def creature(n, female):
    name, arch, col, attack, o = CREATURES[n]
    img = A.new_rgba(32, 32)
    d = ImageDraw.Draw(img)
    ARCH[arch](d, list(R(col)), o, female)
    return A.outline(img)


# ---------------------------------------------------------------- objects

def draw_object(n, second):
    name, kind, mat = OBJECTS[n - 114]
    img = A.new_rgba(32, 32)
    d = ImageDraw.Draw(img)
    m = R(mat) if mat in A.RAMPS else None
    g = R('gold')
    d.ellipse((4, 25, 28, 31), fill=(0, 0, 0, 90))
    if kind == 'chest':
        band = R('iron') if mat != 'iron' else R('gold')
        if not second:
            A.shade_rect(d, (5, 14, 26, 27), m)
            d.rounded_rectangle((5, 7, 26, 15), 3, fill=m[2])
            d.line([(6, 8), (25, 8)], fill=m[3])
            d.line([(5, 15), (26, 15)], fill=m[0])
            for x in (8, 23):
                d.rectangle((x, 7, x + 1, 27), fill=band[2])
            d.rectangle((14, 13, 17, 17), fill=g[2])
            d.point((15, 15), fill=(20, 16, 20))
        else:
            A.shade_rect(d, (5, 14, 26, 27), m)
            d.polygon([(5, 14), (8, 4), (23, 4), (26, 14)], fill=m[1])
            d.rectangle((7, 12, 24, 16), fill=(40, 24, 16))
            for x, y in ((9, 12), (13, 11), (17, 12), (21, 11), (11, 13), (19, 13)):
                d.ellipse((x, y, x + 3, y + 2), fill=g[3])
            d.point((15, 10), fill=(255, 255, 255))
            for x in (8, 23):
                d.rectangle((x, 15, x + 1, 27), fill=band[2])
    elif kind == 'barrel':
        d.rounded_rectangle((8, 6, 24, 28), 4, fill=m[2])
        d.rectangle((8, 10, 24, 11), fill=R('iron')[1])
        d.rectangle((8, 23, 24, 24), fill=R('iron')[1])
        d.line([(11, 7), (11, 27)], fill=m[3])
        if second:
            d.ellipse((9, 4, 23, 9), fill=(40, 24, 16))
            d.ellipse((12, 5, 16, 7), fill=g[3])
        else:
            d.ellipse((9, 4, 23, 9), fill=m[1])
    elif kind == 'crate':
        A.shade_rect(d, (5, 9, 26, 28), m)
        d.line([(5, 9), (26, 28)], fill=m[1], width=2)
        if second:
            d.rectangle((6, 10, 25, 14), fill=(40, 24, 16))
            d.polygon([(5, 9), (9, 2), (30, 2), (26, 9)], fill=m[3])
            d.ellipse((12, 9, 16, 12), fill=g[3])
        else:
            d.rectangle((5, 9, 26, 28), outline=m[0])
    elif kind == 'urn':
        d.polygon([(11, 5), (21, 5), (19, 9), (25, 16), (21, 28), (11, 28), (7, 16), (13, 9)], fill=m[2])
        d.line([(8, 16), (12, 9)], fill=m[3])
        d.line([(9, 19), (23, 19)], fill=R('red')[1])
        if second:
            d.polygon([(20, 5), (24, 1), (27, 4), (22, 9)], fill=m[1])
            d.ellipse((12, 3, 20, 7), fill=(30, 20, 14))
        else:
            d.ellipse((11, 3, 21, 7), fill=m[3])
    elif kind == 'sack':
        d.ellipse((6, 10, 26, 29), fill=m[2])
        d.ellipse((7, 10, 20, 22), fill=m[3])
        d.polygon([(12, 11), (20, 11), (22, 3), (10, 3)], fill=m[2])
        d.line([(12, 10), (20, 10)], fill=R('brown')[0], width=2)
        if second:
            d.ellipse((10, 1, 22, 6), fill=(40, 24, 16))
            d.ellipse((13, 2, 18, 4), fill=g[3])
    elif kind == 'goal':
        # a stone pedestal; the object on it until found
        s = R('grey')
        A.shade_rect(d, (8, 20, 23, 28), s)
        A.shade_rect(d, (6, 18, 25, 21), s)
        if not second:
            draw_goal(d, mat)
            for x, y in ((5, 6), (26, 4), (24, 14), (7, 15)):
                d.line([(x - 1, y), (x + 1, y)], fill=(255, 250, 200))
                d.line([(x, y - 1), (x, y + 1)], fill=(255, 250, 200))
        else:
            d.ellipse((10, 16, 21, 19), fill=s[0])
    return A.outline(img)


def draw_goal(d, what):
    g, s = R('gold'), R('silver')
    if what == 'crown':
        d.rectangle((9, 10, 22, 16), fill=g[2])
        for x in (9, 13, 17, 21):
            d.polygon([(x, 10), (x + 1, 5), (x + 2, 10)], fill=g[3])
        d.point((15, 13), fill=(220, 30, 40))
        d.point((11, 13), fill=(40, 120, 230))
        d.point((19, 13), fill=(40, 200, 90))
    elif what == 'sword':
        d.rectangle((15, 1, 16, 17), fill=s[3])
        d.line([(16, 1), (16, 17)], fill=s[1])
        d.line([(11, 6), (20, 6)], fill=g[2], width=2)
        d.rectangle((15, 2, 16, 4), fill=R('leather')[1])
        d.polygon([(10, 18), (13, 14), (19, 14), (22, 18)], fill=R('grey')[2])
    elif what == 'orb':
        d.ellipse((9, 5, 22, 18), fill=R('blue')[2])
        d.ellipse((11, 7, 16, 12), fill=R('blue')[3])
        d.point((12, 8), fill=(255, 255, 255))
    elif what == 'scroll':
        d.rectangle((9, 9, 22, 16), fill=R('bone')[3])
        d.ellipse((7, 8, 11, 17), fill=R('bone')[2])
        d.ellipse((20, 8, 24, 17), fill=R('bone')[2])
        d.ellipse((14, 14, 18, 18), fill=R('red')[2])
    elif what == 'amulet':
        d.arc((9, 2, 22, 14), 200, 340, fill=g[2])
        d.line([(10, 6), (15, 12)], fill=g[2])
        d.line([(21, 6), (16, 12)], fill=g[2])
        d.ellipse((12, 10, 19, 17), fill=g[2])
        d.ellipse((14, 12, 17, 15), fill=R('teal')[3])
    elif what == 'tome':
        A.shade_rect(d, (9, 8, 22, 17), R('purple'))
        d.line([(9, 17), (22, 17)], fill=R('bone')[3])
        d.rectangle((14, 10, 17, 14), fill=g[2])
    elif what == 'chalice':
        d.polygon([(10, 5), (21, 5), (18, 11), (13, 11)], fill=g[2])
        d.line([(10, 5), (13, 11)], fill=g[3])
        d.rectangle((15, 11, 16, 15), fill=g[1])
        d.rectangle((12, 15, 19, 17), fill=g[2])
    elif what == 'key':
        d.ellipse((9, 5, 16, 12), outline=s[3], width=2)
        d.rectangle((15, 8, 23, 9), fill=s[3])
        d.rectangle((20, 9, 21, 12), fill=s[2])
        d.rectangle((23, 9, 23, 11), fill=s[2])
    elif what == 'egg':
        d.ellipse((10, 3, 21, 18), fill=R('red')[2])
        d.ellipse((12, 5, 16, 10), fill=R('red')[3])
        for x, y in ((14, 12), (18, 8), (17, 15)):
            d.point((x, y), fill=R('gold')[3])


def main():
    sheet = A.new_rgba(640, 416)
    for n in range(130):
        x, y = (n % 10) * 64, (n // 10) * 32
        for f in (0, 1):
            img = creature(n, f == 1) if n < 114 else draw_object(n, f == 1)
            sheet.alpha_composite(img, (x + f * 32, y))
    A.save_masked(sheet, 'Enemies', 'EnemiesMk')


if __name__ == '__main__':
    main()
