"""Icons of the estate's raw goods, what the workshops make of them, and the specialties."""

from ink import *

STRAW, CLOTH, MEAT, FAT, CELADON, CLAY = "#DDB64F", "#C9AE7C", "#D9776C", "#F7E6D4", "#9CC3AC", "#DDD5C4"


def fine(d, colour=INK, width=2):
    return path(d, stroke=colour, width=width)


def stalk(d, colour, width=4):
    return path(d, width=width + 4) + path(d, stroke=colour, width=width)


def glow():
    return radial("glow", (GOLD_LIGHT, 0.95), (GOLD_LIGHT, 0.6), (GOLD_LIGHT, 0)) + circle(64, 64, 63, "url(#glow)", None)


def leaf(x, y, turn, scale=1, colour=GREEN):
    return group(shaded("M0 0Q-17 -24 0 -52Q17 -24 0 0Z", colour, 2.5), fine("M0 -2V-42", darker(colour), 1.5),
                 x=x, y=y, rotate=turn, scale=scale)


def grain(x, y, turn, colour, size=1):
    return group(ellipse(0, 0, 3.6, 6.5, colour, width=1.5), x=x, y=y, rotate=turn, scale=size)


def sheaf():
    seeds = [(2, -62, 10), (-4, -70, -20), (7, -74, 35), (4, -84, 10), (15, -84, 60), (17, -94, 50), (26, -87, 100), (32, -94, 90), (37, -82, 140)]
    ear = stalk("M0 22V-50Q2 -96 36 -88", STRAW, 2) + "".join(grain(*seed, STRAW) for seed in seeds)
    return (leaf(62, 100, -48, 0.9, GREEN_LIGHT) + group(ear, x=62, y=100, rotate=-12, scale=0.85, flip=True)
            + group(ear, x=64, y=102, rotate=22, scale=0.8) + group(ear, x=63, y=102, rotate=-4, scale=0.95)
            + rect(54, 94, 19, 9, VERMILION, width=2, radius=3))


def sack(rice, cloth):
    grains = "".join(grain(x, y, x * 37, lighter(rice), 0.6) for x, y in ((46, 42), (56, 32), (66, 28), (62, 42), (76, 35), (83, 44), (71, 45)))
    return (shaded("M30 54Q10 104 30 114Q64 122 98 114Q118 104 98 54Z", cloth) + shaded("M30 52Q64 -10 98 52Z", rice) + grains
            + shaded("M24 48Q64 60 104 48Q110 58 102 64Q64 76 26 64Q18 58 24 48Z", lighter(cloth, 0.2))
            + path("M64 74L84 94L64 114L44 94Z", VERMILION, width=2) + text(64, 94, 22, "米", PAPER_LIGHT))


def measure():
    # Milled rice heaped in a wooden 斗, so that it reads apart from the specialty rice's sack.
    grains = "".join(grain(x, y, x * 37, PAPER, 0.6) for x, y in ((40, 50), (52, 40), (64, 34), (60, 48), (76, 40), (88, 50), (72, 52), (48, 56)))
    return (shaded("M20 60H108L96 116H32Z", OCHRE) + fine("M26 78H102M29 96H99", darker(OCHRE), 2.5)
            + shaded("M22 62Q64 0 106 62Z", "#FFFDF4") + grains + shaded("M14 56H114V68H14Z", WOOD)
            + fine("M46 68L41 116M82 68L87 116", darker(OCHRE), 2))


def fish(colour, marks=""):
    return (shaded("M96 64L122 42Q114 64 122 86Z", darker(colour, 0.15)) + shaded("M44 44Q62 20 84 50ZM54 82L70 100L76 78Z", darker(colour, 0.15))
            + shaded("M6 66Q44 18 102 64Q50 108 6 66Z", colour) + fine("M34 50Q43 66 34 81")
            + fine("M50 52q7 6 0 12q7 6 0 12M63 53q7 6 0 11q7 6 0 11M76 58q6 6 0 12", darker(colour)) + marks
            + circle(23, 62, 4.5, PAPER_LIGHT, width=1.5) + circle(23, 62, 2, INK, None))


