"""The badges of a clan and of its branches: a clan's gatehouse, whose plaque the screen letters with its surname;
the main house's ancestral hall; an outer branch's farmstead under its tree. Each stands on a roundel."""

from ink import *


def roundel(colour, *parts):
    """The scene on a paper disc ringed in the line's colour and gold."""
    return svg(224, 224, circle(112, 118, 104, "#00000030", None), shaded(oval(112, 110, 104, 104), colour, 4),
               circle(112, 110, 90, PAPER_LIGHT, GOLD, 4), circle(112, 110, 82, "none", lighter(colour, 0.5), 2),
               *parts)


def hall():
    """An ancestral hall seen from its steps: stone plinth, vermilion pillars, a gold plaque and a roof whose eaves
    sweep up at the corners."""
    plinth = shaded("M42 156H182L192 172H32Z", STONE) + path("M58 164H166", stroke=INK_SOFT, width=2)
    walls = shaded("M56 106H168V156H56Z", lighter(VERMILION, 0.15))
    pillars = "".join(shaded(f"M{x} 104H{x + 10}V156H{x}Z", darker(VERMILION, 0.25), 2) for x in (60, 92, 122, 154))
    door = shaded("M100 124H124V156H100Z", WOOD_DARK, 2) + path("M112 124V156", stroke=GOLD, width=2)
    plaque = shaded("M92 92H132V108H92Z", GOLD, 2) + path("M100 100H124", stroke=WOOD_DARK, width=2)
    roof = (shaded("M30 92Q44 88 56 74L112 50L168 74Q180 88 194 92Q166 96 112 94Q58 96 30 92Z", "#4B4A48")
            + path("M52 84Q112 72 172 84", stroke="#7C7A74", width=2)
            + shaded("M96 50Q112 40 128 50L124 56H100Z", "#4B4A48", 2)
            + circle(112, 42, 5, GOLD_LIGHT, INK, 2))
    return plinth + walls + pillars + door + plaque + roof


def farmstead():
    """A farmstead of an outer branch: a tiled cottage with a fenced yard, an old tree leaning over it."""
    ground = shaded(oval(112, 162, 72, 14), GREEN_LIGHT, 2)
    trunk = shaded("M148 160Q142 120 158 88L166 90Q154 122 160 160Z", WOOD)
    crown = (shaded(oval(150, 74, 34, 24), GREEN, 3) + shaded(oval(172, 92, 22, 16), GREEN_DARK, 2)
             + shaded(oval(128, 90, 22, 16), lighter(GREEN, 0.2), 2))
    cottage = (shaded("M62 120H128V158H62Z", PAPER)
               + shaded("M52 122L95 92L138 122Z", BLUE_DARK)
               + path("M60 116L95 94L130 116", stroke=lighter(BLUE_DARK, 0.4), width=2)
               + shaded("M86 132H104V158H86Z", WOOD_DARK, 2)
               + shaded("M68 130H80V142H68Z", PAPER_DARK, 2) + path("M74 130V142M68 136H80", stroke=INK, width=1.5))
    fence = "".join(path(f"M{x} 150V166", stroke=WOOD_DARK, width=3) for x in (40, 50, 134, 144)) + path(
        "M36 156H56M130 156H150", stroke=WOOD_DARK, width=3)
    return ground + trunk + cottage + crown + fence


def gatehouse():
    """A clan's gatehouse: whitewashed walls under dark tiles, vermilion doors with gold studs, two red lanterns and a
    dark plaque under the eaves, left blank for the surname."""
    walls = (shaded("M30 118H78V170H30Z", PAPER) + shaded("M146 118H194V170H146Z", PAPER)
             + shaded("M24 118L78 110V120L24 126Z", "#4B4A48", 2) + shaded("M200 118L146 110V120L200 126Z", "#4B4A48", 2))
    gate = shaded("M70 96H154V170H70Z", lighter(VERMILION, 0.1))
    doors = (shaded("M82 112H110V170H82Z", VERMILION, 2) + shaded("M114 112H142V170H114Z", VERMILION, 2)
             + "".join(circle(x, y, 2.6, GOLD, None) for x in (90, 102, 122, 134) for y in (124, 138, 152))
             + circle(108, 142, 4, GOLD_LIGHT, INK, 1.5) + circle(116, 142, 4, GOLD_LIGHT, INK, 1.5))
    steps = shaded("M60 170H164L172 182H52Z", STONE)
    roof = (shaded("M40 90Q56 86 70 70L112 52L154 70Q168 86 184 90Q160 96 112 94Q64 96 40 90Z", "#4B4A48")
            + path("M62 82Q112 72 162 82", stroke="#7C7A74", width=2)
            + circle(112, 50, 5, GOLD_LIGHT, INK, 2))
    plaque = shaded("M84 74H140V100H84Z", WOOD_DARK, 2) + rect(88, 78, 48, 18, "none", GOLD, 2)
    lanterns = "".join(path(f"M{x} 100V106", stroke=INK, width=2) + shaded(oval(x, 116, 9, 11), VERMILION, 2)
                       + path(f"M{x - 6} 108H{x + 6}M{x - 6} 124H{x + 6}", stroke=GOLD, width=2) for x in (60, 164))
    return walls + steps + gate + doors + roof + plaque + lanterns


def pictures():
    yield "UI/FamilyFaction/badge_clan_gate", roundel(VERMILION, gatehouse())
    yield "UI/FamilyFaction/badge_main_house", roundel(VERMILION, hall())
    yield "UI/FamilyFaction/badge_outer_house", roundel(BLUE, farmstead())
