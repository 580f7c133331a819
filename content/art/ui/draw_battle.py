"""The battle screen: each side's troop under its banner, the arrow-fire that flies between them, and the burst where
it lands."""

import math

from ink import *


def soldier(x, y, colour, facing):
    """A spearman in a lacquered cuirass, spear raised towards the foe."""
    tip = 34 * facing
    return group(path(f"M{-6 * facing} 26L{tip} -52", stroke=WOOD_DARK, width=4)
                 + shaded(f"M{tip - 5} -52L{tip + 6 * facing} -66L{tip + 5} -48Z", STONE, 2)
                 + shaded("M-12 8Q0 0 12 8L14 40H-14Z", colour, 2.5)
                 + path("M-12 20H12M-13 30H13", stroke=darker(colour, 0.4), width=2)
                 + shaded(oval(0, -6, 10, 11), "#E8C9A0", 2.5)
                 + shaded("M-12 -8Q0 -30 12 -8Q0 -14 -12 -8Z", darker(colour, 0.2), 2.5)
                 + path("M0 -24V-32", stroke=VERMILION, width=4), x=x, y=y)


def banner(x, y, colour, facing):
    """A tall standard with a swallow-tailed flag and its gold finial."""
    flag = (f"M0 -150L{70 * facing} -140L{52 * facing} -122L{70 * facing} -104L0 -110Z")
    return group(path("M0 40V-160", stroke=WOOD_DARK, width=6) + shaded(flag, colour, 3)
                 + circle(26 * facing, -128, 9, GOLD_LIGHT, INK, 2) + shaded(oval(0, -164, 7, 7), GOLD, 2), x=x, y=y)


def fallen_spear(x, y, angle):
    """A spear dropped in the dust."""
    return group(path("M-40 0L40 0", stroke=WOOD_DARK, width=4) + shaded("M40 -5L56 0L40 5Z", STONE, 2),
                 x=x, y=y, rotate=angle)


def army(colour, facing, strength=3):
    """Three ranks of spearmen on trampled ground, the banner at their rear. A thinned troop keeps one rank and a few
    stragglers; a troop of none leaves its banner fallen and its spears in the dust."""
    ground = shaded(oval(270, 226, 250, 34), OCHRE, 3)
    rear = 70 if facing > 0 else 470
    ranks = ""
    rows = ((120, 6, 60), (168, 7, 30), (216, 6, 60))
    for row, (y, count, offset) in enumerate(rows):
        for i in range(count):
            if strength == 2 and row != 2 and i % 2 == 1:
                continue
            if strength == 1 and (row != 2 or i % 2 == 1):
                continue
            if strength == 0:
                continue
            ranks += soldier(offset + 70 * i + (10 if row == 1 else 0), y - 30, colour, facing)
    dust = "".join(circle(80 + 90 * i, 240 + (i % 2) * 6, 10 + (i % 3) * 3, lighter(OCHRE, 0.4), None, opacity=0.6)
                   for i in range(5))
    if strength == 0:
        standard = group(banner(0, 0, colour, facing), x=rear, y=226, rotate=74 * facing)
        spears = "".join(fallen_spear(150 + 110 * i, 214 + (i % 2) * 14, (-14 if i % 2 else 9) * facing)
                         for i in range(4))
        return svg(540, 270, ground, dust, spears, standard)
    return svg(540, 270, ground, dust, banner(rear, 130, colour, facing), ranks)


def glow():
    """A burning arrowhead trailing sparks."""
    rays = "".join(path(f"M48 48L{48 + 44 * math.cos(a):.1f} {48 + 44 * math.sin(a):.1f}", stroke=GOLD_LIGHT, width=3,
                        opacity=0.8) for a in (math.radians(i * 45 + 22) for i in range(8)))
    return svg(96, 96, radial("fire", ("#FFF6D0", 1), (GOLD_LIGHT, 0.9), (VERMILION, 0.5), (VERMILION, 0)),
               circle(48, 48, 46, "url(#fire)", None), rays, circle(48, 48, 14, "#FFF8E0", GOLD, 3))


def hurt(frame):
    """The burst of a strike landing, growing and fading over four frames."""
    size = 40 + 26 * frame
    fade = 1 - frame * 0.22
    spikes = ring(110, 110, size, 12)
    inner = ring(110, 110, size * 0.45, 12, start=-75)
    star = polygon([point for pair in zip(spikes, inner) for point in pair])
    chips = "".join(circle(x, y, 6 - frame, STONE, INK, 1.5, opacity=fade)
                    for x, y in ring(110, 110, size + 14 + 6 * frame, 6, start=frame * 17))
    return svg(220, 220, group(shaded(star, VERMILION, 3), path(star, fill=GOLD_LIGHT, stroke="none",
                                                             transform="translate(33 33) scale(0.7)"),
                               opacity=round(fade, 2)), chips)


def pictures():
    for colour, name, facing in ((VERMILION, "red", -1), (BLUE, "blue", 1)):
        yield f"UI/Battle/battle_army_{name}", army(colour, facing)
        yield f"UI/Battle/battle_army_{name}_thinned", army(colour, facing, 2)
        yield f"UI/Battle/battle_army_{name}_broken", army(colour, facing, 1)
        yield f"UI/Battle/battle_army_{name}_routed", army(colour, facing, 0)
    yield "UI/Battle/battle_glow", glow()
    for frame in range(4):
        yield f"UI/Battle/battle_hurt_{frame}", hurt(frame)
