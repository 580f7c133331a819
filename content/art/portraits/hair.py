"""Hair: the pieces, and the twenty-one styles of each sex that are put together from them."""

from typing import NamedTuple

import headwear as wear
import ink
from brush import HAIR, IVORY, JADE, PINK, along, band, blossom, flip, glow, painted, pair, stroke, whole

OUTLINE = "#17100E"
SHEEN = "#8F8582"


class Style(NamedTuple):
    front: str
    back: str = ""
    bangs: str = ""
    ornaments: str = ""


def strand(d, index):
    return stroke(d, 1.9, SHEEN, opacity=0.5) if index % 2 else stroke(d, 2, OUTLINE, opacity=0.6)


def mass(d, *details):
    return painted(d, HAIR, *details, line=OUTLINE, shade=0.3)


# The right half of the outline from the crown to the ear, and the hairline from there to the middle of the brow.
SNUG = "M0 116C70 116 112 166 110 240C110 258 106 274 100 290"
FULL = "M0 112C76 112 120 164 119 236C119 266 110 288 97 304"
CLOUD = "M0 114C60 114 98 140 112 184C146 214 146 290 96 312"
SQUARE = "M96 300C92 270 90 246 82 232C84 186 56 184 0 184"
PEAK = "M96 296C92 270 92 246 84 226C76 176 34 172 0 196"
ROUND = "M95 292C94 262 90 236 76 214C60 190 32 182 0 182"
PARTED = "M95 298C94 276 88 254 74 238C50 214 14 210 0 174"
PETALS = "M95 298C96 270 92 250 80 238C82 210 62 196 44 202C34 184 12 184 0 194"


def cap(outline, hairline):
    roots = along(hairline, 20)
    shape = whole(outline + "L" + hairline[1:])
    if hairline == PARTED:
        combed = [f"M2 {176 - i * 4.5}C{20 + i * 4} {206 - i * 7.5} {92 + i * 3} {216 - i * 6.5} {98 + i * 3} {300 - i * 4}"
                  for i in range(14)]
    else:
        combed = [f"M{x:.1f} {y:.1f}Q{x * 1.42:.1f} {y * 0.35 + 88:.1f} {x * 0.15:.1f} 114" for x, y in roots]
    return mass(shape, glow(-46, 158, 52, 24, SHEEN, 0.55), glow(52, 160, 40, 20, SHEEN, 0.35),
                pair(*(strand(d, i) for i, d in enumerate(combed))))


def bun(x, y, rx, ry, tilt=0):
    coils = (strand(f"M{i * rx / 16:.1f} {ry}Q{i * rx / 3.2:.1f} {-ry * 0.2:.1f} {i * rx / 20:.1f} {-ry}", i)
             for i in range(-5, 6))
    return ink.group(mass(ink.oval(0, 0, rx, ry), glow(-rx * 0.25, -ry * 0.3, rx * 0.7, ry * 0.5, SHEEN, 0.55), *coils),
                     x=x, y=y, rotate=tilt)


def rope(d, width):
    """A coil or loop of even thickness."""
    return (ink.path(d, "none", OUTLINE, width + 5) + ink.path(d, "none", HAIR, width) +
            ink.path(d, "none", SHEEN, width * 0.5, opacity=0.22) + ink.path(d, "none", OUTLINE, width * 0.2, opacity=0.4) +
            ink.path(d, "none", SHEEN, 1.4, opacity=0.6))


def lock(d, width, belly=0.35):
    return (stroke(d, width, HAIR, belly, outline=OUTLINE if width > 8 else "none") +
            stroke(d, width * 0.45, SHEEN, belly, 0.16) + stroke(d, 1.4, SHEEN, belly, 0.5))


def braid(d, width):
    points = along(d, 10)
    tip = points[-1]
    return lock(f"M{tip[0]:.0f} {tip[1]:.0f}L{tip[0] + 4:.0f} {tip[1] + 56:.0f}", width) + "".join(
        bun(x + (5 if i % 2 else -5), y, width * 0.62, width * 0.85, 30 if i % 2 else -30)
        for i, (x, y) in reversed(list(enumerate(points))))


