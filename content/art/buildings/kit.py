"""The pieces that buildings are put together from, seen from above at an angle.

A place is (u, v, z): u runs to the lower right, v to the lower left, z up. (0, 0, 0) is the cell's centre, and a
cell holds about 45 either way. Draw what is far (small u + v) first.
"""

import math
import random

from ink import *
from landscape import blossom as flat_blossom, boat as flat_boat, pine as flat_pine

TILE, THATCH, GLAZE, IMPERIAL = "#5C6B76", "#C9A75E", "#3F8474", "#D5A23A"
PLASTER, MUD, TIMBER, BRICK = "#F6EEDA", "#D8B98A", "#A87848", "#A9A69A"
EARTH, PAVING, GRASS, WATER = "#D2B884", "#D9D2BC", "#9DBE84", "#86BCC4"
SAWN = "#E6C890"
LINE = 1.3


def at(u, v, z=0):
    return 128 + u - v, 156 + (u + v) * 0.6 - z


def xy(u, v, z=0):
    return "%.1f %.1f" % at(u, v, z)


def face(colour, *corners, width=LINE):
    return path(polygon([at(*corner) for corner in corners]), colour, INK, width)


def line(start, end, colour=INK, width=LINE):
    return path(f"M{xy(*start)}L{xy(*end)}", stroke=colour, width=width)


def stand(u, v, *parts, z=0, scale=1.0, flip=False):
    """Places a flat drawing whose foot is its origin."""
    x, y = at(u, v, z)
    return group(*parts, x=x, y=y, scale=scale, flip=flip)


def patch(u, v, a, b, colour, z=0, edge=None):
    """A flat rectangle reaching a and b from its centre."""
    corners = [at(u - a, v - b, z), at(u + a, v - b, z), at(u + a, v + b, z), at(u - a, v + b, z)]
    return path(polygon(corners), colour, edge or darker(colour, 0.35), LINE)


def blob(u, v, a, b, colour, seed=0, edge=None):
    rng = random.Random(seed)
    points = [at(u + a * x * rng.uniform(0.92, 1.1), v + b * y * rng.uniform(0.92, 1.1)) for x, y in ring(0, 0, 1, 9)]
    return path(smooth(points, closed=True), colour, edge or darker(colour, 0.25), LINE)


def yard(colour=EARTH):
    return blob(0, 0, 54, 54, colour, 3)


def block(u, v, a, b, height, colour, z=0):
    top = z + height
    return (face(colour, (u - a, v + b, z), (u + a, v + b, z), (u + a, v + b, top), (u - a, v + b, top))
            + face(darker(colour, 0.2), (u + a, v + b, z), (u + a, v - b, z), (u + a, v - b, top), (u + a, v + b, top))
            + patch(u, v, a, b, lighter(colour, 0.2), top, INK))


def roof(u, v, a, b, z, colour):
    """Hipped, with its ridge along the longer side and its corners turned up unless it is thatch."""
    rise, lift = min(a, b) * 0.85 + 3, 0 if colour == THATCH else 4
    du, dv = max(a - b * 0.7, 0) if a > b else 0, max(b - a * 0.7, 0) if b > a else 0
    eaves = [(u - a, v - b), (u + a, v - b), (u + a, v + b), (u - a, v + b)]
    ridge = [(u - du, v - dv), (u + du, v - dv), (u + du, v + dv), (u - du, v + dv)]
    between = lambda p, q, share: (p[0] + (q[0] - p[0]) * share, p[1] + (q[1] - p[1]) * share)
    parts = []
    for side, shade in ((0, darker(colour, 0.15)), (3, colour), (1, darker(colour, 0.22)), (2, lighter(colour, 0.12))):
        e0, e1, r0, r1 = eaves[side], eaves[(side + 1) % 4], ridge[side], ridge[(side + 1) % 4]
        sag = lambda e, r: xy(*between(e, r, 0.45), z + rise * 0.3)
        parts.append(path(f"M{xy(*e0, z + lift)}Q{xy(*between(e0, e1, 0.5), z - lift)} {xy(*e1, z + lift)}Q{sag(e1, r1)} {xy(*r1, z + rise)}"
                          f"L{xy(*r0, z + rise)}Q{sag(e0, r0)} {xy(*e0, z + lift)}Z", shade, INK, LINE))
        count = int(math.dist(e0, e1) / 5)
        parts += [line((*between(e0, e1, i / count), z + 1), (*between(r0, r1, i / count), z + rise), darker(shade, 0.25), 0.6)
                  for i in range(1, count) if side in (1, 2)]
    parts.append(line((*ridge[0], z + rise), (*ridge[2], z + rise), darker(colour, 0.5), 3))
    return "".join(parts)


