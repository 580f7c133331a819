"""The nine objects that are laid before a child on its first birthday, each on a red cloth."""

from ink import *

JADE = "#79B794"


def rod(d, colour, width=6):
    return path(d, width=width + 4) + path(d, stroke=colour, width=width)


def shine(d):
    return path(d, stroke="#FFFFFF", width=3, opacity=0.55)


def cloth():
    return (shaded("M4 100L62 80L124 98L66 124Z", VERMILION, 2.5)
            + path("M16 100L62 85L112 98L66 118Z", stroke=GOLD_LIGHT, width=1.2))


def jade_tablet():
    grains = "".join(circle(x, y, 2, darker(JADE), None) for x in (56, 64, 72) for y in range(40, 76, 9))
    return group(shaded("M64 6L81 26V104H47V26Z", JADE), grains, shine("M52 29V74"), rect(45, 82, 38, 8, GOLD, width=2),
                 rod("M80 86Q96 88 94 106", GOLD, 2), x=11, y=-9, rotate=10)


def zither():
    strings = "".join(path(f"M-48 {y}L52 {y * 0.6:.1f}", stroke=GOLD_LIGHT, width=0.9) for y in (-9, -6, -3, 0, 3, 6, 9))
    studs = "".join(circle(x, -12, 1.1, PAPER_LIGHT, None) for x in range(-28, 30, 9))
    body = shaded("M-60 -14H-46Q-40 -10 -34 -17L24 -14Q32 -9 40 -13L60 -10V10L40 13Q32 9 24 14L-34 17Q-40 10 -46 14H-60Z", WOOD_DARK)
    return group(rod("M-52 14V32M-46 14V28", BLUE, 2), body, strings, studs, rect(-51, -12, 4, 24, OCHRE, width=1.5),
                 x=64, y=64, rotate=-32)


def bow():
    arrow = (rod("M-26 0H42", OCHRE, 2.5) + shaded("M40 -6L56 0L40 6Z", "#C9D2D6", 2)
             + shaded("M-34 -7H-20L-14 0L-20 7H-34L-28 0Z", PAPER_LIGHT, 1.5))
    return group(path("M-8 -52L-22 0L-8 52", width=1.5), rod("M-10 -58Q-12 -44 6 -34Q30 -18 20 0Q30 18 6 34Q-12 44 -10 58", WOOD),
                 rod("M22 -7V7", GREEN, 7), arrow, x=58, y=62, rotate=-35)


def wooden_horse():
    body = "M30 56Q50 50 72 52L80 26L84 14L90 22L112 38L108 47L96 44L94 66L92 92H83L80 74H48L44 92H34L32 72Q24 64 30 56Z"
    wheels = "".join(shaded(oval(x, 100, 9, 9), WOOD, 2.5) + circle(x, 100, 2.5, GOLD, width=1) for x in (38, 88))
    return (rod("M29 58Q12 60 16 80", WOOD_DARK, 5) + rod("M80 24Q70 36 69 51", WOOD_DARK, 6) + shaded(body, OCHRE)
            + shaded("M48 52H70V64Q59 72 48 64Z", BLUE, 2) + circle(93, 31, 2, INK, None) + path("M102 32L99 44", stroke=VERMILION)
            + rect(24, 90, 78, 7, WOOD, width=2.5, radius=3) + wheels)


def brush():
    stone = shaded("M18 84V96L70 110L108 92V80Z", "#43474C") + shaded("M18 84L56 68L108 80L70 98Z", "#666C73")
    pen = (rod("M0 -46V18", GOLD, 6) + rect(-5, 14, 10, 8, WOOD_DARK, width=2) + shaded("M-5 22Q-11 36 0 52Q11 36 5 22Z", PAPER_LIGHT, 2)
           + path("M-6 38Q-4 46 0 52Q4 46 6 38Z", INK, None) + path("M-3 -26H3M-3 -6H3", width=1.5))
    return stone + ellipse(62, 83, 20, 7, "#1E1C1C", width=1.5) + group(pen, x=84, y=42, rotate=32, scale=0.92)


def abacus():
    parts = [rect(-48, -30, 96, 62, PAPER_DARK, None)]
    for column, x in enumerate(range(-36, 37, 18)):
        parts.append(path(f"M{x} -30V32", stroke=INK_SOFT, width=2))
        raised = (1, 3, 0, 2, 1)[column]
        heights = [-22] + [(-3 if bead < raised else 5) + 7 * bead for bead in range(4)]
        parts += [shaded(oval(x, y, 7, 3.6), VERMILION if y == -22 else WOOD_DARK, 1.2) for y in heights]
    return group(*parts, rod("M-48 -11H48", WOOD, 3), rod("M-48 -31H48V33H-48Z", WOOD, 5), x=64, y=64, rotate=-8)


def seal():
    return (shaded("M28 62L62 74V108L28 94Z", GOLD) + shaded("M62 74L100 62V94L62 108Z", darker(GOLD, 0.2))
            + shaded("M28 62L66 52L100 62L62 74Z", GOLD_LIGHT) + shaded(oval(88, 42, 8, 6), GOLD, 2.5)
            + shaded("M44 60Q42 30 64 30Q84 30 83 60Q64 68 44 60Z", GOLD) + circle(91, 40, 1.3, INK, None)
            + path("M56 40L64 36L72 40V49L64 53L56 49ZM56 49L47 54M72 49L81 54M64 53V63", stroke=WOOD, width=1.5)
            + rod("M45 56Q14 54 16 82", "#7A52A3", 3) + shaded("M13 82H19L23 100H9Z", "#7A52A3", 2) + shine("M33 70V90"))


def banner():
    flag = (shaded("M4 -46L16 -48L22 -38L36 -38L41 -28L55 -27L59 -17L76 -10L58 -2L54 7L40 7L34 16L20 15L14 24L4 22Z", VERMILION, 2.5)
            + shaded("M4 -38L62 -11L4 15Z", GOLD_LIGHT, 2) + text(21, -11, 23, "令"))
    return group(flag, rod("M0 -48V50", WOOD, 4), shaded("M0 -60L5 -48H-5Z", GOLD, 2), x=40, y=60, rotate=-8, scale=0.94)


def compass():
    spokes = "".join(path(f"M{a:.1f} {b:.1f}L{c:.1f} {d:.1f}", stroke=WOOD, width=1)
                     for (a, b), (c, d) in zip(ring(0, 0, 31, 24), ring(0, 0, 39, 24)))
    trigrams = "".join(group(path("M-4 -27H4M-4 -24H-1.5M1.5 -24H4" + ("M-4 -21H4" if i % 2 else "M-4 -21H-1.5M1.5 -21H4"), width=1.3),
                             rotate=45 * i) for i in range(8))
    needle = group(path("M-4 0L0 -15L4 0Z", VERMILION, width=1), path("M-4 0L0 15L4 0Z", BLUE_DARK, width=1), rotate=30)
    return group(shaded("M-44 -44H44V44H-44Z", WOOD_DARK), shaded(oval(0, 0, 39, 39), GOLD, 2), circle(0, 0, 31, GOLD_LIGHT, width=1),
                 spokes, trigrams, circle(0, 0, 17, PAPER_LIGHT, width=1.5), needle, x=64, y=58, rotate=-8, scale=0.95)


def pictures():
    for draw in (jade_tablet, zither, bow, wooden_horse, brush, abacus, seal, banner, compass):
        yield f"FortunePick/pick_{draw.__name__}", svg(192, 192, cloth(), draw(), view=(128, 128))
