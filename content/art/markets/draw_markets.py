"""The roaming merchant's badges and jade tokens, and the falling things, the bowl and the street of the begging game."""

import math

from ink import *

JADE, JADE_DARK = "#7FB59A", "#3E7A62"
COPPER, COPPER_DARK = "#C7873F", "#7E4E1F"
BANANA, BANANA_DARK = "#E8C44A", "#8C6A1C"
PORCELAIN = "#EEF2EE"
RED = "#C24A3A"


# ---- Quality badges: a knotted tassel under a blossom, more petals and a richer colour the higher the rank, round a
# pearl for the rarer two.

def blossom(petals, colour):
    """Petals round the seal's centre, each a rounded leaf with a vein."""
    leaves = ""
    for (px, py) in ring(48, 40, 20, petals):
        angle = math.degrees(math.atan2(py - 40, px - 48)) + 90
        leaf = "M0 0C-13 -6 -12 -22 0 -30C12 -22 13 -6 0 0Z"
        vein = path("M0 -4V-22", stroke=darker(colour, 0.35), width=1.5)
        leaves += group(shaded(leaf, colour, 2.5, WOOD_DARK) + vein, x=48, y=40, rotate=angle)
    return leaves


def badge(rank, colour):
    cord = path("M48 70V92", stroke=GOLD, width=4) + path("M40 92L48 84L56 92", stroke=GOLD, width=3)
    tassel = "".join(path(f"M{x} 92Q{x + 1} 104 {x - 2} 116", stroke=darker(colour, 0.2), width=3) for x in (42, 46, 50, 54))
    petals = (5, 6, 8)[rank]
    heart = (circle(48, 40, 9, GOLD_LIGHT, WOOD_DARK, 2) + "".join(circle(x, y, 1.8, GOLD, "none", 0)
                                                                    for x, y in ring(48, 40, 5, 5))
             if rank == 0 else
             shaded(oval(48, 40, 11, 11), PAPER_LIGHT if rank == 1 else GOLD_LIGHT, 2.5, WOOD_DARK)
             + path("M42 36Q44 31 50 31", stroke="#FFFFFF", width=2.5, opacity=0.9))
    return svg(96, 120, cord, tassel, blossom(petals, colour), heart)


# ---- The merchant's harmony tokens: a carved jade plaque on a cord, whole or split.

def token_outline():
    return "M60 20Q92 20 96 46V108Q96 134 60 138Q24 134 24 108V46Q28 20 60 20Z"


def token_whole():
    cord = path("M60 4V22", stroke=RED, width=4) + circle(60, 8, 6, RED, WOOD_DARK, 2)
    body = shaded(token_outline(), JADE, 3.5, JADE_DARK)
    carving = (circle(60, 74, 22, "none", JADE_DARK, 2.5) + path("M46 74Q53 62 60 74T74 74", stroke=JADE_DARK, width=2.5)
               + text(60, 112, 20, "和", fill=JADE_DARK, font_weight="bold"))
    shine = path("M36 48Q40 34 54 30", stroke=PAPER_LIGHT, width=3, opacity=0.7)
    return svg(120, 150, cord, body, carving, shine)


def token_broken():
    cord = path("M60 4V22", stroke=STONE, width=4) + circle(60, 8, 6, STONE, WOOD_DARK, 2)
    left = group(shaded("M60 20Q28 20 24 46V108Q24 134 56 138L50 104L64 80L52 58L62 20Z", mix(JADE, STONE, 0.5), 3, JADE_DARK),
                 x=-6, y=4, rotate=-6)
    right = group(shaded("M62 20Q92 20 96 46V108Q96 134 60 138L56 138L50 104L64 80L52 58Z", mix(JADE, STONE, 0.5), 3, JADE_DARK),
                  x=8, y=6, rotate=7)
    chips = path("M44 142L48 146M70 146L76 142", stroke=JADE_DARK, width=3)
    return svg(120, 150, cord, left, right, chips)


# ---- The begging game: what falls, the bowl that catches it.

def coin():
    rim = shaded(oval(48, 48, 40, 40), COPPER, 3.5, COPPER_DARK) + circle(48, 48, 32, "none", COPPER_DARK, 2)
    hole = rect(38, 38, 20, 20, PAPER, COPPER_DARK, 3)
    marks = text(48, 22, 13, "通", fill=COPPER_DARK) + text(48, 76, 13, "宝", fill=COPPER_DARK)
    marks += text(22, 48, 13, "元", fill=COPPER_DARK) + text(74, 48, 13, "重", fill=COPPER_DARK)
    return svg(96, 96, rim, hole, marks)