def house(u, v, a, b, top=TILE, wall=PLASTER, storeys=1, z=0, posts=None, height=17, open_sided=False):
    posts = posts or (VERMILION if top in (GLAZE, IMPERIAL) else WOOD_DARK)
    parts = [] if top == THATCH else [block(u, v, a + 2, b + 2, 2.5, BRICK, z)]
    for storey in range(storeys):
        z += 2
        if not open_sided:
            parts.append(block(u, v, a, b, height, wall, z))
            door = min(4, a / 3)
            parts.append(face(WOOD_DARK, (u - door, v + b, z), (u + door, v + b, z), (u + door, v + b, z + 10), (u - door, v + b, z + 10), width=0.8))
            parts.append(face(GOLD_LIGHT, (u + a, v - door, z + 5), (u + a, v + door, z + 5), (u + a, v + door, z + 10), (u + a, v - door, z + 10), width=0.8))
        columns = [(u - a, v + b), (u + a, v + b), (u + a, v - b)] + [(u + a * share, v + b) for share in (-0.45, 0.45) if a > 12]
        parts += [line((*column, z), (*column, z + height), posts, 2.2) for column in columns]
        parts.append(roof(u, v, a + 4, b + 4, z + height, top))
        z, a, b = z + height + 4, a * 0.8, b * 0.8
    return "".join(parts)


def hut(u, v, a=11, b=9):
    return house(u, v, a, b, THATCH, MUD, height=13)


def shed(u, v, a=12, b=9, top=THATCH, posts=None):
    return house(u, v, a, b, top, open_sided=True, posts=posts, height=19)


def fence(start, end):
    count = max(2, int(math.dist(start, end) / 7))
    feet = [(start[0] + (end[0] - start[0]) * i / count, start[1] + (end[1] - start[1]) * i / count) for i in range(count + 1)]
    return "".join(line((*start, z), (*end, z), WOOD, 1.5) for z in (3, 7)) + "".join(line((*foot, 0), (*foot, 10), WOOD_DARK, 1.7) for foot in feet)


def back_walls(colour=PLASTER, reach=42):
    return wall(0, -reach, reach, 1, colour) + wall(-reach, 0, 1, reach, colour)


def front_walls(colour=PLASTER, gate=TILE, reach=42):
    return (wall(reach, 0, 1, reach, colour) + wall(-reach / 2 - 4, reach, reach / 2 - 4, 1, colour)
            + house(0, reach, 8, 3, gate, VERMILION if gate != THATCH else MUD, height=13) + wall(reach / 2 + 5, reach, reach / 2 - 5, 1, colour))


def wall(u, v, a, b, colour=PLASTER):
    return block(u, v, a, b, 9, colour) + block(u, v, a + 1, b + 1, 1.5, TILE, 9)


def tree(u, v, colour=GREEN, scale=1.0, fruit=None):
    crown = "".join(shaded(oval(x, y, r, r * 0.85), colour, 1.1, darker(colour, 0.55)) for x, y, r in ((0, -29, 10), (-8, -20, 9), (8, -20, 9), (0, -18, 8)))
    fruits = "".join(circle(x, y, 2.2, fruit, width=0.6) for x, y in ((-9, -21), (1, -30), (8, -22), (-1, -17))) if fruit else ""
    return stand(u, v, ellipse(0, 0, 10, 4, "#00000022", None), path("M0 0V-14", stroke=WOOD_DARK, width=3), crown, fruits, scale=scale)


def pine(u, v, scale=1.0, z=0):
    return stand(u, v, flat_pine(0, 0, 0.45), scale=scale, z=z)