def hung(*things):
    return fine("M42 14V34M86 14V34", OCHRE, 3) + stalk("M10 14H118", WOOD, 5) + "".join(things)


def salted_fish():
    return hung(*(group(fish("#B99458"), x=x + 51, y=22, rotate=90, scale=0.8) for x in (42, 86)))


def perch():
    spots = "".join(circle(x, y, 2.5, GREEN_DARK, None) for x, y in ((46, 50), (58, 48), (70, 52), (84, 60), (57, 60)))
    return (glow() + shaded(oval(64, 86, 58, 24), PAPER_LIGHT) + ellipse(64, 86, 49, 17, stroke=BLUE, width=2)
            + group(fish("#A9B58A", spots + fine("M38 54Q46 66 38 78", VERMILION, 3)), x=5, y=6, scale=0.92))


def pork():
    return (shaded("M14 52L46 28L116 38L88 66Z", "#EDC3A4") + shaded("M88 66L116 38V80L88 110Z", darker(MEAT, 0.12))
            + shaded("M14 52L88 66V110L14 96Z", MEAT) + fine("M18 60L88 73L112 48M18 78Q50 80 88 92L112 67", FAT, 7))


def bacon():
    strip = shaded("M-14 0H14Q20 44 13 86Q0 94 -14 86Q-8 44 -14 0Z", "#8E3B26") + fine("M-4 6Q2 44 -4 83M7 6Q12 44 6 83", "#E8BC78", 3.5)
    return hung(group(strip, x=42, y=30), group(strip, x=86, y=30, scale=0.9))


def ham():
    return (glow() + stalk("M84 44L110 18", "#B9783E", 11) + shaded("M94 44Q84 100 48 114L14 76Q34 40 82 32Z", "#A4552E")
            + group(shaded(oval(0, 0, 29, 18), FAT), ellipse(0, 0, 22, 12, "#C4484A", None), circle(0, 0, 4, FAT, width=1.5), x=33, y=93, rotate=48)
            + fine("M82 30L97 46M87 25L102 41", VERMILION, 4))


def tea_shoot():
    return stalk("M56 120Q66 90 64 58", GREEN_DARK) + leaf(62, 98, -56, 1.15) + leaf(65, 80, 52, 1.2) + leaf(64, 62, -4, 1.05, GREEN_LIGHT)


def tray(heap):
    return (shaded("M8 76Q14 112 64 112Q114 112 120 76Z", OCHRE) + fine("M28 92L34 104M48 98L51 109M80 98L77 109M100 92L94 104", WOOD)
            + shaded(oval(64, 76, 56, 20), CLOTH) + heap)


def loose_tea():
    curls = "".join(fine(f"M{x} {y}q5 -7 11 -2", GREEN_LIGHT, 2.5) for x, y in ((34, 76), (46, 62), (58, 48), (54, 80), (66, 64), (78, 78), (74, 54)))
    return tray(shaded("M22 80Q44 34 64 34Q84 34 106 80Q64 98 22 80Z", GREEN_DARK) + curls)


def tea_cake():
    beads = "".join(circle(x, y, 2.2, GOLD_LIGHT, None) for x, y in ring(64, 60, 40, 20))
    return (glow() + shaded(oval(64, 68, 48, 48), "#33402A") + shaded(oval(64, 60, 48, 48), "#55663E") + beads
            + circle(64, 60, 32, stroke=GOLD, width=2.5) + text(64, 59, 44, "龙", GOLD_LIGHT))


def cocoons():
    one = shaded(oval(0, 0, 24, 15), "#FFFBF0", 2.5) + fine("M-12 -8Q-6 0 -12 8M0 -10Q6 0 0 10M11 -8Q16 0 11 8", PAPER_DARK, 1.5)
    return leaf(28, 114, 42, 2.3) + "".join(group(one, x=x, y=y, rotate=turn) for x, y, turn in ((66, 48, -25), (42, 78, 30), (84, 84, -10)))


