"""The family news: the five ceremonies' emblems, the blessing token, the two tombstones and the crowning's mystery."""

import math
import random

from ink import *
from landscape import hall, massif, mist, paper_grain, pine


def fine(d, colour=INK, width=3):
    return path(d, stroke=colour, width=width)


def shine(d, width=4):
    return path(d, stroke="#FFFFFF", width=width, opacity=0.55)


def pomegranate():
    """Many seeds, many sons: the emblem of a pregnancy."""
    return (shaded("M64 30Q100 30 104 70Q104 110 64 114Q24 110 24 70Q28 30 64 30Z", VERMILION)
            + shaded("M50 32L54 16L64 26L74 16L78 32Q64 38 50 32Z", darker(VERMILION, 0.2), 2.5)
            + shaded("M48 62Q64 50 80 62Q84 86 64 96Q44 86 48 62Z", "#F2D7C5", 2)
            + "".join(circle(x, y, 4, "#D4493A", width=1.2) for x, y in ((56, 66), (64, 62), (72, 66), (58, 76), (68, 76),
                                                                          (63, 86), (54, 84), (74, 84)))
            + shaded("M92 20Q108 14 114 26Q102 32 92 20Z", GREEN, 2) + shine("M36 56Q38 44 48 38"))


def rattle_drum():
    """The pellet drum shaken over a newborn."""
    beads = "".join(circle(x, 58, 6, GOLD, width=2) + fine(f"M{x + (10 if x < 64 else -10)} 58H{x}", INK, 1.5) for x in (20, 108))
    return (fine("M64 86V122", WOOD_DARK, 8) + fine("M64 86V122", OCHRE, 4) + beads
            + shaded(oval(64, 58, 30, 30), VERMILION) + shaded(oval(64, 58, 22, 22), "#F4DDB0", 2)
            + text(64, 68, 26, "囍", VERMILION, font_weight="bold") + shaded("M40 58H30M88 58H98", GOLD, 2))


def first_birthday():
    """A red cloth with a brush and an abacus laid on it."""
    beads = "".join(shaded(oval(x, y, 5, 3), WOOD_DARK, 1.2) for x in (44, 58, 72) for y in (90, 98))
    return (shaded("M8 96L64 70L120 94L64 122Z", VERMILION, 2.5) + path("M20 96L64 78L108 94L64 114Z", stroke=GOLD_LIGHT, width=1.2)
            + shaded("M30 84H86V104H30Z", PAPER_DARK, 2) + beads + fine("M30 94H86", WOOD, 2)
            + fine("M74 24L96 80", GOLD, 7) + shaded("M92 76Q92 94 100 100Q104 88 100 74Z", PAPER_LIGHT, 2)
            + shaded(oval(40, 52, 16, 16), GOLD) + text(40, 60, 20, "周", WOOD_DARK, font_weight="bold"))


def cap():
    """The scholar's cap put on at the coming of age."""
    return (shaded("M20 92Q64 76 108 92L104 106Q64 94 24 106Z", INK_SOFT, 3)
            + shaded("M30 90Q30 40 64 34Q98 40 98 90Q64 80 30 90Z", "#2E2A2C")
            + shaded("M56 20H72V38H56Z", GOLD, 2.5) + fine("M18 52H110", GOLD, 5) + circle(18, 52, 5, GOLD_LIGHT, width=2)
            + circle(110, 52, 5, GOLD_LIGHT, width=2) + fine("M18 58Q12 84 20 110M110 58Q116 84 108 110", VERMILION, 3)
            + shine("M40 78Q40 54 58 44"))


def incense():
    """Three sticks of incense in a bronze burner."""
    smoke = "".join(path(f"M{x} 40Q{x - 8} 28 {x} 18Q{x + 8} 8 {x} 0", stroke=STONE, width=2, opacity=0.8) for x in (48, 64, 80))
    return (smoke + "".join(fine(f"M{x} 80L{x} 40", VERMILION, 3) + circle(x, 40, 2.5, "#E8A23A", None) for x in (48, 64, 80))
            + shaded("M22 78H106Q102 112 64 114Q26 112 22 78Z", "#7C6A3C") + shaded("M16 72H112V82H16Z", "#9C8646", 2.5)
            + shaded("M34 112L28 124H40ZM94 112L100 124H88Z", "#7C6A3C", 2) + fine("M40 94H88", GOLD_LIGHT, 2))


