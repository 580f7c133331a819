"""The pictures of the wedding tiers, the matchmakers' faces and the sticks of the proposal's divination."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "portraits"))

import face  # noqa: E402
import hair  # noqa: E402
import headwear as wear  # noqa: E402
import robes  # noqa: E402
from brush import blossom, canvas  # noqa: E402
from face import WOMAN  # noqa: E402
from figures import figure  # noqa: E402
from hair import Style  # noqa: E402
from ink import *  # noqa: E402,F403

RED = "#C0392B"
RED_DARK = "#8E2A20"
JADE_GREEN = "#5E9E84"


# ---- Wedding tiers: a red card, a pair of candles, a dowry procession, a phoenix crown.

def frame():
    return (rect(6, 6, 244, 180, PAPER_LIGHT, INK_SOFT, 3, radius=14) + rect(14, 14, 228, 164, "none", GOLD, 1.5, radius=10))


def double_happiness(x, y, size, colour=GOLD_LIGHT):
    return text(x, y, size, "囍", fill=colour, font_weight="bold")


def card():
    body = shaded("M72 34H184V158H72Z", RED) + path("M80 42H176V150H80Z", stroke=GOLD, width=2)
    brush_ = group(path("M0 0V-66", stroke=WOOD_DARK, width=7) + shaded("M-5 0Q-9 14 0 26Q9 14 5 0Z", INK, 2),
                   x=206, y=150, rotate=24)
    return frame() + body + double_happiness(128, 118, 58) + brush_


def candle(x):
    flame = shaded(f"M{x} 46Q{x - 10} 62 {x} 74Q{x + 10} 62 {x} 46Z", GOLD_LIGHT, 2, stroke=OCHRE)
    return (shaded(f"M{x - 13} 78H{x + 13}V150H{x - 13}Z", RED) + path(f"M{x - 5} 88V140", stroke=GOLD, width=2)
            + shaded(f"M{x - 22} 150H{x + 22}L{x + 16} 164H{x - 16}Z", GOLD) + path(f"M{x} 74V78", width=2) + flame)


def candles():
    return frame() + candle(86) + candle(170) + double_happiness(128, 124, 40, RED)


def chest(x, y, scale):
    box = (shaded("M-30 -20H30V20H-30Z", RED) + shaded("M-34 -30H34L30 -20H-30Z", RED_DARK)
           + path("M-30 -6H30", stroke=GOLD, width=2) + circle(0, 2, 5, GOLD, width=1.5))
    pole = path("M-44 -36H44", stroke=WOOD_DARK, width=5)
    return group(box, pole, x=x, y=y, scale=scale)


def dowry():
    road = path("M14 168Q128 150 242 168", stroke=INK_SOFT, width=2)
    return frame() + road + chest(58, 138, 0.9) + chest(128, 124, 1.0) + chest(198, 110, 0.8) + double_happiness(128, 58, 34, RED)


def crown():
    return frame() + group(wear.phoenix_crown(), x=128, y=-28, scale=0.62) + double_happiness(128, 172, 26, RED)


TIERS = {"wedding_card": card, "wedding_candles": candles, "wedding_dowry": dowry, "wedding_crown": crown}


# ---- Matchmakers: an old neighbour, a smooth talker, the official go-between.

def matchmakers():
    women = hair.WOMEN
    old = women[0]._replace(bangs=face.wrinkles(WOMAN), ornaments=wear.sprig(70, 132, RED) + wear.earrings(GOLD))
    talker = women[3]._replace(ornaments=blossom(-98, 170, 34, RED, 3) + wear.earrings(GOLD))
    official = women[5]._replace(ornaments=wear.comb(GOLD) + wear.earrings(JADE_GREEN))
    return {
        "matchmaker_wang": figure(WOMAN, (4, 3, 2, 5), old, (robes.crossed, "#8C6E56", "#5E4634", robes.plain),
                                  locks="#B9B3AA"),
        "matchmaker_liu": figure(WOMAN, (6, 1, 3, 8), talker, (robes.crossed, RED, GOLD, robes.petals)),
        "matchmaker_zhao": figure(WOMAN, (2, 5, 1, 3), official, (robes.coated, robes.PLUM, GOLD, robes.lattice)),
    }



# ---- The divination: a bamboo tube with the drawn stick standing out of it.

STICKS = [("stick_best", "上上", VERMILION), ("stick_good", "上", VERMILION), ("stick_fair", "中上", GOLD),
          ("stick_middle", "中", OCHRE), ("stick_poor", "中下", STONE), ("stick_bad", "下", INK_SOFT)]


def stick(label, colour):
    tube = (shaded("M58 104H134V182H58Z", GREEN) + path("M58 128H134M58 158H134", stroke=GREEN_DARK, width=2)
            + shaded(oval(96, 104, 38, 9), GREEN_LIGHT, 2))
    others = "".join(path(f"M{x} 104L{x + dx} 70", stroke=WOOD, width=5) for x, dx in ((72, -6), (82, -2), (106, 4), (120, 8)))
    words = "".join(text(0, -74 + 19 * i, 18, char, fill=colour) for i, char in enumerate(label + "签"))
    drawn = group(shaded("M-11 0H11V-104H-11Z", PAPER_LIGHT, 2.5) + rect(-11, -104, 22, 13, colour, None) + words,
                  x=100, y=112, rotate=10)
    return svg(192, 192, others, drawn, tube, view=(192, 192))


def pictures():
    for name, draw in TIERS.items():
        yield f"Marry/Tier/{name}", svg(256, 192, draw(), view=(256, 192))
    for name, picture in matchmakers().items():
        yield f"Marry/Matchmaker/{name}", canvas(picture)
    for name, label, colour in STICKS:
        yield f"Marry/Divination/{name}", stick(label, colour)