def loose(spread, end):
    shape = whole(f"M0 150C90 150 114 210 116 290C118 350 {spread} {end - 110} {spread} {end - 50}Q{spread - 4} {end} 70 {end}L0 {end}")
    return mass(shape, pair(*(strand(f"M{40 + i * 8} 280Q{40 + i * 9} 400 {46 + i * (spread - 50) / 9:.0f} {end}", i)
                              for i in range(10))), glow(0, 410, 90, 90, OUTLINE, 0.8))


def fringe(bottom, half=78):
    tufts = range(-half, half + 1, 13)
    return "".join(lock(f"M{x * 0.3:.0f} 146Q{x * 1.05:.0f} 176 {x * 1.08:.0f} {bottom + x * x / 520:.0f}", 23, 0.6)
                   for x in sorted(tufts, key=abs, reverse=True))


NAPE = mass(whole("M0 300L70 300C70 370 66 410 80 456L0 456"))
TEMPLE_LOCKS = pair(lock("M84 208C108 270 88 330 100 420", 13))
WISPS = pair(lock("M90 240C100 290 82 320 90 372", 5), lock("M8 182C34 190 44 214 40 240", 4))
SWEEP = "".join(lock(f"M{34 - i * 3} 160Q{14 - i * 20} {216 - i * 12} {-58 - i * 11} {232 + i * 12}", 27, 0.45)
                for i in range(5)) + lock("M32 162Q84 190 96 268", 24)
STRAY = lock("M-6 178C-40 180 -60 220 -52 268", 8) + lock("M-2 180C-22 196 -28 214 -24 238", 5)
PONYTAIL = "".join(lock(f"M0 92C{110 + i * 12} {10 + i * 8} {150 + i * 10} 220 {122 + i * 17} {440 - i * 26}", 40)
                   for i in range(3))
TOPKNOT = bun(0, 96, 33, 34)
# Beards belong to the fixed figures and, white, to old age: a hair style is worn from the capping on, at thirteen too.
MOUSTACHE = pair(lock("M3 339Q22 334 36 352", 8))
GOATEE = lock("M0 380Q2 410 0 446", 25, 0.3)
WHISKERS = mass(whole("M0 384C30 386 52 372 66 352C82 340 92 316 96 290L102 292C104 370 66 436 0 440"),
                pair(*(strand(f"M{i * 11} {388 - i * i}L{i * 10} {436 - i * i}", i)
                       for i in range(9))))

# A man's hair is tied up or back: worn loose over the shoulders it read as a girl's on a beardless youth.
MEN = [
    Style(TOPKNOT + cap(SNUG, PEAK), NAPE, TEMPLE_LOCKS, wear.crown(JADE)),
    Style(TOPKNOT + cap(SNUG, PEAK), PONYTAIL, STRAY, wear.knot_tie(ink.VERMILION)),
    Style(cap(SNUG, SQUARE), NAPE, "", wear.futou(wear.SOFT_WINGS)),
    Style(TOPKNOT + cap(SNUG, SQUARE), NAPE, WISPS, wear.pin(-60, 100, 60, 96, JADE)),
    Style(TOPKNOT + cap(SNUG, SQUARE), NAPE, STRAY, wear.knot_cloth(ink.BLUE)),
    Style(cap(SNUG, SQUARE), "", "", wear.tall_cap()),
    Style(TOPKNOT + cap(SNUG, SQUARE), flip(PONYTAIL), flip(STRAY)),
    Style(cap(SNUG, ROUND), "", "", wear.straw_hat()),
    Style(TOPKNOT + cap(SNUG, SQUARE), NAPE, TEMPLE_LOCKS + STRAY, wear.crown(ink.GOLD) + wear.headband(IVORY)),
    Style(TOPKNOT + cap(SNUG, SQUARE), "", "", wear.knot_tie(ink.BLUE_DARK) + wear.pin(-62, 100, 62, 94, ink.GOLD_LIGHT)),
    Style(TOPKNOT + rope("M-24 120Q0 128 24 120", 12) + cap(SNUG, PEAK)),
    Style(cap(SNUG, SQUARE), "", "", wear.scholar_cap(ink.BLUE_DARK)),
    Style(bun(0, 100, 38, 30) + cap(SNUG, SQUARE), NAPE),
    Style(bun(26, 102, 32, 30, 24) + cap(SNUG, ROUND) + lock("M40 84Q74 70 84 108", 12)),
    Style(TOPKNOT + cap(SNUG, SQUARE), "", "", wear.knot_tie(ink.WOOD) + wear.headband(ink.VERMILION)),
    Style(bun(0, 84, 24, 30) + bun(0, 112, 38, 18) + cap(SNUG, PEAK)),
    Style(TOPKNOT + cap(SNUG, PEAK), NAPE, "", wear.lotus_crown(IVORY)),
    Style(cap(SNUG, SQUARE), "", "", wear.turban("#8C9A78")),
    Style(cap(SNUG, SQUARE), "", "", wear.futou(wear.ROUND_WINGS) + blossom(82, 150, 27, ink.VERMILION, 3)),
    Style(TOPKNOT + cap(SNUG, ROUND), "", "", wear.knot_cloth("#B9A078") + wear.pin(-62, 112, 62, 104, ink.WOOD)),
    Style(TOPKNOT + cap(FULL, PEAK), PONYTAIL + NAPE, WISPS + STRAY, wear.crown("#C5CBD2")),
]