def blossom(u, v, scale=1.0):
    return stand(u, v, flat_blossom(0, 0, 0.5), scale=scale)


def bamboo(u, v, scale=1.0):
    stems = "".join(path(f"M{x} 0Q{x} -22 {x * 1.8} -{h}", stroke=GREEN_DARK, width=1.6) for x, h in ((-4, 34), (0, 44), (4, 38)))
    leaves = "".join(group(path("M0 0Q6 -3 13 0Q6 2.5 0 0Z", GREEN, GREEN_DARK, 0.5), x=x, y=y, rotate=turn)
                     for x, y in ((-7, -33), (0, -43), (7, -37), (-2, -26), (4, -22)) for turn in (-15, 40, 150, 200))
    return stand(u, v, stems, leaves, scale=scale)


def bush(u, v, colour=GREEN, dots=None):
    spots = "".join(circle(x, y, 1.3, dots, None) for x, y in ((-3, -6), (1, -8), (3, -4))) if dots else ""
    return stand(u, v, shaded("M-7 0Q-9 -10 0 -11Q9 -10 7 0Q0 3 -7 0Z", colour, 1, darker(colour, 0.5)), spots)


def tuft(u, v, colour):
    return stand(u, v, path("M0 0Q-1 -5 -4 -7M0 0V-9M0 0Q1 -5 4 -7", stroke=colour, width=1.5))


def grid(u, v, a, b, step, plant):
    """Calls plant(u, v) at even steps over a rectangle, from far to near."""
    spread = lambda centre, reach: [centre + (i - (n - 1) / 2) * step for n in [max(1, int(2 * reach / step))] for i in range(n)]
    return "".join(plant(*spot) for spot in sorted(((x, y) for x in spread(u, a) for y in spread(v, b)), key=sum))


def pond(u, v, a, b, colour=WATER):
    return blob(u, v, a + 3, b + 3, EARTH, 5) + blob(u, v, a, b, colour, 5, BLUE) + stand(u, v, path("M-16 -5q4 -2 8 0t8 0M2 6q4 -2 8 0t8 0", stroke="#FFFFFF", width=1, opacity=0.7))


def fish(u, v, colour="#D9683C"):
    return stand(u, v, path("M-7 0Q0 -5 5 0L9 -3V3L5 0Q0 5 -7 0Z", colour, INK, 0.7))


def lotus(u, v):
    return stand(u, v, ellipse(0, 0, 6, 3, GREEN, GREEN_DARK, 0.8), path("M4 -2Q-1 -7 4 -11Q9 -7 4 -2Z", "#EBA0A8", INK, 0.6))


def boat(u, v, scale=1.0):
    return stand(u, v, flat_boat(0, 0, 0.5), scale=scale)


def beast(u, v, colour, flip=False, horns=False, scale=1.0):
    legs = path("M-5 -4V0M5 -4V0M-2 -4V1M7 -5V-1", width=1.6)
    head = shaded(oval(-9, -9, 4, 3.6), colour, 1) + circle(-10, -10, 0.7, INK, None) + (path("M-11 -12Q-14 -16 -9 -17M-7 -12Q-3 -15 -6 -17", width=1.2) if horns else path("M-8 -12L-6 -15L-5 -11", colour, INK, 0.8))
    return stand(u, v, legs, shaded(oval(0, -7, 9, 5.5), colour, 1), head, flip=flip, scale=scale)


def person(u, v, robe=BLUE):
    return stand(u, v, path("M-3.5 0L-2 -10H2L3.5 0Z", robe, INK, 0.9), circle(0, -12, 2.5, "#F0CFA8", width=0.8), path("M-5 -13L0 -17L5 -13Z", THATCH, INK, 0.8))


def jar(u, v, colour="#8A5A3C", lid=None, scale=1.0):
    return stand(u, v, shaded("M-3 0Q-9 -8 -4 -12H4Q9 -8 3 0Z", colour, 1), ellipse(0, -12, 4, 1.8, lid or darker(colour, 0.5), width=0.9), scale=scale)


