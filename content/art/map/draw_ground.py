"""Paints the ground of the text map as one scroll, cut into square sheets that the game loads as they come into view.

Regions are painted from their smoothed outlines, so no cell shows. The sizes match ui/map/terrain_view.cpp.
"""

import collections
import math
import pathlib
import random
import sys

from ink import *

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "map"))
from world import World, centre, neighbours

UNIT = 128  # Pixels for one world unit.
SHEET = 3 * UNIT
BLEED = 2  # Sheets overlap, so that no seam shows between them.
MARGIN = 3  # The outermost cells are repeated this far, to carry the outlines out of sight.

GRASS, PLAIN, ICE, SNOW, DESERT, RIVER, SEA = ",.=*:w~"
MEADOW = "#A9C08F"
# In the order they are laid on.
WASHES = [(PLAIN + DESERT, "#CFC690"), (DESERT, "#E2C78E"), (SNOW + ICE, "#EAEDE4"), (ICE, "#C8E0E4")]
MOTTLES = {GRASS: ["#7FAE84", "#6FA58A", "#C6CC92"], PLAIN: ["#DCCB92", "#B3BE85", "#C9B277"], DESERT: ["#D0A868", "#F0DDAE"],
           SNOW: ["#FFFFFA", "#C9DADB"], ICE: ["#A9CFDC", "#F2FAFA"], SEA: ["#3F7C9C", "#6AA7B2"]}
FOREST_SHADE = "#4E9478"
SHALLOWS, RIVER_BLUE, SEA_BLUE = "#C3DCCB", "#7DB3B8", "#4F8DA6"
BANK, SHORE_INK = "#D6C08A", "#55644E"


def to_picture(cell):
    x, y = centre(cell)
    return x * UNIT, -y * UNIT


def wander(x, y):
    """Bends straight runs of cells a little, the same way wherever two outlines meet."""
    return (x + 9 * math.sin(y / 83 + 2 * math.sin(x / 190)) + 4 * math.sin(y / 23 + x / 41),
            y + 9 * math.sin(x / 71 + 2 * math.sin(y / 170)) + 4 * math.sin(x / 19 - y / 47))


def round_corners(points):
    pairs = zip(points, points[1:] + points[:1])
    return [(ax + (bx - ax) * share, ay + (by - ay) * share) for (ax, ay), (bx, by) in pairs for share in (0.25, 0.75)]


def outlines(cells):
    """The smoothed rings round a set of cells."""
    traced, rings = set(), []
    for edge in ((cell, side) for cell in sorted(cells) for side in range(6) if neighbours(cell)[side] not in cells):
        points = []
        while edge not in traced:
            traced.add(edge)
            cell, side = edge
            (ax, ay), (bx, by) = to_picture(cell), to_picture(neighbours(cell)[side])
            points.append(((ax + bx) / 2, (ay + by) / 2))
            ahead = neighbours(cell)[(side + 1) % 6]
            edge = (ahead, (side - 1) % 6) if ahead in cells else (cell, (side + 1) % 6)
        if points:
            rings.append([wander(*point) for point in round_corners(round_corners(points))])
    return rings


def near_box(rings, box):
    """Path data of the rings, pressed flat against a box wherever they leave it."""
    left, top, right, bottom = box
    data = ""
    for ring_points in rings:
        kept = []
        for x, y in ring_points:
            x = left if x < left else right if x > right else x
            y = top if y < top else bottom if y > bottom else y
            if len(kept) > 1 and (kept[-2][0] == kept[-1][0] == x or kept[-2][1] == kept[-1][1] == y):
                kept.pop()
            kept.append((x, y))
        if len({x for x, _ in kept}) > 1 and len({y for _, y in kept}) > 1:
            data += polygon(kept)
    return data


def feather(d, colour, reach, opacity, steps=7):
    """A soft band along a path."""
    return "".join(path(d, stroke=colour, width=2 * reach * (step + 1) / steps, stroke_opacity=opacity) for step in range(steps))


