"""The emblems of the six family offices, the icons of the life chronicle and the frame of a person's portrait."""

import pathlib
import sys

from ink import *

# The offices show the very objects that stand for their arts among the items.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "items"))
import draw_items  # noqa: E402

OFFICES = {
    "礼伯": ("#6FA874", draw_items.ding),
    "乐正": ("#556E9E", lambda: draw_items.qin(WOOD)),
    "射尉": ("#CC7E5E", draw_items.bow),
    "舆御": ("#8C6B42", draw_items.wheel),
    "书史": ("#406162", draw_items.brush),
    "数吏": ("#7A5C9E", draw_items.abacus),
}


def office(colour, motif):
    """The object on a lacquered roundel, ringed in gold, with the seal's red tassel below."""
    roundel = (circle(80, 84, 72, "#00000030", None) + shaded(oval(80, 78, 72, 72), darker(colour, 0.15), 4)
               + circle(80, 78, 62, lighter(colour, 0.82), GOLD, 3) + circle(80, 78, 56, stroke=lighter(colour, 0.4), width=1.5))
    return svg(160, 160, roundel, group(motif(), x=34, y=32, scale=0.72))


def book():
    """Study: a thread-bound book and a brush laid across it."""
    return (shaded("M12 16H52V56H12Z", PAPER_LIGHT, 2.5) + shaded("M8 10H46V50H8Z", "#3F7396", 2.5)
            + path("M40 10V50M40 18H46M40 30H46M40 42H46", stroke=GOLD_LIGHT, width=1.5)
            + rect(12, 15, 14, 26, PAPER_LIGHT, width=1.5)
            + group(shaded("M-3 0H3V36H-3Z", "#8FA06A", 2), shaded("M-4 36H4Q10 46 0 58Q-10 46 -4 36Z", INK, 2), x=50, y=8, rotate=34))


def journey():
    """Travel: a path winding between green hills under the sun, and a pilgrim's staff."""
    return (circle(46, 16, 8, VERMILION, None) + shaded("M2 50Q14 22 28 34Q38 18 62 50Z", GREEN, 2.5)
            + shaded("M16 52Q30 36 44 52Z", GREEN_LIGHT, 2) + path("M30 60Q20 50 32 44Q42 38 34 30", stroke=PAPER_LIGHT, width=3)
            + path("M10 60L20 24", stroke=WOOD_DARK, width=3) + circle(20, 23, 3, GOLD, width=1.5))


def daily():
    """Daily life: a teapot and a cup, still steaming."""
    return (shaded("M8 30Q8 54 28 54Q46 54 46 30Z", "#5E8C7A", 2.5) + shaded("M14 30H40Q34 22 27 22Q20 22 14 30Z", lighter("#5E8C7A", 0.2), 2)
            + path("M46 34Q58 32 54 44Q52 50 44 48", stroke=INK, width=2.5) + path("M8 36Q0 32 2 26", stroke=INK, width=2.5)
            + shaded("M44 50H62Q60 62 53 62Q46 62 44 50Z", PAPER_LIGHT, 2)
            + path("M50 44Q47 38 51 34M56 44Q53 38 57 34", stroke=INK_SOFT, width=1.5))


def portrait_frame():
    """A carved frame for a person's likeness: dark wood, a gold fillet and cloud scrolls in the corners."""
    cloud = path("M14 40Q14 14 40 14M22 40Q22 22 40 22Q32 30 40 36", stroke=GOLD, width=3)
    corners = "".join(tag("g", cloud, transform=f"rotate({turn} 96 96)") for turn in range(0, 360, 90))
    return svg(192, 192, rect(3, 3, 186, 186, PAPER_LIGHT, WOOD_DARK, 6, 14), rect(10, 10, 172, 172, stroke=WOOD, width=4, radius=10),
               rect(18, 18, 156, 156, stroke=GOLD, width=2, radius=6), corners)


def pictures():
    for name, (colour, motif) in OFFICES.items():
        yield f"UI/Office/{name}", office(colour, motif)
    for name, drawing in {"求学": book(), "游历": journey(), "日常": daily()}.items():
        yield f"UI/Chronicle/{name}", svg(96, 96, drawing, view=(64, 64))
    yield "UI/People/frame_portrait", portrait_frame()
