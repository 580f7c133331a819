"""Caps, crowns, pins and flowers: what is worn in the hair and keeps its own colour."""

import ink
from brush import (GAUZE, IVORY, JADE, LINE, PINK, along, band, bead, blossom, flat, glow, painted, pair, stroke, whole)

GAUZE_SHEEN = "#8A8FA0"


def pin(x1, y1, x2, y2, colour):
    return band(f"M{x1} {y1}L{x2} {y2}", colour, 4) + bead(x2, y2, 7, colour)


def crown(colour):
    ribs = pair(*(stroke(f"M{x} 122Q{x * 1.4} 90 {x * 0.8} 62", 2.2, ink.darker(colour, 0.45)) for x in (8, 20)))
    return (pin(-64, 102, 64, 98, ink.GOLD_LIGHT) + painted(whole("M0 56C22 56 38 70 35 122Q18 130 0 130"), colour, ribs) +
            band("M-34 121Q0 133 34 121", ink.GOLD, 7) + bead(0, 104, 7, ink.VERMILION))


def lotus_crown(colour):
    petal = painted(whole("M0 -66C22 -46 24 -16 0 0"), colour, stroke("M0 -50L0 -8", 2, ink.GOLD), width=2, shade=0.1)
    return pin(72, 112, -72, 112, ink.GOLD) + "".join(
        ink.group(petal, x=angle / 3, y=134, rotate=angle) for angle in (-44, 44, -22, 22, 0))


def ribbon(d, colour, width=15):
    return stroke(d, width, colour, 0.7, outline=LINE)


def knot_tie(colour):
    return (ribbon("M22 120C70 90 110 120 138 170", colour) + ribbon("M22 122C80 116 110 170 122 224", colour) +
            band("M-26 119Q0 129 26 119", colour, 11))


def knot_cloth(colour):
    folds = pair(stroke("M8 120Q24 96 18 68", 2.2, ink.darker(colour, 0.5)))
    return (pair(ribbon("M24 122C84 112 124 170 126 262", colour)) +
            painted(whole("M0 56C48 56 54 100 30 124L0 128"), colour, glow(-12, 78, 22, 16, "#FFFFFF", 0.3), folds) +
            band("M-30 122Q0 132 30 122", ink.lighter(colour), 8))


def headband(colour):
    return (painted(whole("M0 190C50 190 86 200 109 220L108 240C84 220 50 211 0 211"), colour, width=2, shade=0.08) +
            ink.ellipse(0, 200, 13, 11, ink.GOLD, LINE, 1.5) + bead(0, 200, 7, JADE))


SOFT_WINGS = ribbon("M96 190C150 200 128 290 156 372", GAUZE, 26)
ROUND_WINGS = painted("M96 190C130 160 204 152 204 184C204 216 130 208 96 198Z", "#484A56")


def futou(wing):
    return (pair(wing) + painted(whole("M0 56C50 56 68 76 70 140L0 140"), GAUZE, glow(-20, 82, 34, 20, GAUZE_SHEEN, 0.5)) +
            painted(whole("M0 112C78 112 114 160 112 236C84 210 50 204 0 204"), GAUZE, glow(-40, 146, 54, 26, GAUZE_SHEEN, 0.5),
                    pair(stroke("M0 134Q60 150 108 206", 2.4, GAUZE_SHEEN))) + bead(0, 186, 8, JADE))


def tall_cap():
    return (painted(whole("M0 48L78 56L88 200L0 200"), "#474550", glow(-24, 84, 50, 34, GAUZE_SHEEN, 0.45)) +
            pair(painted("M0 128L112 100L111 234C84 210 50 204 0 206Z", GAUZE, stroke("M8 136L104 112", 3, GAUZE_SHEEN))))


def scholar_cap(colour):
    return (pair(ribbon("M100 200C140 250 116 330 138 410", colour, 22)) +
            painted(whole("M0 84L88 92L112 232C84 210 50 204 0 204"), colour) +
            painted(whole("M0 68L92 76L108 142L0 150"), ink.lighter(colour, 0.14)) +
            band("M-108 222C-60 190 60 190 108 222", ink.lighter(colour, 0.4), 9) +
            ink.rect(-13, 166, 26, 22, IVORY, LINE, 1.6, 5))


def straw_hat():
    weave = (stroke(f"M0 62L{x} 226", 2, "#8A6630", opacity=0.7) for x in range(-200, 201, 25))
    hoops = (ink.path(f"M{-r} {66 + r * 0.66}Q0 {66 + r * 0.95} {r} {66 + r * 0.66}", "none", "#8A6630", 1.6)
             for r in (50, 100, 150))
    return (pair(stroke("M100 220C104 330 70 400 4 424", 3.4, ink.WOOD)) +
            painted(whole("M0 62C50 100 130 160 196 192C150 216 70 218 0 218"), "#DDBE7C", *weave, *hoops) +
            bead(0, 66, 9, ink.WOOD))


