"""The steward's office: the steward himself, his duty roster, the refugees at the gate, the caravan on the road, the
mark of goods at risk, and the six arts on the roundels of the focus-training seats."""

import pathlib
import sys

from ink import *

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "items"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import draw_items  # noqa: E402
import draw_people  # noqa: E402

SKIN = "#EBC9A0"
ROBE = "#3F6E8C"
STRAW = "#D8B56A"


def fine(d, colour=INK, width=3):
    return path(d, stroke=colour, width=width, stroke_linecap="round", stroke_linejoin="round")


def shine(d, width=4):
    return path(d, stroke="#FFFFFF", width=width, opacity=0.55)


def steward():
    """A steward in a blue robe and black cap, an account book held to his chest."""
    return (shaded("M28 122Q30 78 64 72Q98 78 100 122Z", ROBE) + fine("M64 74V122", darker(ROBE), 2.5)
            + shaded("M52 70H76V80Q64 86 52 80Z", SKIN, 2.5)
            + shaded(oval(64, 50, 22, 24), SKIN) + shaded("M40 40Q42 18 64 18Q86 18 88 40Q64 30 40 40Z", INK, 2.5)
            + shaded("M84 34L106 28L104 38L86 42Z", INK, 2) + shaded("M44 34L22 28L24 38L42 42Z", INK, 2)
            + fine("M54 50Q57 48 60 50M68 50Q71 48 74 50", INK, 2.5) + fine("M58 62Q64 66 70 62", "#9C5A44", 2)
            + shaded("M40 90L72 84L78 112L46 118Z", PAPER_LIGHT, 2.5) + fine("M48 98L70 94M50 106L72 102", INK_SOFT, 2)
            + shaded("M36 94Q44 88 50 96L46 110Q38 108 36 94Z", SKIN, 2) + shine("M50 40Q56 30 68 28", 3))


def duties():
    """The household roster: three name tablets hung on a rack, each with its red cord."""
    tablets = "".join(
        shaded(f"M{x} 40H{x + 22}V104Q{x + 11} 112 {x} 104Z", lighter(WOOD, 0.35), 2.5)
        + fine(f"M{x + 6} 56H{x + 16}M{x + 6} 68H{x + 16}M{x + 6} 80H{x + 16}", INK, 2.5)
        + fine(f"M{x + 11} 26V40", VERMILION, 2.5) + circle(x + 11, 112, 4, VERMILION, width=1.5)
        for x in (24, 53, 82))
    return shaded("M12 18H116V30H12Z", WOOD_DARK) + shaded("M18 30H24V120H18ZM104 30H110V120H104Z", WOOD) + tablets


def refugees():
    """A refugee father in a straw hat with his bundle on a pole, and his child at his side."""
    return (fine("M30 40L102 22", WOOD_DARK, 4) + shaded("M90 10Q112 12 110 32Q98 42 86 30Z", "#A98C6A", 2.5)
            + fine("M92 18L106 30", INK_SOFT, 2)
            + shaded("M36 120L42 74Q52 66 62 74L66 120Z", "#8C7A60") + fine("M50 78L44 92M58 78L64 92", INK_SOFT, 2)
            + shaded(oval(52, 58, 12, 13), SKIN, 2.5) + shaded("M28 52Q52 30 76 52Z", STRAW, 2.5) + fine("M36 48L68 48", darker(STRAW), 2)
            + shaded("M80 120L84 92Q90 86 96 92L100 120Z", "#9C6B4E", 2.5) + shaded(oval(90, 80, 9, 9), SKIN, 2)
            + fine("M80 70Q90 64 100 70", INK, 3) + fine("M66 96L82 98", SKIN, 4))


def caravan():
    """A laden cart drawn by a horse along a road between green hills."""
    hills = (shaded("M0 196Q60 120 130 170Q200 110 290 160Q350 120 420 170V230H0Z", GREEN_LIGHT, 3)
             + shaded("M0 220Q90 180 180 214Q300 170 420 210V300H0Z", lighter(GREEN, 0.3), 3))
    road = shaded("M0 300Q160 230 420 250V300Z", PAPER_DARK, 2.5) + fine("M30 292Q170 246 400 262", INK_SOFT, 2)
    cargo = (shaded("M190 118H330V196H190Z", WOOD, 3) + shaded("M182 110Q260 52 338 110Z", "#B5573A", 3)
             + fine("M206 104Q260 70 314 104", GOLD_LIGHT, 3)
             + shaded("M200 126H244V160H200Z", GOLD, 2.5) + shaded("M252 128H318V158H252Z", PAPER_LIGHT, 2.5)
             + fine("M268 128V158M286 128V158M302 128V158", VERMILION, 2) + fine("M190 196H340", WOOD_DARK, 5))
    wheels = group(draw_items.wheel(), x=196, y=168, scale=0.75) + group(draw_items.wheel(), x=276, y=168, scale=0.75)
    horse = group(draw_items.horse("#8C5A3A", INK), x=40, y=96, scale=1.05)
    shafts = fine("M190 170L128 160", WOOD_DARK, 5)
    return svg(420, 300, hills, road, shafts, cargo, wheels, horse, circle(360, 50, 22, "#F2B65E", None))


def danger():
    """Goods at risk: a crate split down its side, goods spilling out."""
    return (shaded("M20 44H96V112H20Z", WOOD, 3) + fine("M20 64H96M20 88H96", WOOD_DARK, 2.5)
            + path("M64 44L54 66L70 80L58 112", stroke=VERMILION, width=5) + shaded("M96 88L118 102L104 118L88 110Z", GOLD, 2.5)
            + shaded(oval(108, 72, 10, 10), PAPER_LIGHT, 2) + shaded("M28 20L40 36L24 40Z", VERMILION, 2)
            + shaded("M86 14L96 32L80 34Z", VERMILION, 2))


ARTS = {"礼": "礼伯", "乐": "乐正", "射": "射尉", "御": "舆御", "书": "书史", "数": "数吏"}


def pictures():
    yield "UI/Butler/butler_steward", svg(128, 128, steward())
    yield "UI/Butler/butler_duties", svg(128, 128, duties())
    yield "UI/Butler/butler_refugees", svg(128, 128, refugees())
    yield "UI/Butler/butler_caravan", caravan()
    yield "UI/Butler/butler_danger", svg(128, 128, danger())
    for art, office in ARTS.items():
        colour, motif = draw_people.OFFICES[office]
        yield f"UI/Butler/{art}", draw_people.office(colour, motif)