WOMEN = [
    Style(bun(0, 92, 54, 42) + cap(FULL, PARTED), loose(136, 540), WISPS,
          wear.sprig(70, 132, PINK) + wear.dangle(-84, 112, JADE) + wear.earrings(JADE)),
    Style(bun(0, 80, 44, 36) + rope("M-46 112C-62 70 62 70 46 112", 15) + cap(FULL, PARTED), "", WISPS,
          pair(wear.pin(30, 104, 104, 70, ink.GOLD), wear.sprig(62, 118, ink.VERMILION)) + wear.earrings(JADE)),
    Style(pair(rope("M8 124C-6 24 92 14 72 84Q60 112 26 128", 20)) + cap(FULL, PARTED), loose(128, 520), TEMPLE_LOCKS,
          wear.diadem(ink.BLUE) + wear.earrings(IVORY)),
    Style(bun(-70, 122, 62, 40, -32) + cap(FULL, ROUND), NAPE, SWEEP,
          blossom(-98, 170, 30, PINK, 3) + wear.dangle(96, 140, IVORY)),
    Style(bun(0, 90, 42, 32) + cap(FULL, PARTED) + braid("M100 300C134 236 118 122 40 92", 22), NAPE, WISPS,
          wear.sprig(-88, 190, IVORY) + wear.pin(-58, 96, 58, 80, ink.GREEN)),
    Style(bun(6, 52, 22, 22) + bun(2, 78, 38, 25) + bun(0, 108, 54, 27) + cap(FULL, ROUND), loose(124, 480),
          WISPS, wear.pearls("M-56 124Q0 146 56 124") + wear.dangle(72, 84, ink.VERMILION)),
    Style(cap(SNUG, PARTED) + braid("M-102 176C-88 88 88 88 102 176", 22), NAPE, WISPS,
          pair(wear.sprig(96, 166, ink.GOLD_LIGHT))),
    Style(bun(0, 76, 44, 58) + cap(CLOUD, PETALS), "", "",
          blossom(0, 122, 38, "#E0707A", 3) + pair(wear.pin(40, 110, 122, 76, ink.GOLD)) + wear.earrings(ink.VERMILION)),
    Style(bun(0, 104, 34, 26) + cap(FULL, PARTED), PONYTAIL, WISPS + TEMPLE_LOCKS,
          wear.bow(0, 82, ink.VERMILION) + blossom(-46, 112, 22, PINK, 3) + wear.earrings(ink.VERMILION)),
    Style(bun(0, 94, 48, 34) + cap(FULL, PARTED) + pair(lock("M104 250C124 340 96 420 112 540", 28)), loose(144, 560),
          WISPS, wear.pearls("M-56 124Q0 146 56 124") + blossom(102, 204, 17, "#B9A6DA")),
    Style(cap(FULL, PARTED), "", "", wear.kerchief(ink.BLUE_DARK) + wear.earrings("#C5CBD2")),
    Style(cap(FULL, PARTED), bun(92, 366, 54, 48, -30) + NAPE, "",
          wear.sprig(124, 326, IVORY) + wear.pin(112, 380, 176, 346, JADE)),
    Style(bun(0, 100, 60, 36) + cap(CLOUD, ROUND), "", "", wear.phoenix_crown() + wear.earrings(IVORY)),
    Style(rope("M-10 124C-60 80 0 66 26 62C70 52 40 14 6 38", 30) + cap(FULL, PETALS), "", "",
          wear.dangle(-76, 112, ink.BLUE_LIGHT) + wear.sprig(52, 128, "#B9A6DA")),
    Style(bun(0, 98, 40, 32) + cap(SNUG, PEAK), "", "", wear.lotus_crown(JADE) + wear.earrings(JADE)),
    Style(pair(bun(48, 96, 56, 28, -24)) + cap(CLOUD, PARTED), "", "",
          wear.comb(ink.GOLD) + pair(wear.dangle(118, 108, ink.VERMILION))),
    Style(bun(0, 66, 30, 54) + cap(FULL, PARTED), loose(132, 520), WISPS,
          pair(wear.sprig(40, 118, PINK)) + wear.earrings(PINK)),
    Style(bun(0, 104, 58, 30) + cap(FULL, ROUND), "", "", wear.garland()),
    Style(bun(0, 96, 42, 36) + cap(FULL, PETALS), loose(126, 500), "",
          wear.sprig(-70, 128, "#C7765A") + wear.pin(-74, 120, 70, 100, "#C5CBD2") + wear.dangle(78, 104, IVORY) +
          wear.earrings(ink.GOLD_LIGHT)),
    Style(bun(34, 88, 50, 44, 28) + cap(CLOUD, PARTED), "", "",
          wear.headband("#7A3048") + wear.pin(50, 100, 128, 66, JADE) + wear.pin(50, 112, 138, 98, ink.GOLD) +
          wear.earrings(JADE)),
    Style(rope("M-8 120C-50 30 50 30 8 120", 18) + pair(rope("M20 126C50 50 120 96 60 136", 16)) + cap(FULL, PARTED),
          loose(140, 550), WISPS + TEMPLE_LOCKS, wear.comb(IVORY) + pair(blossom(92, 168, 15, ink.BLUE_LIGHT))),
]

