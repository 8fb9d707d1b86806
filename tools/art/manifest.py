#!/usr/bin/python3
"""Writes resources/art.manifest: every picture, the icon and the 93 sounds."""
import os
import artlib as A

BITMAPS = ['Font', 'Font18g', 'Font24', 'Font24g', 'Town', 'DotPattern', 'BackGrd',
           'OffScreenTile', 'Armor', 'ArmorMsk', 'HelmsF', 'HelmsFMsk', 'HelmsM', 'HelmsMMsk',
           'Weapon', 'WeaponMsk', 'Affects', 'AffectsMk', 'Enemies', 'EnemiesMk', 'GoalItems',
           'IntroScr', 'NoticeScr', 'Map', 'Insert1', 'Insert2', 'Insert3', 'Insert4', 'Square',
           'SquareMask']


def main():
    lines = ['# Pictures, sounds and the icon of the game, made by tools/art (see docs/art.md).',
             '# TYPE    NAME            FILE']
    for b in BITMAPS:
        lines.append(f'BITMAP  {b:<15} pictures/{b}.png')
    lines.append(f'ICON    {"OCIcon":<15} pictures/OCIcon.png')
    lines.append('# Sound n of the game is WAVE n + 1; content/sounds.tsv says what each one is.')
    for n in range(1, 94):
        lines.append(f'WAVE    {n:<15} waves/{n:03d}.wav')
    with open(os.path.join(A.ROOT, 'resources', 'art.manifest'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
