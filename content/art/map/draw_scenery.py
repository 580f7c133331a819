"""What stands on the ground: trees, mountains, rocks and ponds, in each climate.

A picture is 2.4 world units square, with its cell's centre 0.6 above the middle of its lower edge, as in
ui/map/terrain_view.cpp.
"""

import random

from ink import *
from landscape import AZURITE, MALACHITE, blossom, pine

SIZE, VIEW = 384, 480
X, Y = 240, 360
VARIANTS = 6

# A summit's colours from its top to its foot, and its outline.
CLIMATES = {
    "Grass": ([AZURITE, "#3A8286", MALACHITE, "#84B184", "#BDB67E"], "#24453C"),
    "Plain": (["#3A8286", MALACHITE, "#86AE80", "#B9B276", "#C9B277"], "#3C4A34"),
    "Desert": (["#A8643C", "#BE8148", "#CF9F5E", "#DAB678", "#E2C78E"], "#6B4226"),
    "Snow": (["#FFFFFA", "#EDF3F0", "#86ABBE", "#A9C4C8", "#DDE6E0"], "#43606F"),
    "Ice": (["#FFFFFF", "#E2F1F4", "#8DBDD4", "#B2D5E0", "#C8E0E4"], "#4C7890"),
}
COLD = ("Snow", "Ice")


def summit(rng, climate, x, y, width, height):
    """A crag of rounded shoulders, with folds that run down from them."""
    colours, line = CLIMATES[climate]
    name = f"summit{rng.getrandbits(24)}"
    profile = [(-1, 0), (-0.8, 0.16), (-0.62, 0.44), (-0.45, 0.52), (-0.3, 0.84), (-0.08, 1), (0.14, 0.93), (0.3, 0.68),
               (0.48, 0.6), (0.64, 0.3), (0.82, 0.16), (1, 0)]
    facing = rng.choice([-1, 1])
    ridge = [(x + facing * (across + rng.uniform(-0.04, 0.04)) * width / 2, y - up * height * rng.uniform(0.92, 1.06))
             for across, up in profile]
    parts = [linear(name, *colours, (colours[-1], 0)), linear(name + "ink", line, line, line, (line, 0)),
             path(smooth(ridge), f"url(#{name})", f"url(#{name}ink)", 2.4)]
    for px, py in ridge[3:9]:
        fall, drift = (y - py) * rng.uniform(0.35, 0.6), (px - x) * 0.25 + rng.uniform(-12, 12)
        fold = f"M{px:.0f} {py + 5:.0f}q{-drift * 0.7:.0f} {fall * 0.5:.0f} {drift * 0.5:.0f} {fall:.0f}"
        parts += [path(fold, stroke=line, width=7, stroke_opacity=0.08), path(fold, stroke=line, width=1.4, stroke_opacity=0.45)]
        if climate in ("Grass", "Plain") and rng.random() < 0.7:
            parts += [ellipse(px + rng.uniform(-7, 7), py + rng.uniform(-2, 8), 4.5, 2.4, line, None, fill_opacity=0.8) for _ in range(3)]
    return "".join(parts)


def mountain(rng, climate):
    height = rng.uniform(210, 320) * (0.6 if climate == "Desert" else 1)
    side = rng.choice([-1, 1])
    summits = [(side * 70, 5, 170, 0.66), (-side * rng.uniform(0, 25), 35, 230, 1), (-side * 72, 58, 160, 0.52), (side * 42, 78, 180, 0.42)]
    parts = [summit(rng, climate, X + dx, Y + dy, width, height * share) for dx, dy, width, share in summits]
    if climate != "Desert":
        parts += [radial("cloud", (PAPER_LIGHT, 0.7), (PAPER_LIGHT, 0.35), (PAPER_LIGHT, 0)),
                  ellipse(X - side * 50, Y + 38, 130, 26, "url(#cloud)", None)]
    if climate in ("Grass", "Plain"):
        parts += [pine(X - side * (20 + 30 * i), Y + 70 - 8 * i, 0.36, i == 1) for i in range(2)]
    return parts


def broadleaf(rng, x, y, scale, colour):
    crown = [(rng.gauss(0, 4) + dx, rng.gauss(0, 3) + dy) for dx, dy in ((0, -84), (-20, -68), (20, -68), (-27, -48), (26, -48), (0, -56))]
    parts = [path("M-5 0Q0 -24 -3 -50L4 -50Q3 -22 6 0Z", "#7A5238", INK, 1.4)]
    for cx, cy in crown:
        edge = [(px + rng.uniform(-2, 2), cy + (py - cy) * 0.75 + rng.uniform(-2, 2)) for px, py in ring(cx, cy, 19, 9)]
        parts.append(shaded(smooth(edge, True), colour, 1.2, darker(colour, 0.55)))
        parts += [ellipse(cx + rng.uniform(-11, 11), cy + rng.uniform(-7, 8), 3, 1.6, darker(colour, 0.4), None, fill_opacity=0.6) for _ in range(4)]
    return group(*parts, x=x, y=y, scale=scale)


def willow(rng, x, y, scale):
    strands = "".join(path(f"M{dx * 0.2:.0f} -66Q{dx} {-104 + abs(dx) * 0.5:.0f} {dx * 1.1:.0f} {rng.randint(-34, -14)}",
                           stroke=rng.choice([GREEN, "#7FA85E", GREEN_DARK]), width=2) for dx in range(-36, 37, 4))
    return group(ellipse(0, -54, 36, 30, "#8DB672", None, fill_opacity=0.6), path("M-6 0Q4 -30 -2 -68L4 -66Q10 -30 6 0Z", "#7A5238", INK, 1.4),
                 strands, x=x, y=y, scale=scale)


