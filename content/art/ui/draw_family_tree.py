"""The rings around each person of the family tree: plain wood, and gold with vermilion seals for the one picked."""

from ink import *


def ring_frame(outer, inner, fillet, knot):
    """A turned wooden ring with a fillet inside and four small knots at the quarters."""
    knots = "".join(circle(x, y, 7, knot, INK, 2) for x, y in ring(80, 80, 72, 4))
    return svg(160, 160, circle(80, 80, 72, stroke=outer, width=12), circle(80, 80, 72, stroke=INK, width=2),
               circle(80, 80, 64, stroke=fillet, width=3), circle(80, 80, 78, stroke=inner, width=2), knots)


def pictures():
    yield "UI/FamilyTree/头像框", ring_frame(WOOD, WOOD_DARK, GOLD, GOLD_LIGHT)
    yield "UI/FamilyTree/头像框_选中", ring_frame(GOLD, VERMILION, GOLD_LIGHT, VERMILION)