def bless_token():
    """A red wooden prayer board hung by a cord, as in a temple's wishing tree."""
    return (fine("M64 0V26", VERMILION, 3) + circle(64, 26, 6, GOLD, width=2)
            + shaded("M34 30H94V156L64 176L34 156Z", "#B3472F") + path("M42 40H86V150L64 166L42 150Z", stroke=GOLD_LIGHT, width=2)
            + fine("M56 176V208M64 178V214M72 176V208", VERMILION, 3) + shine("M46 46V140", 3))


def bough(root_x, root_y, mid_x, mid_y, tip_x, tip_y, thick):
    """A bough that grows out of the trunk and tapers to its tip, where a spray of leaves ends it."""
    upper = f"M{root_x} {root_y - thick}Q{mid_x} {mid_y - thick * 0.5} {tip_x} {tip_y - 2}"
    lower = f"L{tip_x} {tip_y + 2}Q{mid_x} {mid_y + thick * 0.5} {root_x} {root_y + thick}Z"
    spray = "".join(shaded(lobed(tip_x + dx, tip_y + dy, 34, 22, 7, tip_x + i), GREEN if i % 2 else GREEN_DARK, 2)
                    for i, (dx, dy) in enumerate(((0, -16), (-22 if tip_x < root_x else 22, 4), (0, 18))))
    return shaded(upper + lower, WOOD, 2.5) + spray


def lobed(x, y, rx, ry, lobes, seed):
    """Path data of a mass with a scalloped edge: a ring of bulges round an ellipse, each a little unlike the next."""
    rng = random.Random(seed)
    points = []
    for i in range(lobes):
        angle = 2 * math.pi * i / lobes + rng.uniform(-0.1, 0.1)
        reach = rng.uniform(0.92, 1.04)
        points.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(lobes):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % lobes]
        bulge = math.hypot(bx - ax, by - ay) * rng.uniform(0.56, 0.66)
        d += f"A{bulge:.1f} {bulge:.1f} 0 0 1 {bx:.1f} {by:.1f}"
    return d + "Z"


def leaf_mass(x, y, rx, ry, colour, seed):
    """A mass of foliage with a leafy edge: a shaded body, clumps of leaves drawn in below, and lit clumps above
    where the sun falls."""
    rng = random.Random(seed)
    body = shaded(lobed(x, y, rx, ry, max(7, round((rx + ry) / 24)), seed), colour, 2.5)
    clumps = "".join(
        fine(f"M{x + rx * dx - 16:.0f} {y + ry * dy:.0f}q8 -10 16 0q8 -10 16 0", darker(colour, 0.3), 2)
        for dx, dy in ((-0.5, 0.1), (0.05, 0.42), (0.45, 0.18), (-0.2, 0.55), (0.3, -0.2)))
    lit = "".join(path(lobed(x + rx * dx, y + ry * dy, rx * share, ry * share * 0.8, 6, seed + 7 * i),
                       lighter(colour, 0.35), "none", 0, opacity=0.55)
                  for i, (dx, dy, share) in enumerate(((-0.32, -0.38, 0.34), (0.18, -0.5, 0.24))))
    speckle = "".join(ellipse(x + rx * rng.uniform(-0.6, 0.6), y + ry * rng.uniform(-0.6, 0.1), 5, 3.5,
                              lighter(colour, 0.5), None, opacity=0.35) for _ in range(4))
    return body + clumps + lit + speckle