# A child wears a fringe until the capping; a woman's hair is drawn up, and only wisps fall at her temples.
# Every style of a child has a front, a fringe and an ornament (and a girl's a nape), since a child's style is taken
# from whichever style the grown person will wear.
BOYS = [
    Style(bun(0, 108, 26, 25) + cap(SNUG, ROUND), "", fringe(226, 26), wear.knot_tie(ink.BLUE)),
    Style(pair(bun(74, 134, 24, 24, 30)) + cap(SNUG, ROUND), "", fringe(224, 40),
          pair(band("M54 152Q72 160 92 146", ink.VERMILION, 8))),
    Style(bun(0, 100, 32, 28) + cap(SNUG, PARTED), "", fringe(232, 60), wear.knot_tie(ink.GOLD)),
    Style(bun(0, 112, 22, 22) + cap(SNUG, ROUND), "", fringe(220, 18), wear.knot_tie(JADE)),
]
GIRLS = [
    Style(pair(bun(88, 140, 34, 34, 40)) + cap(SNUG, ROUND), NAPE, fringe(230),
          pair(wear.bow(102, 172, ink.VERMILION), blossom(74, 160, 13))),
    Style(bun(0, 104, 34, 30) + cap(SNUG, PARTED), NAPE, fringe(226, 60), wear.bow(0, 92, PINK)),
    Style(pair(bun(80, 150, 30, 30, 30)) + cap(SNUG, ROUND), NAPE, fringe(234, 70),
          pair(blossom(84, 150, 14, ink.BLUE_LIGHT))),
    Style(pair(bun(92, 132, 36, 32, 50)) + cap(SNUG, PARTED), NAPE, fringe(228),
          pair(wear.bow(100, 162, JADE), blossom(70, 150, 12))),
]
