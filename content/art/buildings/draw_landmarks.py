"""The mansion, the schools, the market, the famous sites and what nature put there."""

import math
import random

from kit import *
from landscape import AZURITE, peak

MARBLE, SANDSTONE = "#F7F3EA", "#D2A868"


def mansion(level):
    if level == 1:
        return (yard() + fence((-38, -38), (38, -38)) + fence((-38, -38), (-38, 38)) + tree(26, -28) + hut(-10, -16, 21, 13) + heap(-24, 22, THATCH)
                + jar(22, 4) + fence((38, -38), (38, 38)) + fence((-38, 38), (-8, 38)) + fence((10, 38), (38, 38)))
    top = TILE if level < 5 else GLAZE if level < 7 else IMPERIAL
    wings, colour = THATCH if level == 2 else TILE if level < 6 else GLAZE, MUD if level == 2 else PLASTER if level < 7 else "#C8604C"
    return (yard(GRASS) + patch(0, 0, 42, 42, EARTH if level == 2 else PAVING) + back_walls(colour)
            # The back tower stops at three storeys, so that the seat stays within its own cell on the map.
            + (house(-32, -34, 9, 9, top, storeys=min(level - 2, 3)) if level > 4 else tree(-34, -34, scale=1.3))
            + house(2, -22, 17 + level, 12, top, storeys=1 + level // 4 + level // 7)
            + house(-29, 14, 7, 15, wings, MUD if level == 2 else PLASTER, height=14, storeys=1 + (level > 5))
            + (house(31, 12, 6, 13, wings, height=13) if level > 3 else "") + (blossom(4 if level > 3 else 24, 18) if level > 2 else jar(24, 12))
            + front_walls(colour, top if level > 2 else THATCH) + (lantern(-16, 50) + lantern(14, 50) if level > 3 else ""))


def building_site():
    poles = [(-26, -26), (18, -26), (-26, 8), (18, 8)]
    frame = "".join(line((*pole, 0), (*pole, 40), WOOD, 2.6) for pole in poles)
    beams = "".join(line((*poles[a], z), (*poles[b], z), TIMBER, 2.2) for z in (20, 36) for a, b in ((0, 1), (0, 2), (1, 3), (2, 3)))
    return (yard() + block(-4, -9, 24, 19, 4, BRICK) + block(-4, -24, 21, 2, 14, MUD, 4) + frame + beams + line((-26, 8, 0), (18, 8, 36), TIMBER, 1.6)
            + block(34, -6, 5, 8, 8, BRICK) + logs(-14, 34) + person(24, 26))


def market(stage):
    def stall(u, v, colour):
        legs = "".join(line((u + a, v + b, 0), (u + a, v + b, 18), WOOD_DARK, 1.4) for a, b in ((-9, 7), (9, 7), (9, -7)))
        return block(u, v, 8, 6, 6, TIMBER) + legs + face(colour, (u - 11, v - 8, 23), (u + 11, v - 8, 23), (u + 11, v + 9, 17), (u - 11, v + 9, 17))

    shops = shed(-14, -26, 18, 9) if stage == 1 else house(-14, -28, 22, 10, TILE if stage == 2 else GLAZE, storeys=stage)
    return (yard(PAVING) + shops + banner(24, -36, "市") + stall(-28, 10, "#E0B84E") + person(0, 0, VERMILION) + stall(30, -4, "#6FA0C0")
            + person(12, 16) + stall(-10, 36, "#D9705C") + (stall(30, 30, PAPER_LIGHT) if stage > 1 else jar(30, 28) + jar(36, 22)))


def target(u, v):
    return stand(u, v, path("M-6 0L0 -14L6 0", stroke=WOOD_DARK, width=1.8), *(circle(0, -16, r, c, width=0.8) for r, c in ((9, PAPER_LIGHT), (6, VERMILION), (2.5, GOLD))))


def chime(u, v):
    bells = "".join(shaded(f"M{x - 4} -8L{x - 2} -19H{x + 2}L{x + 4} -8Z", GOLD, 0.8) for x in (-9, 0, 9))
    return stand(u, v, path("M-15 0V-21H15V0", stroke=VERMILION, width=2.4), bells)


def sundial(u, v):
    return block(u, v, 5, 5, 10, BRICK) + stand(u, v, ellipse(0, -17, 9, 7, MARBLE, width=1), path("M0 -17L6 -29", width=1.4))


SCHOOLS = [
    ("礼", "#6FA874", lambda u, v: jar(u, v, "#6F8F78", scale=1.6) + smoke(u, v, 20)),
    ("乐", "#556E9E", chime), ("射", "#CC7E5E", target), ("御", "#8C6B42", lambda u, v: beast(u, v, "#A8603C", scale=1.5)),
    ("书", "#406162", lambda u, v: rack(u, v, [PAPER_LIGHT] * 2, 9, 16)), ("数", "#A06420", sundial),
]


def school(art, stage):
    word, colour, exhibit = SCHOOLS[art]
    main = hut(-10, -20, 21, 12) if stage == 1 else house(-10, -22, 22, 12, mix(TILE, colour, 0.55), storeys=stage - 1, posts=VERMILION)
    return (yard(EARTH if stage == 1 else PAVING) + (back_walls() if stage > 1 else "") + main + banner(28, -32, word, colour) + bamboo(-36, 18)
            + exhibit(26, 8) + person(0, 14, colour) + (exhibit(-8, 36) + person(22, 34, PAPER_LIGHT) if stage > 1 else "") + (blossom(42, 30, 0.8) if stage > 2 else ""))


def famen(stage):
    """A temple's slender brick pagoda over the relic crypt, its eaves stepping in towards the spire."""
    parts, z, size = [block(0, -4, 16, 16, 5, "#C8B48C")], 5, 10.5
    for storey in range(3 + 2 * stage):
        height = 14 if storey == 0 else 8
        parts.append(block(0, -4, size, size, height, "#E8DCC0", z))
        parts.append(face(WOOD_DARK, (-2, size - 4, z + 1.5), (2, size - 4, z + 1.5), (2, size - 4, z + height - 1.5), (-2, size - 4, z + height - 1.5), width=0.8))
        z += height
        parts.append(block(0, -4, size + 2.6, size + 2.6, 1.5, "#7D8A90", z))
        z, size = z + 1.5, size * 0.94
    spire = stand(0, -4, path("M0 0V-16", stroke=GOLD, width=2), circle(0, -7, 2.6, GOLD, width=0.8), circle(0, -12, 2, GOLD, width=0.8), z=z)
    hall = house(28, 24, 12, 8, TILE if stage < 3 else GLAZE, "#E4C77A", posts=VERMILION) if stage > 1 else ""
    return (yard(GRASS) + patch(4, 26, 6, 18, PAVING) + pine(-36, 4, 1.1) + "".join(parts) + spire + hall
            + (jar(-22, 30, "#6F8F78", scale=1.3) + smoke(-22, 30, 14) if stage > 1 else rock(-20, 30, 0.6)) + (pine(34, -22, 0.9) + person(6, 40, "#B68A4C") if stage > 2 else ""))


def loulan(stage):
    stupa = block(-14, -16, 16, 16, 14, SANDSTONE) + block(-14, -16, 11, 11, 14, SANDSTONE, 14) + stand(-14, -16, shaded("M-12 0Q-13 -26 0 -27Q13 -26 12 0Q0 7 -12 0Z", SANDSTONE, 1.3), z=28)
    ruins = "".join(block(u, v, a, b, h + 3 * stage, SANDSTONE) for u, v, a, b, h in ((22, -34, 12, 3, 16), (-34, 18, 3, 12, 12), (34, -6, 3, 10, 8), (-12, 36, 10, 3, 6)))
    return yard("#E6CC94") + stupa + ruins + (tree(38, 22, "#DDAA3A") if stage > 1 else rock(32, 24, 0.7, SANDSTONE)) + (beast(12, 26, OCHRE, scale=1.3) if stage > 2 else "")


def hanshan(stage):
    """A temple of ochre walls beside a canal, its bell pavilion by the water and a humped stone bridge over it."""
    ochre = "#E2B24E"
    canal = patch(30, 2, 9, 40, WATER, edge=darker(WATER, 0.35))
    hump = lambda v: [(18, v, 1), (25, v, 7), (35, v, 7), (42, v, 1)]
    side = face(BRICK, *hump(18), (42, 18, -1), (35, 18, -1), (34, 18, 3), (30, 18, 5), (26, 18, 3), (25, 18, -1), (18, 18, -1))
    deck = "".join(face(lighter(BRICK, 0.2), (*far[:2], far[2]), (*near[:2], near[2]), (near[0], 10, near[2]), (far[0], 10, far[2])) for far, near in zip(hump(18), hump(18)[1:]))
    bell = house(-2, 26, 6, 6, TILE, ochre, storeys=2, height=12, posts=VERMILION) if stage > 1 else shed(-2, 26, 7, 6, TILE, VERMILION)
    maple = tree(12, -40, "#C8553C", 1.1) + (tree(-40, 20, "#D9703C") if stage > 2 else "")
    return (yard(GRASS) + canal + wall(-12, -38, 28, 1, ochre) + wall(-40, -10, 1, 28, ochre) + maple
            + house(-14, -12, 15, 11, GLAZE if stage > 2 else TILE, ochre, posts=VERMILION) + bell + deck + side
            + (boat(32, 34, 0.8) if stage > 1 else "") + (lantern(-20, 44) + boat(28, -24, 0.7) if stage > 2 else ""))


def mountains(seed, summits, top):
    rng = random.Random(seed)
    return "".join(peak(rng, x, y, width, height, top) for x, y, width, height in summits)


def changbai(stage):
    lake = ellipse(128, 128, 34, 11, "#3F86B8", BLUE_DARK, 1.5)
    return (yard(GRASS) + mountains(3, ((100, 170, 130, 130), (160, 170, 130, 118)), "#FFFFFF") + lake + mountains(4, ((76, 200, 90, 90), (182, 200, 90, 86)), "#FFFFFF")
            + pine(6, 40, 0.8) + pine(44, 10, 0.8) + (shed(28, 28, 7, 7, TILE, VERMILION) if stage > 1 else "") + (lantern(20, 48) + lantern(50, 28) if stage > 2 else ""))


def yueyang(stage):
    return (yard(WATER) + block(-4, -4, 32, 28, 14, BRICK) + house(-4, -4, 22, 17, IMPERIAL if stage > 1 else TILE, "#C8604C", 3, 14, VERMILION, 20)
            + (boat(22, 42) if stage > 1 else "") + (blossom(42, -20) + boat(46, 14, 0.8) if stage > 2 else ""))


def wuyi(stage):
    stream = path("M66 186Q100 168 122 190Q150 208 190 180", stroke=WATER, width=11)
    return (yard(GRASS) + mountains(7, ((132, 170, 90, 150), (88, 178, 80, 112), (174, 180, 76, 100)), AZURITE) + stream + bush(-8, 44) + bush(2, 48)
            + (house(22, -2, 9, 7, TILE, posts=VERMILION) if stage > 1 else "") + (boat(32, 32, 0.8) + blossom(-28, 30) if stage > 2 else ""))


def ginkgo(u, v):
    """An old ginkgo in autumn on a raised stone bed: a flared, twisting trunk, a broad crown of golden clumps and fallen leaves."""
    rng = random.Random(11)
    gold, deep, pale, bark = "#E2B03A", "#C68A2A", "#F2D36C", "#7A5238"
    fan = lambda x, y, size, turn, colour: group(path("M0 0L-4 -6Q0 -8.5 4 -6Z", colour, darker(colour, 0.45), 0.6), x=x, y=y, scale=size, rotate=turn)

    def clump(x, y, rx, ry, colour, seed):
        # Round puffs drawn twice, outlines under fills, so that only the clump's scalloped edge is inked.
        spin = random.Random(seed)
        puffs = [(x, y + ry * 0.1, min(rx, ry) * 0.75)] + [(x + rx * 0.62 * math.cos(a), y + ry * 0.55 * math.sin(a), min(rx, ry) * spin.uniform(0.5, 0.62))
                                                         for a in (math.pi * (i / 3.5 + spin.uniform(-0.08, 0.08)) for i in range(7))]
        name = "crown" + colour[1:]
        edge = "".join(circle(px, py, r, stroke=darker(colour, 0.55), width=2.4) for px, py, r in puffs)
        fill = "".join(circle(px, py, r, f"url(#{name})", None) for px, py, r in puffs)
        marks = "".join(fan(x + spin.uniform(-0.6, 0.6) * rx, y + spin.uniform(-0.4, 0.6) * ry, spin.uniform(0.45, 0.6), spin.uniform(-30, 30), spin.choice((pale, deep)))
                        for _ in range(int(rx * ry / 70)))
        return linear(name, lighter(colour), colour, darker(colour, 0.2), x=0.5) + edge + fill + marks

    litter = "".join(fan(rng.gauss(0, 26), rng.gauss(0, 7), rng.uniform(0.5, 0.8), rng.uniform(0, 360), rng.choice((gold, pale, deep))) for _ in range(34))
    ground = group(blob(u, v, 40, 40, "#E8C866", 9, "#E8C866"), opacity=0.55) + stand(u, v, ellipse(4, -1, 36, 11, "#00000022", None), litter)
    bed = block(u, v, 13, 13, 5, STONE) + patch(u, v, 11, 11, "#B89A6A", 5, INK)
    trunk = path("M-15 0Q-8 -5 -8 -16Q-9 -28 -3 -38Q-3 -46 -2 -54L2 -54Q3 -46 5 -38Q11 -28 9 -16Q9 -5 16 0Q8 2 0 1Q-8 2 -15 0Z", bark, INK, 1.5)
    boughs = "M-3 -38Q-18 -44 -28 -62M5 -38Q20 -44 30 -64M0 -52Q-6 -66 -10 -80M1 -52Q8 -68 14 -84"
    limbs = path(boughs, stroke=INK, width=5.2) + path(boughs, stroke=bark, width=3)
    grain = path("M-3 -4Q-5 -18 -1 -32M4 -6Q3 -18 6 -28M-6 -22Q-4 -28 -5 -32", stroke=darker(bark, 0.4), width=1)
    ribbon = path("M-8 -24Q0 -21 9 -24L9 -20Q0 -17 -8 -20Z", VERMILION, INK, 0.8) + path("M7 -22Q12 -14 10 -8M8 -22Q15 -16 16 -11", stroke=VERMILION, width=1.6)
    back = clump(-30, -80, 28, 20, deep, 1) + clump(30, -84, 28, 20, deep, 2) + clump(0, -104, 30, 19, deep, 3)
    front = (clump(-42, -64, 20, 14, gold, 4) + clump(42, -66, 20, 14, gold, 5) + clump(-14, -94, 26, 17, gold, 6) + clump(18, -98, 24, 16, gold, 7)
             + clump(-18, -70, 20, 13, pale, 8) + clump(20, -72, 20, 13, gold, 9))
    falling = "".join(fan(x, y, 0.8, turn, pale) for x, y, turn in ((-56, -40, 30), (52, -34, -50), (-44, -18, 80), (60, -52, 10)))
    # Its crown stays clear of the palette card's frame, which crops the picture's margins.
    return ground + bed + stand(u, v, trunk, grain, ribbon, limbs, back, front, falling, z=5, scale=0.9)


def scholar_rock(u, v):
    """A tall garden stone, thin at the waist, wrinkled and pierced with holes, on a low stone base, with bamboo and two small stones."""
    grey = "#AEB0A6"
    body = ("M-16 0L-12 -12Q-4 -18 -14 -28L-20 -42Q-22 -52 -12 -56L-16 -70Q-14 -84 -2 -88L10 -92Q22 -88 20 -76L14 -66"
            "Q24 -60 22 -48L14 -40Q10 -32 18 -24L16 -10Q20 -4 14 0Q0 3 -16 0Z")
    # A hole's far wall shows lit below and dark under its upper lip.
    hole = lambda x, y, a, b: ellipse(x, y, a, b, darker(grey, 0.3), INK, 1) + ellipse(x - a * 0.15, y - b * 0.25, a * 0.75, b * 0.65, darker(grey, 0.6), None)
    holes = hole(-3, -72, 5, 6) + hole(8, -50, 4, 5) + hole(-8, -40, 4.5, 4) + hole(4, -22, 3.5, 4.5) + hole(12, -80, 2.5, 3)
    folds = path("M-12 -60Q-4 -56 2 -62M-14 -30Q-6 -28 0 -34M4 -84Q12 -82 14 -74M-8 -10Q0 -6 10 -12M12 -32Q16 -40 12 -44M-16 -48Q-10 -46 -4 -50",
                 stroke=darker(grey, 0.35), width=1)
    stone = stand(u, v, shaded(body, grey, 1.2), holes, folds, z=6, scale=1.15)
    return (bamboo(u - 42, v - 4, 1.1) + block(u, v, 15, 13, 6, "#8E8A7E") + stone + rock(u + 32, v + 6, 1.1, grey) + rock(u - 6, v + 32, 0.8, grey)
            + tuft(u + 22, v + 28, GREEN_DARK) + tuft(u - 30, v + 10, GREEN_DARK))


def willow(u, v):
    strands = "".join(path(f"M0 -44Q{x} -58 {x * 1.2} {-10 - abs(x) % 7}", stroke=mix(GREEN, GREEN_LIGHT, i % 3 / 2), width=2.4) for i, x in enumerate(range(-20, 21, 4)))
    return stand(u, v, path("M0 0Q-5 -24 0 -44", stroke=WOOD_DARK, width=4), strands, scale=1.25)


def bridge():
    piers = "".join(line((u, 14, 8), (u, 14, -6), WOOD_DARK, 3) for u in (-40, -14, 14, 40))
    planks = "".join(line((u, -15, 8), (u, 15, 8), WOOD, 0.8) for u in range(-45, 50, 6))
    rail = lambda v: group(fence((-50, v), (50, v)), y=-8)
    return piers + block(0, 0, 52, 15, 3, "#C89C64", 5) + planks + rail(-14) + rail(14)


def pictures():
    for level in range(1, 8):
        yield tile(1001000, level, mansion(level))
    for stage in (1, 2, 3):
        yield tile(4003000, stage, market(stage))
        for i, site in enumerate((famen, loulan, hanshan, changbai, yueyang, wuyi)):
            yield tile(5001000 + 1000 * i, stage, site(stage))
        for art in range(len(SCHOOLS)):
            yield tile(9001000 + 1000 * art, stage, school(art, stage))
    single = {
        4001000: building_site(), 7001000: bridge(),
        6001000: pine(-20, -20, 1.6) + pine(20, -14, 1.3) + pine(-14, 22, 1.3) + rock(24, 22, 0.6),
        6002000: scholar_rock(-4, -4),
        6003000: "".join(blossom(u, v, 1.5) for u, v in ((-20, -20), (22, -16), (-18, 22), (20, 22))),
        6004000: willow(-4, -20) + willow(-10, 22) + rock(26, 12, 0.6),
        6005000: pond(0, 0, 38, 38) + "".join(lotus(u, v) for u, v in ((-18, -14), (8, -22), (-22, 12), (0, 0), (24, -4), (6, 24), (22, 18))),
        6006000: ginkgo(4, 4),
    }
    for template, drawing in single.items():
        yield tile(template, 1, drawing)