def ingot():
    body = shaded("M10 50Q14 80 56 84Q98 80 102 50Q84 60 56 60Q28 60 10 50Z", GOLD, 3.5, WOOD_DARK)
    crown = shaded("M30 54Q32 26 56 24Q80 26 82 54Q70 60 56 60Q42 60 30 54Z", GOLD_LIGHT, 3, WOOD_DARK)
    wings = path("M10 50Q6 40 18 38M102 50Q106 40 94 38", stroke=WOOD_DARK, width=3)
    shine = path("M40 40Q46 32 56 32", stroke=PAPER_LIGHT, width=3)
    return svg(112, 96, wings, body, crown, shine)


def banana_peel():
    flaps = "".join(group(shaded("M0 0Q-10 -30 -4 -56Q6 -34 8 0Z", BANANA, 3, BANANA_DARK), x=56, y=74, rotate=turn)
                    for turn in (-70, -28, 24, 68))
    stem = shaded("M48 74Q50 90 56 96Q62 90 64 74Z", lighter(BANANA, 0.4), 3, BANANA_DARK)
    spots = "".join(circle(x, y, 2.5, BANANA_DARK, None) for x, y in ((34, 58), (78, 56), (44, 40), (70, 38)))
    return svg(112, 104, flaps, stem, spots)


def magnet():
    arc = shaded("M20 20H44V62Q44 80 58 80Q72 80 72 62V20H96V62Q96 104 58 104Q20 104 20 62Z", RED, 3.5, WOOD_DARK)
    tips = rect(20, 8, 24, 22, STONE, WOOD_DARK, 3) + rect(72, 8, 24, 22, STONE, WOOD_DARK, 3)
    sparks = path("M8 6L14 14M108 6L102 14M58 0V8", stroke=GOLD, width=3)
    return svg(116, 112, arc, tips, sparks)


def heart():
    body = shaded("M56 96Q10 64 12 36Q14 14 34 12Q50 12 56 30Q62 12 78 12Q98 14 100 36Q102 64 56 96Z", RED, 3.5, WOOD_DARK)
    knot = path("M56 30V60M44 46H68", stroke=GOLD_LIGHT, width=3)
    shine = path("M26 32Q28 22 38 20", stroke=PAPER_LIGHT, width=3)
    return svg(112, 104, body, knot, shine)


def bowl():
    shadow = ellipse(120, 104, 96, 10, mix(INK, PAPER, 0.7), None)
    body = shaded("M12 36Q20 96 120 98Q220 96 228 36Z", PORCELAIN, 4, BLUE_DARK)
    rim = shaded(oval(120, 36, 108, 16), lighter(PORCELAIN, 0.2), 3.5, BLUE_DARK)
    inside = ellipse(120, 38, 94, 10, mix(INK_SOFT, PAPER, 0.6), None)
    pattern = path("M40 58Q60 70 80 58T120 58T160 58T200 58", stroke=BLUE, width=3)
    pattern += path("M70 80Q95 88 120 80T170 80", stroke=BLUE, width=2.5)
    return svg(240, 112, shadow, body, rim, inside, pattern)


def street():
    """The lane under the bowl: flagstones between two kerbs."""
    stones = "".join(rect(8 + 88 * i, 10, 80, 40, mix(STONE, PAPER, 0.45), INK_SOFT, 2, radius=6) for i in range(11))
    kerbs = rect(0, 0, 980, 10, WOOD, WOOD_DARK, 2) + rect(0, 50, 980, 10, WOOD, WOOD_DARK, 2)
    return svg(980, 60, stones, kerbs)


def pictures():
    for rank, (word, colour) in enumerate((("优", BLUE), ("珍", VERMILION), ("极", GOLD))):
        yield f"Merchant/{word}", badge(rank, colour)
    yield "Merchant/token_whole", token_whole()
    yield "Merchant/token_broken", token_broken()
    for name, picture in (("铜币", coin), ("元宝", ingot), ("香蕉皮", banana_peel), ("磁铁", magnet), ("心型", heart),
                          ("碗", bowl), ("街道", street)):
        yield f"MiniGame/{name}", picture()