def bolt(colour, pattern=""):
    return (shaded("M22 40H100Q92 76 112 108Q70 120 30 108Q14 80 22 40Z", colour) + pattern
            + shaded("M22 18H102Q116 34 102 50H22Z", darker(colour, 0.08)) + shaded(oval(22, 34, 11, 16), lighter(colour))
            + fine("M22 34q5 -4 0 -9q-8 9 0 18"))


def tapestry():
    petals = "".join(circle(x, y, 8, "#EFA7A0", GOLD_LIGHT, 1.5) for x, y in ring(62, 80, 11, 6))
    return glow() + bolt(BLUE_DARK, leaf(70, 86, 105, 0.55) + leaf(54, 84, -100, 0.5) + petals + circle(62, 80, 6, GOLD_LIGHT, None)
                         + fine("M34 104Q68 114 103 104", GOLD, 3))


def sorghum():
    rows = [(0, (0,)), (9, (-5, 5)), (18, (-10, 0, 10)), (27, (-14, -5, 5, 14)), (36, (-11, 0, 11)), (45, (-6, 6)), (53, (0,))]
    head = stalk("M0 0V-56", GREEN_LIGHT) + "".join(circle(x, y - 106, 5.8, "#B5452E", width=1.5) for y, xs in rows for x in xs)
    return leaf(62, 118, -60) + leaf(66, 118, 62) + group(head, x=62, y=120, rotate=-18, scale=0.95) + group(head, x=66, y=120, rotate=14)


def wine_jar():
    return (shaded("M44 36Q10 52 20 84Q28 112 44 118H84Q100 112 108 84Q118 52 84 36Z", "#6E452C")
            + shaded("M42 32Q38 10 64 10Q90 10 86 32L96 46Q64 36 32 46Z", VERMILION) + fine("M42 31H86", GOLD_LIGHT, 3)
            + path("M64 52L90 78L64 104L38 78Z", VERMILION, width=2) + text(64, 78, 26, "酒", PAPER_LIGHT))


def wine_bottle():
    return (glow() + shaded("M44 12H72Q62 24 64 42Q100 76 88 102Q82 114 72 118H44Q34 114 28 102Q16 76 52 42Q54 24 44 12Z", "#E3EEE4")
            + fine("M51 36H65M64 36Q80 38 80 54", VERMILION, 4) + text(58, 86, 30, "春", BLUE)
            + shaded("M88 98H122Q118 118 105 118Q92 118 88 98Z", "#E3EEE4", 2.5))


def clay():
    return tray(shaded("M40 60L50 30L78 26L92 58L70 74Z", CLAY) + shaded("M20 78L28 54L54 52L66 86L42 92Z", CLAY)
                + shaded("M62 88L70 58L98 54L108 78L88 92Z", lighter(CLAY)) + fine("M58 36L64 48M36 62L42 76M86 64L84 78", STONE))


def bowl(colour):
    return (shaded("M46 92H82V106H46Z", darker(colour, 0.1)) + shaded("M12 48Q18 98 64 98Q110 98 116 48Z", colour)
            + shaded(oval(64, 48, 52, 14), lighter(colour)))


def white_bowls():
    one = bowl("#FFFDF6") + fine("M21 68Q64 86 107 68", BLUE, 3)
    return group(one, y=14) + group(one, x=6, y=-6, scale=0.9)


def celadon():
    return (glow() + shaded("M54 10H74L72 50Q108 60 102 90Q98 110 80 118H48Q30 110 26 90Q20 60 56 50Z", CELADON)
            + fine("M58 54Q38 80 52 114M64 54V114M70 54Q90 80 76 114M55 44H73", darker(CELADON)) + path("M35 76Q38 66 46 62", stroke="#FFFFFF", width=4))


