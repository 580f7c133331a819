"""Icons of the currencies, medicines, treasures and equipment, each with its inline form."""

from ink import *

JADE, BRONZE, STEEL, SILK, PURPLE = "#79B794", "#6F8F78", "#C9D2D6", "#EADBB4", "#7A52A3"
ART_COLOURS = ["#6FA874", "#556E9E", "#CC7E5E", "#8C6B42", "#406162", "#A06420"]


def shine(d, width=4):
    return path(d, stroke="#FFFFFF", width=width, opacity=0.6)


def fine(d, colour=INK, width=2):
    return path(d, stroke=colour, width=width)


def rod(d, colour, width=7):
    return path(d, width=width + 5) + path(d, stroke=colour, width=width)


def glow(colour=GOLD_LIGHT):
    return radial("glow", (colour, 0.95), (colour, 0.6), (colour, 0)) + circle(64, 64, 63, "url(#glow)", None)


def tassel(x, y, colour=VERMILION):
    return group(fine("M0 0V10", colour, 3), shaded("M-4 14H4L8 34H-8Z", colour, 2), circle(0, 12, 4, GOLD, width=2), x=x, y=y)


def copper():
    marks = "".join(text(x, y, 25, word, darker(OCHRE, 0.6)) for (x, y), word in zip(ring(64, 64, 31, 4), "太通平宝"))
    return (shaded(oval(64, 64, 54, 54), "#CE9150", 4) + circle(64, 64, 46, stroke=darker(OCHRE), width=2.5) + marks
            + rect(51, 51, 26, 26, PAPER_DARK, width=4) + shine("M20 48A46 46 0 0 1 46 21"))


def yuanbao():
    return (shaded("M8 46Q64 30 120 46Q100 78 64 78Q28 78 8 46Z", darker("#E8B93E", 0.15), 4)
            + shaded(oval(64, 52, 27, 27), "#F6D25A", 4)
            + shaded("M8 46Q64 92 120 46Q116 84 92 102Q64 112 36 102Q12 84 8 46Z", "#EDBE42", 4)
            + shine("M22 68Q30 88 44 95") + shine("M49 44Q53 34 63 33"))


def action_point():
    return (shaded("M64 8C74 34 104 48 104 80A40 40 0 0 1 24 80C24 62 34 54 40 42C44 50 48 54 52 54C50 36 54 20 64 8Z", "#D9622F", 4)
            + path("M64 58C72 72 84 78 84 92A20 20 0 0 1 44 92C44 78 58 74 64 58Z", GOLD_LIGHT, None))


def prestige():
    return (shaded("M18 70H110V112H18Z", VERMILION, 4) + shaded("M40 70C30 40 44 16 66 16C90 16 98 40 88 70Z", GOLD, 4)
            + circle(65, 46, 9, PAPER_DARK) + rect(27, 79, 74, 24, stroke=GOLD_LIGHT, width=2.5)
            + fine("M38 97V86H50V97H62V86H76V97H90V86", GOLD_LIGHT, 2.5))


def ding(colour=BRONZE):
    return (rod("M36 40V20H48V40M80 40V20H92V40", colour, 4) + rod("M38 88L32 114M90 88L96 114M64 92V116", darker(colour), 8)
            + shaded("M22 44H106Q110 96 64 98Q18 96 22 44Z", colour) + shaded("M16 36H112V48H16Z", lighter(colour, 0.15))
            + fine("M32 72V60H44V68H38M52 72V60H76V72M96 72V60H84V68H90", GOLD_LIGHT, 2.5))


def qin(colour=WOOD_DARK):
    strings = "".join(fine(f"M{y} 12V116", SILK, 1.3) for y in range(-9, 10, 3))
    body = shaded("M-17 2H17L19 22Q12 30 19 38L17 88Q10 96 15 104L12 126H-12L-15 104Q-10 96 -17 88L-19 38Q-12 30 -19 22Z", colour)
    return group(body, strings, rod("M-13 13H13", GOLD, 3), x=108, y=18, rotate=44)