def blot(x, y, rx, ry, colour):
    return ellipse(x, y, rx, ry, f"url(#blot{colour[1:]})", None)


def tuft(rng, x, y, colour):
    blades = "".join(f"M{x + 3 * i:.0f} {y:.0f}q{i} -5 {2.5 * i + 1} -{rng.randint(7, 12)}" for i in (-1, 0, 1))
    return path(blades, stroke=colour, width=1.2, stroke_opacity=0.55)


def knoll(rng, x, y, colour, line):
    """A swell of the ground: a brush line with a wash fading away beneath it."""
    w, h = rng.uniform(34, 66), rng.uniform(9, 19)
    crest = f"M{x - w:.0f} {y:.0f}q{w * 0.4:.0f} {-h * 0.2:.0f} {w * 0.65:.0f} {-h * 0.8:.0f}t{w * 0.6:.0f} 0t{w * 0.75:.0f} {h * 0.8:.0f}"
    return path(crest, f"url(#fade{colour[1:]})", line, 1.2, stroke_opacity=0.4)


def moss(rng, x, y, colour):
    return "".join(ellipse(x + rng.gauss(0, 9), y + rng.gauss(0, 3), rng.uniform(1.5, 3.2), 1.4, colour, None, fill_opacity=0.5)
                   for _ in range(5))


def wave(x, y, size, crests, colour):
    return path(f"M{x - size * crests / 2:.0f} {y:.0f}" + f"q{size / 2} {-size * 0.42:.0f} {size} 0" * crests,
                stroke=colour, width=1.3, stroke_opacity=0.5)


def brushwork(rng, sign, x, y):
    """One of the small marks that give a kind of ground its texture."""
    roll = rng.random()
    if sign == GRASS:
        if roll < 0.2:
            return knoll(rng, x, y, FOREST_SHADE, GREEN_DARK)
        return tuft(rng, x, y, GREEN_DARK) if roll < 0.55 else moss(rng, x, y, GREEN_DARK if roll < 0.94 else "#FBEFDC")
    if sign == PLAIN:
        if roll < 0.15:
            return knoll(rng, x, y, "#B3BE85", INK_SOFT)
        return tuft(rng, x, y, "#857A45") if roll < 0.45 else moss(rng, x, y, "#8C8A55") if roll < 0.7 else ""
    if sign == DESERT:
        return knoll(rng, x, y, "#D0A868", "#96683A") if roll < 0.5 else moss(rng, x, y, "#B08A55") if roll < 0.65 else ""
    if sign == SNOW:
        return knoll(rng, x, y, "#C9DADB", "#6F8E9A") if roll < 0.35 else tuft(rng, x, y, STONE) if roll < 0.45 else ""
    if sign == ICE:
        cracks = "".join(f"l{rng.randint(6, 18)} {rng.randint(-8, 8)}" for _ in range(4))
        return path(f"M{x - 24:.0f} {y:.0f}{cracks}m-24 0l9 13", stroke="#7FA9BC", width=1.1, stroke_opacity=0.6) if roll < 0.5 else ""
    if sign == RIVER:
        return wave(x, y, 14, 2, PAPER_LIGHT) + wave(x + 7, y + 7, 14, 2, BLUE) if roll < 0.6 else ""
    return "".join(wave(x, y - 8 * row, 24, 3 - row, BLUE_LIGHT) for row in range(3)) if roll < 0.45 else ""