def bamboo():
    cane = "".join(shaded(f"M-9 {y}H9Q6 {y + 17} 9 {y + 34}H-9Q-6 {y + 17} -9 {y}Z", "#76A85E", 2.5) for y in (0, 35, 70))
    return (group(cane, x=40, y=14, rotate=4) + group(cane, x=70, y=10, rotate=8)
            + "".join(leaf(72, 46, turn, 0.8, GREEN_DARK) for turn in (55, 95, 135)))


def paper_stack():
    return ("".join(shaded(f"M8 {y}L58 {y - 32}L120 {y - 10}L72 {y + 26}Z", "#EBD9A4", 2.5) for y in (84, 75, 66, 57))
            + path("M28 44L40 36L102 61V88L90 97V70Z", VERMILION, width=2))


def fine_paper():
    flecks = "".join(circle(x, y, 1.8, GOLD, None) for x, y in ((36, 62), (52, 74), (44, 92), (70, 60), (66, 98), (84, 68)))
    return glow() + bolt("#FFFEF8", flecks + rect(78, 84, 17, 17, stroke=VERMILION, width=2.5) + fine("M83 89H90V96H83", VERMILION))


def herbs():
    berries = "".join(circle(x, y, 4.5, VERMILION, width=1.5) for x, y in ring(64, 18, 6, 4))
    return (stalk("M64 80V22", GREEN_DARK, 3) + "".join(leaf(64, y, turn, 0.85) for y, turn in ((76, -72), (76, 72), (58, -42), (58, 42))) + berries
            + fine("M58 100L42 114M68 98L88 112M64 108L60 124", WOOD, 3) + shaded("M54 78H74Q76 100 64 114Q52 100 54 78Z", CLOTH))


def slices():
    one = shaded(oval(0, 0, 19, 15), OCHRE, 2.5) + ellipse(0, 0, 13, 10, GOLD_LIGHT, None) + fine("M-8 0H8M0 -6V6M-5 -4L5 4M5 -4L-5 4", OCHRE, 1.2)
    return (shaded("M4 72L60 24L124 60L72 118Z", PAPER_LIGHT)
            + "".join(group(one, x=x, y=y, rotate=x) for x, y in ((60, 52), (86, 64), (42, 72), (68, 84))))


def lingzhi():
    cap = (shaded("M-40 4Q-44 -30 0 -30Q44 -30 40 4Q30 20 6 10H-6Q-30 20 -40 4Z", "#7E3F6B")
           + fine("M-32 2Q-32 -22 0 -22Q32 -22 32 2M-19 2Q-18 -12 0 -12Q18 -12 19 2", "#D9A86A", 2.5))
    return (glow() + stalk("M60 116Q46 84 56 50M60 112Q84 104 94 86", "#5A2F3A", 8) + group(cap, x=56, y=46)
            + group(cap, x=95, y=82, scale=0.55, rotate=16) + shaded("M34 120Q60 102 88 120Z", GREEN))


def icons():
    industries = [
        (sheaf(), measure(), glow() + sack("#D9707A", GOLD)),
        (group(fish("#86AFC0"), x=-12, y=30, rotate=-18, scale=0.92), salted_fish(), perch()),
        (pork(), bacon(), ham()),
        (tea_shoot(), loose_tea(), tea_cake()),
        (cocoons(), bolt("#EBB7B0", fine("M44 56Q40 84 50 108M76 56Q72 84 84 108", "#FFF4EE", 3)), tapestry()),
        (sorghum(), wine_jar(), wine_bottle()),
        (clay(), white_bowls(), celadon()),
        (bamboo(), paper_stack(), fine_paper()),
        (herbs(), slices(), lingzhi()),
    ]
    return {10000 * stage + industry: drawing
            for industry, drawings in enumerate(industries, 1) for stage, drawing in enumerate(drawings, 1)}


def pictures():
    for item, drawing in icons().items():
        yield f"Item/Item_{item}", svg(192, 192, drawing, view=(128, 128))
        yield f"Emoji/Emoji_{item}", svg(64, 64, drawing, view=(128, 128))