def qin_lying(colour=WOOD):
    """The zither as it lies on its table, long and flat across the icon: upright, inline it passed for the brush."""
    body = shaded("M4 62L112 48Q124 50 124 60Q124 70 112 72L4 80Z", colour, 3.5)
    strings = "".join(fine(f"M10 {y0}L116 {y1}", SILK, 1.8) for y0, y1 in ((66, 54), (70, 59), (74, 64), (78, 69)))
    studs = "".join(circle(x, 64 - (x - 4) * 14 / 108 - 3, 2.6, GOLD_LIGHT, stroke="none") for x in range(20, 105, 12))
    feet = shaded("M24 80H34V94H24Z", WOOD_DARK, 2.5) + shaded("M92 72H102V88H92Z", WOOD_DARK, 2.5)
    tassel = rod("M120 68Q126 84 118 100", VERMILION, 3)
    return group(feet + body + strings + studs + rod("M16 62V80", GOLD, 4) + tassel, y=-4)


def bow():
    return (fine("M28 12L114 100") + rod("M28 12Q46 8 62 16Q84 22 86 40Q104 44 110 66Q120 84 114 100", "#B5573A", 6)
            + rod("M22 106L100 28", SILK, 2) + shaded("M116 12L108 36L92 20Z", STEEL, 2.5)
            + shaded("M14 100L30 84L38 90L44 98L28 114L26 102Z", VERMILION, 2.5))


def wheel():
    spokes = "".join(rod(f"M64 64L{x:.0f} {y:.0f}", OCHRE, 3) for x, y in ring(64, 64, 46, 10))
    return spokes + rod(oval(64, 64, 48, 48), WOOD, 9) + shaded(oval(64, 64, 13, 13), GOLD) + circle(64, 64, 4, INK)


def brush():
    return group(shaded("M-6 0H6V84H-6Z", "#8FA06A"), shaded("M-8 78H8V90H-8Z", GOLD),
                 shaded("M-8 90H8Q20 114 0 142Q-20 114 -8 90Z", PAPER_LIGHT), path("M-11 114Q0 108 11 114Q9 128 0 142Q-9 128 -11 114Z", INK),
                 x=112, y=12, rotate=42)


def abacus():
    """Three rods of large beads, so that it still reads as an abacus at the size of a line of text."""
    rods = (38, 64, 90)
    beads = "".join(ellipse(x, y, 11, 7, VERMILION, width=2.5) for x in rods for y in (38, 70, 86))
    return (rect(12, 24, 104, 80, PAPER_DARK, None) + "".join(fine(f"M{x} 24V104", INK, 3) for x in rods) + beads
            + rod("M12 24H116V104H12ZM12 54H116", WOOD, 6))


def servant():
    return (shaded("M18 118Q20 80 64 76Q108 80 110 118Z", BLUE) + rod("M50 80L72 106M78 80L64 96", PAPER_LIGHT, 3)
            + shaded(oval(64, 54, 23, 26), "#F0CFA8") + shaded("M39 48Q38 20 64 20Q90 20 89 48Q64 36 39 48Z", "#55504C")
            + shaded(oval(64, 15, 10, 8), "#55504C") + fine("M52 56H58M70 56H76M59 69Q64 72 69 69", width=2.5))


def herb():
    leaf = lambda x, y, turn: group(shaded("M0 0Q14 -16 40 0Q14 16 0 0Z", GREEN_DARK, 2.5), fine("M2 0H32", GREEN_LIGHT), x=x, y=y, rotate=turn)
    flower = lambda x, y: "".join(circle(a, b, 6, "#EBC647", width=2) for a, b in ring(x, y, 8, 5)) + circle(x, y, 4, VERMILION, None)
    return (rod("M54 118Q70 70 60 28M64 62Q78 40 90 34", GREEN, 3) + leaf(60, 98, -20) + leaf(60, 92, 200) + leaf(64, 74, -25)
            + leaf(63, 62, 205) + flower(58, 24) + flower(92, 30))