def wishing_tree():
    """The old tree whose boughs carry the blessing boards: a full crown of leaf masses above the upper boughs, a
    gnarled trunk that forks up into the crown, twigs that tie each bough to the leaves, bark and a red cord round the
    trunk, roots gripping the ground, and grass at its foot."""
    # A domed crown: dark masses behind, lit ones in front, lower at the flanks so the outline rounds off.
    back = [(255, 126, 150, 84), (520, 120, 190, 80), (785, 126, 150, 84), (118, 186, 84, 62), (882, 186, 84, 62)]
    front = [(370, 168, 140, 80), (670, 168, 140, 80), (520, 182, 122, 70), (222, 214, 100, 50), (818, 214, 100, 50)]
    leaves = ("".join(leaf_mass(x, y, rx, ry, GREEN_DARK, 11 + i) for i, (x, y, rx, ry) in enumerate(back))
              + "".join(leaf_mass(x, y, rx, ry, GREEN, 31 + i) for i, (x, y, rx, ry) in enumerate(front)))
    # The trunk runs on into the crown, where the leaves hide its forks.
    trunk = shaded("M470 740Q490 560 478 400Q470 300 400 200L430 190Q492 262 508 300Q514 220 500 150H540"
                   "Q530 230 532 300Q552 262 610 190L640 200Q566 300 556 400Q546 560 560 740Z", WOOD_DARK)
    bark = (fine("M492 720Q505 600 488 470M530 720Q520 610 538 500M512 690Q518 640 510 590", darker(WOOD_DARK, 0.35), 2)
            + shaded(oval(522, 560, 12, 18), darker(WOOD_DARK, 0.2), 2)
            + fine("M494 420Q504 380 500 340M540 430Q532 390 538 350", darker(WOOD_DARK, 0.35), 1.5))
    roots = (shaded("M470 740Q440 728 392 744L470 746Z", WOOD_DARK, 2) + shaded("M560 740Q600 726 648 744L560 746Z",
                                                                             WOOD_DARK, 2))
    cord = (shaded("M476 612Q520 626 566 608L568 626Q520 646 474 630Z", VERMILION, 2)
            + fine("M500 632Q494 672 486 700M510 634Q512 676 520 706", VERMILION, 4)
            + shine("M484 618Q520 630 556 616", 2))
    # Each upper bough sends twigs up into the leaves above it, so that it hangs from the crown, not beside it.
    twigs = "".join(fine(d, WOOD_DARK, 6) + fine(d, WOOD, 3)
                    for d in ("M200 290Q190 262 176 238", "M330 282Q340 258 356 236", "M420 300Q430 272 424 250",
                              "M800 290Q810 262 824 238", "M670 282Q660 258 644 236", "M600 300Q590 272 596 250"))
    boughs = (bough(500, 336, 300, 262, 70, 298, 12) + bough(530, 336, 720, 262, 930, 298, 12)
              + bough(505, 488, 320, 436, 120, 468, 10) + bough(535, 488, 700, 436, 880, 468, 10))
    ground = shaded("M260 742Q520 696 790 742Z", OCHRE, 2)
    tufts = "".join(fine(f"M{x} {y}l-7 -14M{x} {y}l0 -17M{x} {y}l7 -14", GREEN_DARK, 2.5)
                    for x, y in ((330, 734), (400, 724), (640, 724), (716, 734)))
    # The boughs go in under the trunk, which hides where they grow from it.
    return svg(1000, 760, ground, roots, boughs, trunk, bark, cord, twigs, leaves, tufts)


def tombstone(stone):
    """Tall enough for a compound surname, a two-character given name and "之墓" in one column with room to spare."""
    if stone:
        return svg(160, 296, shaded("M20 292V60Q20 12 80 8Q140 12 140 60V292Z", "#8E8C84"),
                   path("M34 274V66Q34 26 80 22Q126 26 126 66V274", stroke="#C8C5BA", width=2),
                   shaded("M8 276H152V296H8Z", "#6E6C65", 2.5), shine("M32 80V250", 3))
    return svg(120, 296, shaded("M22 292V32L60 10L98 32V292Z", WOOD), path("M32 274V40L60 24L88 40V274", stroke=OCHRE, width=2),
               shaded("M10 276H110V296H10Z", WOOD_DARK, 2.5), fine("M40 60V250", darker(WOOD, 0.2), 1.5))


def grass(seed, top, bottom, left, right, count, colour):
    """Short blades scattered over a stretch of ground, denser and taller towards the front."""
    rng = random.Random(seed)
    blades = []
    for _ in range(count):
        depth = rng.random() ** 0.7
        x, y = rng.uniform(left, right), top + (bottom - top) * depth
        tall = 5 + 9 * depth
        blades.append(f"M{x:.0f} {y:.0f}l{rng.uniform(-4, 4):.1f} {-tall:.1f}")
    return path("".join(blades), stroke=colour, width=1.6, opacity=0.55)


