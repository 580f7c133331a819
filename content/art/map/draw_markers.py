"""What is laid over the map: clan borders, the grid, the placing markers and the chests.

A cell's marker is one world unit square. Borders are white, and take their clan's colour in the game.
"""

from ink import *

SIZE = 200
MIDDLE = SIZE / 2
CORNERS = ring(MIDDLE, MIDDLE, MIDDLE, 6)  # Clockwise from the top: side n runs from corner n to the next.


def hexagon(share=1.0):
    return polygon(ring(MIDDLE, MIDDLE, MIDDLE * share, 6))


def border(sides):
    """A line inside the sides whose bits are set, and a band that fades from it towards the centre."""
    d = "".join(polygon([CORNERS[n], CORNERS[(n + 1) % 6]])[:-1] for n in range(6) if sides >> n & 1)
    band = "".join(path(d, stroke="#FFF", width=reach * 2, stroke_opacity=0.04) for reach in range(12, 66, 4))
    lines = path(d, stroke="#FFF", width=16, stroke_opacity=0.85) + path(d, stroke="#999", width=4)
    return svg(SIZE, SIZE, tag("clipPath", path(hexagon()), id="cell"), tag("g", band + lines, clip_path="url(#cell)"))


def footprint(colour):
    return svg(SIZE, SIZE, radial("glow", (colour, 0.25), (colour, 0.4), (colour, 0.85)),
               path(hexagon(0.95), "url(#glow)", darker(colour), 6), path(hexagon(0.84), stroke=PAPER_LIGHT, width=3))


def chest(metal, wood):
    bands = "".join(shaded(f"M{x} 108V58Q{x} 34 {x + 4} 28h11Q{x + 11} 36 {x + 11} 58V108Z", metal, 2) for x in (25, 90))
    glints = "".join(path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z", PAPER_LIGHT, darker(metal), 1)
                     for x, y, r in ((112, 22, 12), (15, 30, 8)))
    return svg(128, 128, ellipse(64, 110, 56, 9, INK, None, fill_opacity=0.25), shaded("M15 62H113L110 108H18Z", wood),
               shaded("M13 62Q12 30 34 28H94Q116 30 115 62Z", lighter(wood, 0.12)), bands, shaded("M12 58H116V67H12Z", metal, 2),
               shaded("M64 50q9 0 10 7q9 2 6 12q-3 10 -16 16q-13 -6 -16 -16q-3 -10 6 -12q1 -7 10 -7Z", metal, 2),
               circle(64, 65, 3.5, INK, None), path("M64 66v8"), glints)


def mirror_icon():
    """Two halves of a roof, one the other's reflection across a dashed axis."""
    return svg(128, 128, shaded("M58 30L14 96H58Z", BLUE_LIGHT), shaded("M70 30L114 96H70Z", GOLD_LIGHT),
               path("M64 14V114", stroke=INK, width=4, stroke_dasharray="9 7"),
               path("M26 22Q64 2 102 22", width=4), path("M92 12L102 22L90 30", width=4))


def demolish_icon():
    """A mason's hammer over broken bricks."""
    return svg(128, 128, shaded("M16 100H54L50 86H20Z", OCHRE), shaded("M60 104H100L104 90H66Z", OCHRE),
               shaded("M30 84L40 70L52 78L44 88Z", lighter(OCHRE)),
               shaded("M52 62L84 30L94 40L62 72Z", WOOD), shaded("M70 14L110 54L100 64L60 24Z", STONE))


def store_icon():
    """A lidded chest with an arrow going into it."""
    return svg(128, 128, shaded("M18 60H110V108H18Z", WOOD), shaded("M14 48H114V62H14Z", lighter(WOOD, 0.2)),
               shaded("M56 74H72V90H56Z", GOLD), shaded("M52 8H76V28H90L64 50L38 28H52Z", GREEN_LIGHT))


def grid_icon():
    """Three cells of the map."""
    cells = "".join(path(polygon(ring(x, y, 24, 6)), fill, INK, 3)
                    for x, y, fill in ((42, 44, GREEN_LIGHT), (84, 44, BLUE_LIGHT), (63, 80, PAPER_DARK)))
    return svg(128, 128, cells)


def pictures():
    for sides in range(1, 64):
        yield f"Tile/Border/Border_{sides}", border(sides)
    yield "Tile/Marker/grid_cell", svg(SIZE, SIZE, path(hexagon(), stroke=INK, width=2, stroke_opacity=0.3))
    yield "Tile/Marker/candidate_cell", svg(SIZE, SIZE, path(hexagon(0.94), PAPER_LIGHT, PAPER_LIGHT, 5, fill_opacity=0.28),
                                            path(hexagon(0.94), stroke=WOOD, width=2.5, stroke_dasharray="12 9"))
    yield "Tile/Marker/layout_pass", footprint("#3FA572")
    yield "Tile/Marker/layout_fail", footprint(VERMILION)
    yield "Map/银色宝箱", chest("#D5DBDF", BLUE)
    yield "Map/金色宝箱", chest("#EDC95E", VERMILION)
    yield "Map/icon_mirror", mirror_icon()
    yield "Map/icon_demolish", demolish_icon()
    yield "Map/icon_store", store_icon()
    yield "Map/icon_grid", grid_icon()