def flask(colour, stopper=VERMILION):
    return (shaded("M50 26L44 8Q64 16 84 8L78 26Z", stopper) + shaded("M52 26H76V42Q102 52 98 82Q94 106 82 118H46Q34 106 30 82Q26 52 52 42Z", colour)
            + rod("M50 28H78", GOLD, 3) + path(polygon(ring(64, 80, 20, 4)), stopper, width=2) + circle(64, 80, 6, stroke=GOLD_LIGHT, width=2)
            + shine("M40 62Q36 76 40 90"))


def gourd(colour):
    return (shaded("M58 6H70V20H58Z", WOOD) + shaded("M64 18C88 18 90 46 76 54C112 64 108 120 64 120C20 120 16 64 52 54C38 46 40 18 64 18Z", colour)
            + rod("M51 54Q64 60 77 54", VERMILION, 3) + tassel(80, 56) + shine("M38 84Q40 72 50 67"))


def packet(colour):
    """A pharmacy's paper packet of powder: its flaps folded in, tied crosswise, a red slip with its name pasted on."""
    return (shaded("M16 30Q64 24 112 30L108 108Q64 114 20 108Z", SILK)
            + fine("M16 30L64 68L112 30M20 108L54 76M108 108L74 76", INK_SOFT, 1.5)
            + rod("M64 22V116M12 70Q64 64 116 70", colour, 3) + shaded(oval(64, 68, 8, 6), colour, 2)
            + shaded("M78 80H102V112H78Z", VERMILION) + text(90, 97, 18, "合", GOLD_LIGHT))


def powder(colour):
    """A medicine powder: its paper opened on a heap of it, a horn spoon laid across."""
    grains = "".join(circle(x, y, 2, colour, None) for x, y in ((30, 86), (100, 84), (44, 96), (86, 98), (64, 102)))
    return (shaded("M64 44L122 76L64 110L6 76Z", SILK) + fine("M20 76L64 52L108 76M34 88L64 100L94 88", INK_SOFT, 1.5)
            + shaded("M26 84Q40 62 64 58Q88 62 102 84Q64 96 26 84Z", colour) + grains
            + "".join(circle(x, y, 1.8, GREEN_LIGHT, None) for x, y in ((48, 72), (60, 66), (72, 70), (84, 76), (56, 80), (70, 82)))
            + rod("M84 58L118 22", "#E3CFA0", 4) + shaded(oval(80, 62, 10, 6), "#E3CFA0", 2.5))


def pill(colour, grade):
    """On a leaf, in a dish or in a lacquer box, by its grade."""
    holder = [shaded("M8 92Q50 58 120 84Q80 126 8 92Z", GREEN_LIGHT) + fine("M14 92Q66 100 112 86", GREEN_DARK),
              shaded("M12 80Q20 114 64 114Q108 114 116 80Z", BLUE_LIGHT) + ellipse(64, 80, 52, 14, PAPER_LIGHT),
              glow() + shaded("M24 16H104L110 74H18Z", VERMILION) + path("M33 24H95L100 70H28Z", GOLD_LIGHT, width=2)
              + shaded("M14 74H114V114H14Z", VERMILION)][grade]
    swirl = fine("M48 68Q52 52 66 56Q76 62 66 68Q60 70 60 64", GOLD_LIGHT, 2.5) if grade else ""
    front = shaded("M14 84H114V114H14Z", VERMILION) + circle(64, 98, 7, GOLD, width=2) if grade == 2 else ""
    return holder + shaded(oval(64, 63, 26, 26), colour) + swirl + shine("M47 56Q50 46 60 43") + front


def deed():
    lines = "".join(fine(f"M{x} 28V{y}", INK_SOFT, 3).replace("/>", ' stroke-dasharray="7 6"/>') for x, y in ((70, 100), (56, 70), (42, 62)))
    return (shaded("M24 12H104V116H24Z", SILK) + lines + text(88, 36, 22, "地") + text(88, 60, 22, "契")
            + rect(34, 80, 25, 25, stroke=VERMILION, width=3.5) + fine("M46 82V103M36 92H57", VERMILION, 3))