def wall(seed, top, bottom, left, right, course=3):
    """A dry-stone retaining wall: a lit coping on top, then courses of blocks with their joints staggered."""
    rng = random.Random(seed)
    face = (linear(f"wall{seed}", "#B9B2A0", "#8F897A", "#746E62")
            + path(f"M{left} {top}H{right}V{bottom}H{left}Z", f"url(#wall{seed})", INK, 2))
    joints, height = [], (bottom - top - 8) / course
    for row in range(course):
        y = top + 8 + row * height
        joints.append(f"M{left} {y:.0f}H{right}")
        x = left + rng.uniform(0, 40)
        while x < right:
            joints.append(f"M{x:.0f} {y:.0f}v{height:.0f}")
            x += rng.uniform(46, 78)
    moss = "".join(ellipse(rng.uniform(left, right), top + rng.uniform(6, bottom - top), rng.uniform(4, 9), 2.5,
                           GREEN_DARK, None, opacity=0.45) for _ in range((right - left) // 40))
    coping = (path(f"M{left - 6} {top - 4}H{right + 6}V{top + 8}H{left - 6}Z", "#CFC8B4", INK, 2)
              + path(f"M{left} {top - 1}H{right}", stroke="#FFFFFF", width=2, opacity=0.5))
    return face + path("".join(joints), stroke=darker("#746E62", 0.3), width=1.5, opacity=0.8) + moss + coping


def tree_mass(x, y, r, colour):
    """A round broadleaf crown in ink wash: a soft body, dabs of darker leaves and a short trunk."""
    return (path(f"M{x - 3} {y + r * 0.6}L{x - 2} {y + r * 1.3}H{x + 3}L{x + 3} {y + r * 0.6}Z", WOOD_DARK, None)
            + ellipse(x, y, r, r * 0.78, colour, darker(colour, 0.35), 1.5, opacity=0.92)
            + "".join(ellipse(x + dx * r, y + dy * r, r * 0.28, r * 0.18, darker(colour, 0.3), None, opacity=0.6)
                      for dx, dy in ((-0.4, 0.1), (0.3, -0.25), (0.1, 0.35), (0.5, 0.2), (-0.2, -0.4)))
            + ellipse(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.2, lighter(colour, 0.4), None, opacity=0.5))


def lantern(x, y):
    """A stone lantern standing on (x, y): a footed post, a lit firebox and a curled cap."""
    return (shaded(f"M{x - 16} {y}H{x + 16}L{x + 12} {y - 8}H{x - 12}Z", "#A29E92", 1.8)
            + shaded(f"M{x - 6} {y - 8}V{y - 34}H{x + 6}V{y - 8}Z", "#A29E92", 1.8)
            + shaded(f"M{x - 14} {y - 34}H{x + 14}V{y - 40}H{x - 14}Z", "#A29E92", 1.8)
            + shaded(f"M{x - 11} {y - 40}V{y - 60}H{x + 11}V{y - 40}Z", "#8E8A7E", 1.8)
            + rect(x - 5, y - 56, 10, 12, "#F0C96A", None, opacity=0.9)
            + shaded(f"M{x - 22} {y - 60}Q{x} {y - 78} {x + 22} {y - 60}Q{x + 26} {y - 58} {x + 24} {y - 64}"
                     f"Q{x} {y - 88} {x - 24} {y - 64}Q{x - 26} {y - 58} {x - 22} {y - 60}Z", "#8E8A7E", 1.8)
            + circle(x, y - 82, 4, "#8E8A7E", width=1.5))


def shrub(x, y, r, seed):
    """A low dome of leaf dabs standing on (x, y), shadowed at its foot and lit on top."""
    rng = random.Random(seed)
    dabs = []
    for row, (rise, colour) in enumerate(((0.25, GREEN_DARK), (0.6, "#3F7A5E"), (0.95, GREEN))):
        across = r * (1 - 0.3 * row)
        for _ in range(4 - row):
            dabs.append(ellipse(x + rng.uniform(-across, across) * 0.7, y - r * rise + rng.uniform(-3, 3),
                                r * rng.uniform(0.42, 0.55), r * rng.uniform(0.3, 0.38), colour, darker(GREEN_DARK, 0.3),
                                1.2))
    return ellipse(x, y, r * 1.1, r * 0.18, "#2F4A35", None, opacity=0.3) + "".join(dabs)


def graveyard():
    """The family's burial ground, seen from its foot: ink-wash peaks far off, a wooded slope with a shrine half lost
    in mist, then two grassed terraces held by stone walls, one for each row of graves, and stone steps in the middle
    that climb from the forecourt to an incense burner at the foot of the upper wall. The lower terrace is deep enough
    for a whole stone below the wall, and its middle never holds a grave: the walk and the burner stand there. The rows'
    feet lie where the screen stands its stones: 298 and 598 of 680."""
    sky = linear("gravesky", "#EADCB8", PAPER, "#E8E2CC") + rect(0, 0, 1000, 680, "url(#gravesky)", None)
    far = group("".join(massif(seed, x, 170, 420, height, 0.6, 3)
                        for seed, x, height in ((31, 120, 150), (32, 430, 110), (33, 700, 160), (34, 960, 130))))
    middle = (massif(36, 250, 230, 520, 190, 0.38, 4) + massif(37, 820, 240, 560, 210, 0.3, 4)
              + mist(500, 175, 1200, 70))
    slope = (linear("graveslope", "#8DB58A", "#6F9E78", "#5E8C68")
             + path("M0 150Q140 120 300 140Q460 100 620 132Q800 104 1000 128V360H0Z", "url(#graveslope)",
                    darker(GREEN_DARK, 0.2), 2))
    woods = "".join(tree_mass(x, y, r, colour) for x, y, r, colour in (
        (40, 150, 34, GREEN_DARK), (120, 138, 28, GREEN), (350, 128, 26, GREEN_DARK), (440, 122, 30, GREEN),
        (560, 126, 24, GREEN_DARK), (680, 122, 28, GREEN), (760, 116, 24, GREEN_DARK), (980, 130, 32, GREEN)))
    rng = random.Random(35)
    # The wood thins into the mist as the slope runs down to the terraces.
    copse = "".join(ellipse(rng.uniform(0, 1000), y, rng.uniform(10, 18), rng.uniform(7, 11),
                            rng.choice((GREEN_DARK, GREEN, "#3F7A5E")), None, opacity=0.75 - (y - 150) / 200)
                    for y in range(150, 250, 6) for _ in range(16))
    shrine = group(hall(0, 0, 120), x=660, y=118, scale=0.62)
    trail = path("M720 360Q760 290 700 230Q660 180 672 122", stroke="#C9B98E", width=7, opacity=0.8)
    pines = (pine(210, 168, 0.9) + pine(270, 160, 0.7, True) + pine(880, 158, 0.85, True) + pine(590, 150, 0.6))
    haze = mist(500, 250, 1300, 90) + mist(160, 300, 500, 60) + mist(840, 300, 500, 60)
    upper = (linear("graveupper", "#A9C795", "#8DB47E", "#7AA26C")
             + path("M0 240Q250 226 500 234Q750 224 1000 238V310H0Z", "url(#graveupper)", darker(GREEN_DARK, 0.1), 2)
             + grass(41, 246, 300, 0, 1000, 260, GREEN_DARK))
    upper_wall = wall(42, 300, 340, 0, 1000)
    lower = (linear("gravelower", "#9FC08C", "#8AB07A", "#739B66")
             + path("M0 340H1000V606H0Z", "url(#gravelower)", None, 0)
             + grass(43, 348, 600, 0, 1000, 580, GREEN_DARK)
             + "".join(ellipse(x, y, 5, 3, color, None, opacity=0.85)
                       for x, y, color in ((130, 470, "#E8E0C8"), (300, 560, "#E3B65A"), (430, 430, "#E8E0C8"),
                                           (610, 520, "#E3B65A"), (760, 450, "#E8E0C8"), (690, 590, "#E8E0C8"))))
    # A flagged walk from the steps to the burner.
    flags = "".join(shaded(f"M{500 - w} {y}H{500 + w}L{500 + w + 4} {y + h}H{500 - w - 4}Z", "#C4BCA6", 1.5)
                    for y, w, h in ((432, 32, 26), (464, 35, 30), (500, 38, 34), (540, 42, 40)))
    lower_wall = wall(44, 604, 644, 0, 1000, 2)
    forecourt = (path("M0 644H1000V680H0Z", "#C9B98E", None) + grass(45, 650, 680, 0, 1000, 90, darker(GREEN_DARK, 0.1)))
    # The flight cuts through the lower wall, each tread wider and nearer than the one above it.
    steps = (path("M434 600H566L590 680H410Z", "#7E786A", INK, 2)
             + "".join(shaded(f"M{436 - i * 6} {600 + i * 20}H{564 + i * 6}L{568 + i * 6} {612 + i * 20}"
                              f"H{432 - i * 6}Z", "#C4BCA6", 1.8) for i in range(4)))
    shadow = linear("graveshadow", ("#2F4A35", 0.55), ("#2F4A35", 0)) + rect(0, 340, 1000, 40, "url(#graveshadow)", None)
    patches = "".join(ellipse(x, y, rx, ry, colour, None, opacity=0.35) for x, y, rx, ry, colour in (
        (150, 520, 160, 40, "#6E9A5E"), (780, 540, 190, 46, "#6E9A5E"), (330, 440, 140, 26, "#B9D2A0"),
        (700, 430, 120, 22, "#B9D2A0"), (240, 300, 200, 22, "#B9D2A0"), (760, 296, 220, 24, "#6E9A5E")))
    # The burner stands at the walk's head, moved there from the right end of the terrace where it was drawn.
    burner = group(shaded("M902 590H968L962 576H908Z", "#8E8C84", 2) + shaded("M906 576Q900 540 935 536Q970 540 964 576Z",
                                                                       "#7C6A3C", 2.2)
              + shaded("M898 540H972V530H898Z", "#9C8646", 2) + fine("M926 530V512M935 530V506M944 530V512",
                                                                        VERMILION, 2.5)
              + "".join(path(f"M{x} 506Q{x - 8} 490 {x} 474Q{x + 8} 458 {x} 440", stroke=STONE, width=2,
                             opacity=0.55) for x in (926, 935, 944)), x=-435, y=-166)
    hedge = "".join(shrub(x, 360, 20, i) for i, x in enumerate(range(30, 1000, 72)))
    front = (shrub(40, 668, 40, 50) + shrub(140, 676, 30, 51) + shrub(860, 676, 30, 52) + shrub(960, 668, 40, 53)
             + lantern(372, 676) + lantern(628, 676))
    light = radial("gravelight", ("#F6E7B8", 0.5), ("#F6E7B8", 0), x=0.15, y=0.1, radius=0.8) + rect(0, 0, 1000, 680,
                                                                                                   "url(#gravelight)", None)
    return svg(1000, 680, sky, far, middle, slope, copse, trail, shrine, woods, pines, haze, upper, upper_wall, lower,
               patches, shadow, hedge, mist(500, 380, 1200, 50), flags, burner, lower_wall, forecourt, steps,
               front, light, paper_grain(1000, 680, 0.1))


def mystery():
    """The seal that hides the education trait until the crowning ends."""
    return svg(240, 240, shaded(oval(120, 120, 110, 110), GOLD), circle(120, 120, 92, "#F6E4A8", INK, 3),
               circle(120, 120, 80, stroke=GOLD, width=2), text(120, 164, 130, "?", VERMILION, font_weight="bold"))


def lock_shackle():
    """The bronze bar of a lock, drawn apart from its body so that it can turn."""
    return svg(96, 96, path("M24 90V40Q24 10 48 10Q72 10 72 40V58", stroke=INK, width=16),
               path("M24 90V40Q24 10 48 10Q72 10 72 40V58", stroke="#B08A3E", width=9))


def lock_body():
    return svg(96, 80, shaded("M8 10H88V72H8Z", GOLD), shaded(oval(48, 34, 9, 9), WOOD_DARK, 2),
               path("M48 40V58", stroke=WOOD_DARK, width=6), path("M16 18H80", stroke=GOLD_LIGHT, width=3))


def pictures():
    for name, draw in (("conception", pomegranate), ("birth", rattle_drum), ("fortune_pick", first_birthday),
                       ("crown", cap), ("death", incense)):
        yield f"UI/JoyfulNews/news_{name}", svg(128, 128, draw())
    yield "UI/JoyfulNews/news_token", svg(128, 216, bless_token())
    yield "UI/JoyfulNews/news_tree", wishing_tree()
    yield "UI/JoyfulNews/news_tomb_stone", tombstone(True)
    yield "UI/JoyfulNews/news_tomb_wood", tombstone(False)
    yield "UI/JoyfulNews/news_graveyard", graveyard()
    yield "UI/JoyfulNews/news_mystery", mystery()
    yield "UI/JoyfulNews/news_lock_shackle", lock_shackle()
    yield "UI/JoyfulNews/news_lock_body", lock_body()
