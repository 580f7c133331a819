"""The elements of a blue-green landscape painting. Each is drawn standing on (x, y)."""

import math
import random

from ink import *

SILK = "#E6D3A3"
MALACHITE = "#4E9478"
AZURITE = "#2F6C94"


def paper_grain(width, height, opacity=0.16):
    noise = (tag("feTurbulence", type="fractalNoise", baseFrequency="0.5 0.035", numOctaves=3, stitchTiles="stitch")
             + tag("feColorMatrix", values="0 0 0 0 0.55  0 0 0 0 0.42  0 0 0 0 0.24  0 0 0 1.5 -0.55"))
    return (tag("filter", noise, id="grain", x=0, y=0, width=1, height=1)
            + rect(0, 0, width, height, "#000", None, filter="url(#grain)", opacity=opacity))


def _ridge(rng, x, y, width, height):
    summit = rng.uniform(-0.15, 0.15)
    points = []
    for step in range(19):
        across = step / 9 - 1
        lean = abs(across - summit) / (1 + (summit if across < summit else -summit))
        rise = (math.cos(lean * math.pi) + 1) / 2 * 0.55 + (1 - lean ** 1.6) * 0.45
        wobble = rng.uniform(-0.05, 0.05) * min(1, 4 * (1 - lean))
        points.append((x + width * (across / 2 + rng.uniform(-0.012, 0.012)), y - height * (rise + wobble)))
    return points


def peak(rng, x, y, width, height, top=AZURITE, haze=0.0):
    """One summit: mineral colour above, ochre below, its foot lost in mist."""
    tint = lambda colour: mix(colour, SILK, haze)
    name = f"peak{rng.getrandbits(32)}"
    outline = _ridge(rng, x, y, width, height)
    line = tint(darker(GREEN_DARK, 0.45))
    parts = [linear(name, tint(top), tint(mix(top, MALACHITE, 0.7)), tint("#7FAE84"), (tint("#C4B27A"), 1), (SILK, 0)),
             linear(name + "line", line, line, (line, 0.7), (line, 0)),
             path(smooth(outline), f"url(#{name})", f"url(#{name}line)", 2.6 - 1.4 * haze)]
    for px, py in outline[4:-4]:
        fall = (y - py) * rng.uniform(0.3, 0.6)
        drift = (px - x) * 0.3 + rng.uniform(-12, 12)
        parts.append(path(f"M{px:.0f} {py + 6:.0f}q{-drift * 0.3:.0f} {fall * 0.5:.0f} {drift:.0f} {fall:.0f}",
                          stroke=line, width=1.6, opacity=0.32))
        if haze < 0.4 and rng.random() < 0.6:
            parts += [ellipse(px + rng.uniform(-10, 10), py + rng.uniform(-2, 12), 6, 3, line, None, opacity=0.8) for _ in range(3)]
    return "".join(parts)


def massif(seed, x, y, width, height, haze=0.0, foothills=6):
    """A main summit with lower ones stepping down in front of it."""
    rng = random.Random(seed)
    parts = [peak(rng, x, y - height * 0.14, width * 0.55, height * 0.86, haze=haze)]
    for i in range(foothills):
        near = (i + 1) / foothills
        offset = (-1) ** i * rng.uniform(0.08, 0.2 + 0.14 * near) * width
        parts.append(peak(rng, x + offset, y - height * 0.14 * (1 - near), width * rng.uniform(0.36, 0.5),
                          height * (0.72 - 0.42 * near), rng.choice([AZURITE, MALACHITE, "#3A8286"]), haze))
    return "".join(parts)


def mist(x, y, width, height, colour=PAPER):
    return radial("mist", (colour, 0.95), (colour, 0.6), (colour, 0)) + ellipse(x, y, width / 2, height / 2, "url(#mist)", None)