def tally():
    return (shaded("M34 34L64 8L94 34L86 118H42Z", WOOD) + path("M42 38L64 19L86 38L79 110H49Z", stroke=GOLD, width=2)
            + text(64, 68, 36, "令", GOLD_LIGHT) + tassel(98, 34))


def feather_fan():
    feathers = "".join(group(shaded("M0 0Q-20 -50 0 -84Q20 -50 0 0Z", PAPER_LIGHT, 2), fine("M0 0V-70", STONE), x=64, y=92, rotate=turn)
                       for turn in (-42, 42, -28, 28, -14, 14, 0))
    return feathers + rod("M64 92V120", WOOD, 7) + shaded(oval(64, 88, 14, 11), JADE)


def ruyi():
    head = "".join(shaded(oval(x, y, 14, 14), JADE) for x, y in ring(92, 36, 15, 3, -45))
    return rod("M14 110Q34 112 48 86Q60 58 88 40", JADE, 11) + head + circle(92, 36, 9, VERMILION, GOLD) + tassel(26, 84)


def bowl(colour=PURPLE):
    return (shaded("M14 46Q6 110 64 112Q122 110 114 46Z", colour) + ellipse(64, 46, 50, 16, GOLD) + ellipse(64, 47, 41, 10, darker(colour), width=2)
            + fine("M20 76Q31 98 42 82Q53 104 64 84Q75 104 86 82Q97 98 108 76", GOLD_LIGHT, 3))


def pipa():
    strings = "".join(fine(f"M{x} 18V112", INK_SOFT, 1.2) for x in (-4.5, -1.5, 1.5, 4.5))
    return group(rod("M-15 12H15M-15 21H15", SILK, 2), shaded("M-6 0H6V40C14 62 34 84 32 108Q30 132 0 132Q-30 132 -32 108C-34 84 -14 62 -6 40Z", "#D9A962"),
                 strings, rod("M-11 112H11", WOOD_DARK, 3), fine("M-8 52H8M-11 62H11M-14 72H14"), x=100, y=8, rotate=32)


def bell():
    return (rod(oval(64, 20, 10, 11), GOLD, 3) + circle(64, 108, 9, GOLD) + shaded("M64 28Q92 28 94 66Q96 88 110 100Q64 112 18 100Q32 88 34 66Q36 28 64 28Z", PURPLE)
            + fine("M35 60Q64 68 93 60M28 88Q64 98 100 88", GOLD_LIGHT, 4) + shine("M45 52Q47 40 56 36"))


def weapon(blade, hilt, marks=""):
    return group(shaded(blade, STEEL), marks, hilt, x=112, y=12, rotate=44)


def grip(colour):
    return rod("M0 104V132", colour, 7) + rod("M-16 102H16", GOLD, 5) + circle(0, 137, 6, GOLD)


def horse(coat, mane, blaze=None):
    return (shaded("M70 18Q118 30 120 118H96Q100 56 66 36Z", mane) + shaded("M54 28L56 6L68 24Z", coat)
            + shaded("M56 24Q100 26 106 118H50Q62 92 58 72Q44 76 32 90Q16 96 10 80Q26 48 56 24Z", coat)
            + (path("M46 36L22 66", stroke=blaze, width=6) if blaze else "") + fine("M64 34L58 70L24 66M24 66L34 88", GOLD, 3.5)
            + circle(49, 47, 3.5, INK, PAPER_LIGHT, 1.5) + circle(18, 79, 2, INK) + tassel(58, 72))


def book(colour, title):
    return (shaded("M30 18H106V118H30Z", PAPER_LIGHT) + shaded("M22 10H100V110H22Z", colour) + fine("M88 10V110M88 26H100M88 49H100M88 72H100M88 95H100", SILK)
            + rect(30, 18, 30, 60, PAPER_LIGHT, width=2) + text(45, 34, 24, title[0]) + text(45, 61, 24, title[1]))