def heap(u, v, colour, scale=1.0):
    return stand(u, v, shaded("M-10 0Q-7 -12 0 -15Q7 -12 10 0Q0 5 -10 0Z", colour, 1), path("M-4 -1L-2 -9M4 -1L2 -9", stroke=darker(colour), width=0.7), scale=scale)


def rock(u, v, scale=1.0, colour=STONE):
    return stand(u, v, shaded("M-12 0L-10 -11L-2 -19L7 -15L13 -2L4 4Z", colour, 1.2 / scale), path("M-2 -19L0 -6L4 4M0 -6L-10 -4", stroke=darker(colour), width=0.8 / scale), scale=scale)


def logs(u, v):
    ends = ((-6, -3), (0, -3), (6, -3), (-3, -8), (3, -8))
    return stand(u, v, *(path(f"M{x} {y}l14 -8", width=7.5) + path(f"M{x} {y}l14 -8", stroke=WOOD, width=5.5) + circle(x, y, 3.2, SAWN, width=0.9) for x, y in ends))


def rack(u, v, colours, length=14, drop=13):
    """A pole with things hung on it to dry."""
    frame = line((u - length, v, 0), (u - length, v, 20), WOOD_DARK, 1.8) + line((u + length, v, 0), (u + length, v, 20), WOOD_DARK, 1.8)
    step = 2 * length / len(colours)
    hung = "".join(face(colour, (x + 1, v, 19), (x + step - 1, v, 19), (x + step - 1.5, v, 19 - drop), (x + 1.5, v, 19 - drop), width=0.7)
                   for i, colour in enumerate(colours) for x in [u - length + i * step])
    return frame + hung + line((u - length, v, 19), (u + length, v, 19), WOOD_DARK, 1.8)


def tray(u, v, colour):
    return stand(u, v, ellipse(0, -2, 9, 5, THATCH, width=1), ellipse(0, -2.5, 6.5, 3.3, colour, None))


def banner(u, v, word, colour=VERMILION):
    return stand(u, v, path("M0 0V-56M0 -53H20", stroke=WOOD_DARK, width=1.8), path("M3 -53H20V-27L11.5 -31L3 -27Z", colour, INK, 1), text(11.5, -42.5, 14, word, PAPER_LIGHT, font_weight="bold"))


def lantern(u, v):
    return stand(u, v, path("M0 0V-22H5", stroke=WOOD_DARK, width=1.4), ellipse(5, -17, 3.4, 4.2, "#D8402E", width=0.8))


def smoke(u, v, z):
    return stand(u, v, *(circle(x, y, r, "#FFFFFF", STONE, 0.6, opacity=0.8) for x, y, r in ((0, -3, 3), (3, -10, 4.5), (9, -18, 6))), z=z)


def kiln(u, v, scale=1.0, colour="#B98458"):
    return stand(u, v, shaded("M-4 -20V-32H4V-20Z", colour, 1), shaded("M-17 0Q-17 -24 0 -25Q17 -24 17 0Q0 8 -17 0Z", colour, 1.2),
                 path("M-9 3V-5Q-4 -12 1 -5V4Z", "#E8742C", INK, 1), scale=scale) + smoke(u, v, 32 * scale)


def wheel(u, v, radius=15):
    rim = ring(0, -radius, radius, 10)
    spokes = "".join(path(f"M0 {-radius}L{x * 1.15:.1f} {(y + radius) * 1.15 - radius:.1f}", stroke=WOOD_DARK, width=1.6) for x, y in rim)
    return stand(u, v, tag("g", spokes + circle(0, -radius, radius, stroke=WOOD, width=3), transform="matrix(0.8 -0.45 0 1 0 0)"))


def millstone(u, v):
    return stand(u, v, ellipse(0, -1, 13, 7, darker(BRICK), width=1), ellipse(0, -5, 13, 7, BRICK, width=1), path("M0 -8L18 -12", stroke=WOOD_DARK, width=2), shaded(oval(4, -10, 5, 5), STONE, 1))


def tile(template, stage, drawing):
    """A building's picture, under the name that its table rows give it."""
    return f"Tile/Palette/Build/Build_{template}_{stage}", svg(256, 256, group(drawing, x=-10, y=-2, scale=1.08))