class Scroll:
    def __init__(self, world):
        clamp = lambda value, size: max(0, min(size - 1, value))
        ground = {(x, y): world.ground[clamp(x, world.width), clamp(y, world.height)]
                  for y in range(-MARGIN, world.height + MARGIN) for x in range(-MARGIN, world.width + MARGIN)}
        regions = [signs for signs, _ in WASHES] + [RIVER + SEA, SEA]
        self.rings = {signs: outlines({cell for cell, sign in ground.items() if sign in signs}) for signs in regions}
        self.marks = collections.defaultdict(list)  # By coat and sheet.
        for cell, sign in ground.items():
            self._mark(cell, sign, world.scenery.get(cell))

    def _mark(self, cell, sign, scenery):
        rng = random.Random(str(cell))
        x, y = to_picture(cell)
        surface = "water" if sign in RIVER + SEA else "land"
        if scenery in ("T", "^") and sign in GRASS + PLAIN:
            self._add("land wash", x, y, blot(x, y, 130, 100, FOREST_SHADE))
        elif sign in MOTTLES and rng.random() < 0.55:
            self._add(f"{surface} wash", x, y, blot(x, y, rng.uniform(90, 180), rng.uniform(45, 90), rng.choice(MOTTLES[sign])))
        for _ in range(2):
            self._add(surface, x, y, brushwork(rng, sign, x + rng.uniform(-48, 48), y + rng.uniform(-42, 42)))

    def _add(self, coat, x, y, mark, reach=180):
        for column in range(int((x - reach) // SHEET), int((x + reach) // SHEET) + 1):
            for row in range(int((-y - reach) // SHEET), int((-y + reach) // SHEET) + 1):
                self.marks[coat, column, row].append(mark)

    def sheet(self, column, row):
        left, top, size = column * SHEET - BLEED, -(row + 1) * SHEET - BLEED, SHEET + 2 * BLEED
        box = (left - UNIT, top - UNIT, left + size + UNIT, top + size + UNIT)
        shapes = {signs: near_box(rings, box) for signs, rings in self.rings.items()}
        coat = lambda name: "".join(self.marks[name, column, row])
        fill = lambda d, colour: path(d, colour, None, fill_rule="evenodd")

        parts = [rect(left, top, size, size, MEADOW, None)]
        parts += [feather(shapes[signs], colour, 62, 0.17, 14) + fill(shapes[signs], colour) for signs, colour in WASHES if shapes[signs]]
        parts += [coat("land wash"), coat("land")]
        if shore := shapes[RIVER + SEA]:
            sea = feather(shapes[SEA], SEA_BLUE, 70, 0.15, 14) + fill(shapes[SEA], SEA_BLUE) if shapes[SEA] else ""
            parts += [feather(shore, BANK, 24, 0.16), path(shore, stroke="#A88F5C", width=7, stroke_opacity=0.6, transform="translate(0 -4)"),
                      fill(shore, RIVER_BLUE), tag("clipPath", path(shore, clip_rule="evenodd"), id="water"),
                      tag("g", sea + coat("water wash") + self._shallows(shore, shapes[SEA]) + coat("water"), clip_path="url(#water)"),
                      path(shore, stroke=SHORE_INK, width=1.8, stroke_opacity=0.85)]
        body = "".join(parts)
        return svg(size, size, gradients(body), group(body, x=-left, y=-top))

    @staticmethod
    def _shallows(shore, coast):
        return (feather(coast, RIVER_BLUE, 110, 0.07, 12) if coast else "") + feather(shore, SHALLOWS, 26, 0.13)


def gradients(body):
    colours = sorted({FOREST_SHADE, *(colour for group_ in MOTTLES.values() for colour in group_)})
    return "".join(radial("blot" + c[1:], (c, 0.42), (c, 0.24), (c, 0)) + linear("fade" + c[1:], (c, 0.8), (c, 0))
                   for c in colours if c[1:] in body)


def pictures():
    world = World.load()
    scroll = Scroll(world)
    right, top = centre((world.width - 0.5, world.height - 1))
    for column in range(math.ceil(right * UNIT / SHEET)):
        for row in range(math.ceil(top * UNIT / SHEET)):
            yield f"Tile/Ground/Ground_{column}_{row}", scroll.sheet(column, row)