def pine(x, y, scale=1.0, flip=False):
    def bough(bx, by, size):
        needles = "".join(path(f"M{bx} {by + 4}L{bx + size * math.cos(a):.0f} {by - size * 0.5 * math.sin(a):.0f}",
                               stroke=darker(GREEN_DARK), width=1) for a in (0.2, 0.6, 1.1, 1.57, 2.0, 2.5, 2.9))
        return path(f"M{bx - size} {by + 3}Q{bx} {by - size} {bx + size} {by + 3}Q{bx} {by + 9} {bx - size} {by + 3}Z",
                    GREEN_DARK, darker(GREEN_DARK), 1) + needles

    trunk = path("M-6 0Q4 -36 -5 -62Q-9 -88 5 -116Q-2 -88 3 -64Q14 -36 7 0Z", "#7A5238", INK, 1.5)
    branches = path("M0 -58Q20 -72 36 -62M-3 -78Q-20 -90 -32 -82M0 -96L20 -98", width=2.5)
    boughs = bough(38, -62, 24) + bough(16, -72, 18) + bough(-32, -82, 23) + bough(22, -98, 21) + bough(-12, -102, 18) + bough(4, -118, 22)
    return group(trunk, branches, boughs, x=x, y=y, scale=scale, flip=flip)


def blossom(x, y, scale=1.0, colour="#E8A3A0", seed=1):
    rng = random.Random(seed)
    petals = "".join(circle(rng.gauss(0, 19), rng.gauss(-54, 11), rng.uniform(3, 6), lighter(colour, rng.uniform(0, 0.6)), None) for _ in range(70))
    return group(path("M0 0Q4 -22 -2 -34L-22 -52M-2 -34L4 -64M2 -24L24 -50", width=3.5), petals, x=x, y=y, scale=scale)


def roof(width, y, rise=26, colour="#56646C"):
    half = width / 2
    tiles = "".join(path(f"M{i * half * 0.11:.0f} {y - rise}L{i * half * 0.15:.0f} {y}", stroke=darker(colour), width=1) for i in range(-5, 6))
    return (path(f"M{-half} {y - 7}Q{-half * 0.68} {y - 6} {-half * 0.6} {y - rise}H{half * 0.6}Q{half * 0.68} {y - 6} {half} {y - 7}"
                 f"Q{half * 0.92} {y + 1} {half * 0.75} {y + 1}H{-half * 0.75}Q{-half * 0.92} {y + 1} {-half} {y - 7}Z", colour, INK, 1.8)
            + tiles + path(f"M{-half * 0.66} {y - rise - 5}L{-half * 0.6} {y - rise}H{half * 0.6}L{half * 0.66} {y - rise - 5}", width=3))


def hall(x, y, width=110, storeys=1, scale=1.0):
    parts = [rect(-width * 0.44, -6, width * 0.88, 6, "#BDB49E", width=1.5)]
    for storey in range(storeys):
        span, floor = width * (1 - 0.16 * storey), -6 - 48 * storey
        parts.append(rect(-span * 0.36, floor - 32, span * 0.72, 32, PAPER_LIGHT, width=1.5))
        parts += [path(f"M{span * at:.0f} {floor - 1}v-30", stroke=VERMILION, width=3.5) for at in (-0.35, -0.13, 0.13, 0.35)]
        parts += [rect(-span * 0.08, floor - 23, span * 0.16, 23, WOOD_DARK, None), roof(span, floor - 30)]
    return group(*parts, x=x, y=y, scale=scale)


def boat(x, y, scale=1.0):
    return group(path("M-46 -10Q0 12 48 -12Q34 8 0 8Q-32 8 -46 -10Z", WOOD, INK, 1.5), path("M-16 -1Q-14 -20 4 -20Q20 -20 22 -2Z", "#C9AC70", INK, 1.5),
                 path("M-30 -6V-20", stroke=BLUE_DARK, width=6), path("M-39 -22L-30 -30L-21 -22Z", OCHRE, INK, 1), path("M-28 -18L-58 16", width=1.5),
                 x=x, y=y, scale=scale)


def ripples(seed, x, y, width, height, count):
    rng = random.Random(seed)
    return "".join(path(f"M{x + rng.uniform(0, width):.0f} {y + rng.uniform(0, height):.0f}q10 -6 20 0t20 0t20 0",
                        stroke=BLUE_DARK, width=1.4, opacity=0.22) for _ in range(count))


def geese(x, y, count=7):
    return "".join(path(f"M{x + 34 * abs(i)} {y + 17 * i - 4 * abs(i)}q8 -8 13 2q5 -10 14 -5", width=2.2, opacity=0.7)
                   for i in range(-(count // 2), count - count // 2))