def turban(colour, *details):
    folds = (stroke(f"M-108 {222 - i * 24}Q0 {186 - i * 26} {104 - i * 10} {172 - i * 16}", 2.6, ink.darker(colour, 0.5))
             for i in range(4))
    return painted(whole("M0 92C84 92 126 160 113 240C84 212 50 204 0 202"), colour, glow(-36, 130, 60, 30, "#FFFFFF", 0.3),
                   *folds, stroke("M112 226Q50 176 -10 178", 2.6, ink.darker(colour, 0.5)), *details)


def kerchief(colour):
    print_ = (blossom(x, y, 8, IVORY) for x, y in along("M-104 190C-70 100 70 100 104 190", 8))
    return (ribbon("M112 220Q160 230 164 290", colour, 28) + ribbon("M112 220Q138 270 126 320", colour, 24) +
            painted(whole("M0 94C88 94 130 160 121 244C104 186 60 158 0 158"), colour, *print_))


def bow(x, y, colour):
    loop = painted("M0 0C10 -24 34 -14 26 4Q14 10 0 0Z", colour, width=1.8, shade=0.08)
    return ink.group(pair(ribbon("M0 0Q16 24 12 58", colour, 10), loop), bead(0, 0, 6, ink.GOLD), x=x, y=y)


def sprig(x, y, colour):
    leaves = "".join(stroke(f"M0 0Q{dx / 2} {dy / 2 - 6} {dx} {dy}", 12, ink.GREEN, outline=ink.GREEN_DARK)
                     for dx, dy in ((36, -10), (-26, -26)))
    return ink.group(leaves, blossom(18, 17, 13, colour), blossom(-19, -6, 11, colour), blossom(0, 0, 18, colour), x=x, y=y)


def dangle(x, y, colour):
    """A pin whose strings of beads swing with each step."""
    out = 1 if x > 0 else -1
    tip = x + out * 34
    strings = "".join(ink.path(f"M{tip + dx} {y}v{length}", "none", ink.GOLD, 2) + bead(tip + dx, y + length / 2, 3.4) +
                      bead(tip + dx, y + length, 5.5, colour) for dx, length in ((-9, 46), (0, 68), (9, 52)))
    return band(f"M{x - out * 34} {y + 16}L{tip} {y}", ink.GOLD, 4) + strings + blossom(tip, y, 14, ink.GOLD)


def earrings(colour):
    return pair(ink.path("M106 322v20", "none", ink.GOLD, 2.2), bead(106, 324, 3, ink.GOLD), bead(106, 347, 7, colour))


def pearls(d):
    return "".join(bead(x, y, 5.5) for x, y in along(d, 14))


def comb(colour):
    teeth = (stroke(f"M{x * 0.7} 150L{x} 122", 1.8, ink.darker(colour, 0.5)) for x in range(-36, 37, 8))
    return (painted(whole("M0 106C28 106 44 122 46 146Q22 138 0 138"), colour, *teeth, width=2, shade=0.1) +
            bead(0, 117, 6, ink.VERMILION))


def diadem(colour):
    leaf = painted(whole("M0 -42C17 -28 17 -10 0 0"), ink.GOLD, bead(0, -20, 5, colour), width=1.8, shade=0.08)
    return "".join(ink.group(leaf, x=angle * 0.8, y=146 + abs(angle) / 10, rotate=angle) for angle in (-56, 56, -28, 28, 0))


def phoenix_crown():
    plume = lambda angle: ink.group(stroke("M0 0Q-10 -50 0 -96", 27, ink.GOLD, 0.75, outline=LINE),
                                    bead(-3, -70, 7, "#3E9AA8"), y=150, rotate=angle)
    return (pair(dangle(104, 146, ink.VERMILION), *(plume(angle) for angle in (72, 48, 24))) + plume(0) +
            band("M-84 166Q0 122 84 166", "#3E8AA0", 15) + pearls("M-84 176Q0 134 84 176") + bead(0, 140, 11, ink.VERMILION))


def garland():
    colours = (PINK, IVORY, "#E0707A", ink.GOLD_LIGHT)
    arc = "M-108 200C-80 104 80 104 108 200"
    return band(arc, ink.GREEN, 12) + "".join(blossom(x, y, 15 + i % 2 * 6, colours[i % 4], 1 + i % 2)
                                              for i, (x, y) in enumerate(along(arc, 9)))


def _bonnet(colour):
    return (painted(whole("M0 146C90 146 132 210 118 316C104 256 64 234 0 234"), colour) +
            band("M-114 306C-96 212 96 212 114 306", IVORY, 15))


def tiger_bonnet():
    ear = painted(ink.oval(80, 166, 29, 29), "#E09A3C", flat(ink.oval(82, 162, 15, 15), PINK))
    stripes = stroke("M116 226L86 232", 9) + stroke("M104 198L80 210", 8)
    brow = ink.path("M-14 166H14M-11 179H11M-17 193H17M0 166V193", "none", LINE, 4.5)
    return pair(ear) + _bonnet("#E09A3C") + pair(stripes, bead(46, 198, 14), ink.circle(45, 199, 7, LINE, "none")) + brow


def flower_bonnet():
    return _bonnet("#E58C98") + sprig(70, 194, IVORY) + blossom(-58, 190, 13, ink.GOLD_LIGHT) + bow(0, 150, ink.VERMILION)