def compass():
    return (shaded("M6 76L64 46L122 76V86L64 118L6 86Z", BRONZE) + fine("M6 76L64 106L122 76") + ellipse(64, 76, 30, 15, GOLD, width=2)
            + rod("M70 68Q88 60 100 28", "#4A4644", 6) + shaded(oval(60, 69, 19, 11), "#4A4644"))


def seismoscope():
    dragons = "".join(rod(f"M{x} 44Q{x + bend} 60 {x + bend} 78", GOLD, 4) + circle(x + bend, 84, 4, VERMILION, width=2) for x, bend in ((36, -12), (64, 0), (92, 12)))
    toads = "".join(shaded(oval(x, 112, 12, 8), GREEN, 2.5) for x in (20, 64, 108))
    return shaded("M64 8Q70 20 86 26Q116 66 84 104H44Q12 66 42 26Q58 20 64 8Z", BRONZE) + fine("M40 30H88") + dragons + toads


def vase(colour, pattern):
    return (shaded("M50 10H78L74 26Q106 32 100 62Q92 92 84 118H44Q36 92 28 62Q22 32 54 26Z", colour)
            + fine("M36 40Q64 48 92 40M44 106H84M42 72Q50 52 64 66Q78 84 86 62M58 84Q64 94 72 86", pattern, 3.5) + shine("M36 52Q36 66 42 82"))


def jade_disc():
    grains = "".join(circle(x, y, 2.5, lighter(JADE, 0.6), None) for radius, count in ((26, 10), (39, 16)) for x, y in ring(64, 64, radius, count))
    return shaded(oval(64, 64, 50, 50), JADE) + grains + circle(64, 64, 15, PAPER_DARK) + rod("M64 50V8", VERMILION, 3)


def pearl():
    return (glow(BLUE_LIGHT) + shaded("M30 118L42 92H86L98 118Z", WOOD_DARK) + shaded(oval(64, 58, 36, 36), "#DDF2EA") + shine("M42 50Q46 34 62 31", 6)
            + rod("M34 84Q64 104 94 84", GOLD, 4))


def coral():
    return (rod("M64 100V60L50 38V14M50 40L28 28M64 72L88 50L94 20M88 50L112 46M64 86L34 66L16 62M34 66L30 48M62 56L72 26", "#DA5A48", 6)
            + shaded("M34 96H94L86 120H42Z", BLUE))


def scroll():
    return (shaded("M18 30H110V98H18Z", SILK) + path("M24 90L44 48L58 72L76 42L104 90Z", GREEN, width=2) + path("M52 90L68 66L86 90Z", BLUE, width=2)
            + circle(96, 44, 5, VERMILION, None) + rod("M14 22V106M114 22V106", WOOD, 8))


def inkstone():
    return (shaded("M22 34Q22 16 44 16H84Q106 16 106 34V100Q106 114 88 114H40Q22 114 22 100Z", "#5C4E5E") + ellipse(64, 78, 30, 26, "#756878", width=2)
            + ellipse(64, 35, 26, 9, INK) + group(shaded("M0 0H14V52H0Z", "#2E2A28"), fine("M7 8V30", GOLD), x=96, y=56, rotate=24))


def mirror():
    petals = "".join(circle(x, y, 9, stroke=GOLD_LIGHT, width=2) for x, y in ring(64, 64, 26, 6))
    return ("".join(shaded(oval(x, y, 21, 21), "#A8884A") for x, y in ring(64, 64, 34, 8)) + circle(64, 64, 42, "#B4965A", width=2) + petals
            + shaded(oval(64, 64, 8, 8), GOLD))


def hairpin():
    petals = "".join(shaded(oval(x, y, 11, 11), GOLD, 2.5) for x, y in ring(88, 38, 17, 5))
    beads = "".join(circle(108, y, 4, PAPER_LIGHT, width=2) for y in (66, 78, 90))
    return rod("M12 116L84 42", GOLD, 4) + fine("M108 46V90") + beads + petals + circle(88, 38, 9, VERMILION)