def fir(x, y, scale):
    tiers = "".join(path(f"M{-w} {base}Q-8 {base - 14} 0 {base - 38}Q8 {base - 14} {w} {base}Q0 {base + 7} {-w} {base}Z", "#3F6E66", "#24453C", 1.3)
                    + path(f"M{-w * 0.6} {base - 9}Q-6 {base - 18} 0 {base - 38}Q6 {base - 18} {w * 0.6} {base - 9}Q0 {base - 15} {-w * 0.6} {base - 9}Z",
                           "#FBFCF6", None) for base, w in ((-14, 30), (-36, 24), (-58, 17)))
    return group(path("M0 0V-16", stroke=WOOD_DARK, width=6), tiers, x=x, y=y, scale=scale)


def tree(rng, climate, variant, x, y):
    scale = rng.uniform(0.72, 0.98)
    if climate in COLD:
        return fir(x, y, scale)
    if climate == "Desert":
        return broadleaf(rng, x, y, scale * 0.8, "#D6A63E")
    roll = rng.random()
    if variant == 4 and roll < 0.6:
        return blossom(x, y, scale, seed=rng.random())
    if variant == 5 and roll < 0.7:
        return willow(rng, x, y, scale)
    if variant < 2 and roll < 0.8:
        return pine(x, y, scale * 0.95, roll < 0.4)
    autumn = ["#C98A45", "#A9AE5E"] if climate == "Plain" else ["#3F8580"]
    return broadleaf(rng, x, y, scale, rng.choice([GREEN, "#6FA56E", MALACHITE, *autumn]))


def shadow(x, y, radius):
    return ellipse(x, y, radius, radius * 0.28, "#24453C", None, fill_opacity=0.16)


def grove(rng, climate, variant):
    spots = rng.sample([(-30, -26), (32, -22), (-58, 14), (2, 16), (58, 20), (-24, 52), (30, 56)], 5 if climate == "Grass" else 3)
    spots = sorted(((X + dx + rng.uniform(-9, 9), Y + dy) for dx, dy in spots), key=lambda spot: spot[1])
    return [shadow(x + 4, y, 26) for x, y in spots] + [tree(rng, climate, variant, x, y) for x, y in spots]


def boulder(rng, climate, x, y, size):
    colours, line = CLIMATES[climate]
    edge = [(x + size * (dx + rng.uniform(-0.12, 0.12)), y - size * up * rng.uniform(0.85, 1.15))
            for dx, up in ((-1, 0), (-0.85, 0.6), (-0.4, 1.15), (0.25, 1.25), (0.75, 0.7), (1, 0), (0.1, -0.15))]
    facets = "".join(f"M{px:.0f} {py:.0f}l{size * 0.15:.0f} {size * 0.45:.0f}l{-size * 0.12:.0f} {size * 0.3:.0f}" for px, py in edge[2:4])
    return (shadow(x + 4, y + 2, size * 1.3) + linear("rock", mix(colours[1], STONE, 0.35), mix(colours[3], STONE, 0.5), "#B3A27C")
            + path(polygon(edge), "url(#rock)", line, 2) + path(facets, stroke=line, width=1.3, stroke_opacity=0.55))


def rocks(rng, climate):
    return [boulder(rng, climate, X + dx + rng.uniform(-12, 12), Y + dy, size * rng.uniform(0.8, 1.2))
            for dx, dy, size in ((-6, 12, 34), (34, 26, 20), (-38, 32, 14))]


def pond(rng, climate):
    edge = smooth([(X + (px - X) * rng.uniform(0.8, 1.1), Y + (py - Y) * rng.uniform(0.45, 0.65)) for px, py in ring(X, Y, 64, 8)], True)
    parts = [path(edge, stroke="#D6C08A", width=14, stroke_opacity=0.7), radial("pond", "#7DB3B8", "#8FBFBD", "#C3DCCB"),
             path(edge, "url(#pond)", "#55644E", 2)]
    if climate not in COLD:
        for _ in range(5):
            x, y = X + rng.uniform(-34, 34), Y + rng.uniform(-14, 16)
            parts.append(ellipse(x, y, 9, 4.5, GREEN, GREEN_DARK, 1))
        parts.append(path(f"M{x:.0f} {y:.0f}q-9 -4 -7 -12q5 1 7 5q2 -4 7 -5q2 8 -7 12", "#F0B4B0", VERMILION, 0.8))
    reeds = "".join(f"M{X + 46 + 4 * i} {Y + 20}q{i} -16 {3 * i - 4} -{rng.randint(22, 36)}" for i in range(5))
    return parts + [path(reeds, stroke=GREEN_DARK, width=1.6)]


def pictures():
    for climate in CLIMATES:
        for variant in range(VARIANTS):
            rng = random.Random(f"{climate}{variant}")
            kinds = {"Mountain": mountain(rng, climate), "Tree": grove(rng, climate, variant), "Rock": rocks(rng, climate), "Pond": pond(rng, climate)}
            for kind, parts in kinds.items():
                yield f"Tile/Scenery/{kind}_{climate}_{variant}", svg(SIZE, SIZE, *parts, view=(VIEW, VIEW))