def brocade():
    motif = "".join(path(polygon(ring(x, y, 8, 4)), stroke=GOLD_LIGHT, width=2) for x in (38, 62, 86) for y in (68, 90))
    return shaded("M20 40H104V112Q62 100 20 112Z", "#A8384C") + motif + shaded("M18 20H106Q120 36 106 52H18Z", "#C04A5A") + ellipse(18, 36, 9, 16, SILK)


def ginseng():
    return (fine("M64 40V22", GREEN, 4) + "".join(shaded(oval(x, 22, 14, 6), GREEN, 2) for x in (48, 80))
            + "".join(circle(x, y, 4, VERMILION, width=1.5) for x, y in ring(64, 12, 5, 3))
            + shaded("M64 36Q84 40 78 68Q84 88 98 112Q74 98 64 84Q54 102 36 118Q44 92 50 68Q44 40 64 36Z", "#E6CB94")
            + fine("M54 52H72M54 62H68M50 60Q30 64 22 84M78 58Q98 60 108 80", INK_SOFT) + rod("M54 40H74", VERMILION, 2))


def censer():
    return fine("M64 34Q46 24 62 16Q76 10 64 4", STONE, 3) + group(ding(GOLD), shaded("M24 36Q64 -14 104 36Z", GOLD), x=13, y=26, scale=0.8)


def icons():
    stars = "".join(circle(x, y, 2.2, VERMILION, None) for x, y in ((2, 30), (-2, 40), (1, 50), (-1, 60), (3, 70), (-3, 78), (2, 88)))
    drawn = {
        1: copper(), 2: yuanbao(), 3: action_point(), 4: prestige(), 5: ding(), 6: qin_lying(), 7: bow(), 8: wheel(), 9: brush(),
        10: abacus(), 11: servant(),
        40001: vase("#A9CDBE", "#6F9C8C"), 40002: brocade(), 40003: hairpin(), 40004: mirror(), 40005: inkstone(), 40006: censer(),
        40007: vase(PAPER_LIGHT, BLUE), 40008: bowl("#4B382C"), 40009: ginseng(), 40010: jade_disc(), 40011: coral(), 40012: scroll(),
        40013: pearl(), 40014: glow() + ding(),
        50001: herb(), 50002: flask(PAPER_LIGHT), 50003: flask("#227C78", PURPLE), 50004: gourd(GREEN_LIGHT),
        50005: pill("#5B4638", 0), 50006: packet("#D9728A"), 50007: flask("#E59AA8", GOLD),
        50026: powder(GREEN), 50027: gourd("#D9A441"), 50028: pill("#F0C850", 2),
        60001: deed(), 60002: tally(), 60003: feather_fan(), 60004: ruyi(), 60005: bowl(), 60006: pipa(), 60007: bell(), 60008: glow() + qin(),
        60009: weapon("M-12 6Q16 20 10 100H-8Q-2 50 -12 6Z", grip(VERMILION), stars),
        60010: weapon("M0 -4L8 12V100H-8V12Z", grip(BLUE_DARK), fine("M0 10V98", STONE)),
        60011: glow() + weapon("M-14 -2Q30 14 16 68H-6V44L-16 38L-4 32Q-4 14 -14 -2Z", rod("M2 70V146", GREEN_DARK, 5) + shaded(oval(3, 70, 12, 8), GOLD)),
        60012: horse("#E8E0D0", STONE), 60013: horse("#46403E", "#242020", PAPER_LIGHT), 60014: glow() + horse("#B8482C", "#4A2018"),
        60015: book(GREEN, "诗经"), 60016: book(BLUE_DARK, "论语"), 60017: glow() + book("#8A3A2C", "史记"),
        60018: abacus(), 60019: compass(), 60020: glow() + seismoscope(),
    }
    for art, colour in enumerate(ART_COLOURS):
        drawn.update({50008 + 3 * art + grade: pill(colour, grade) for grade in range(3)})
    return drawn


def pictures():
    for item, drawing in icons().items():
        yield f"Item/Item_{item}", svg(192, 192, drawing, view=(128, 128))
        yield f"Emoji/Emoji_{item}", svg(64, 64, drawing, view=(128, 128))
