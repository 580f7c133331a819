"""The family news: the five ceremonies' emblems, the blessing token, the two tombstones and the crowning's mystery."""

from ink import *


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
    spray = "".join(shaded(oval(tip_x + dx, tip_y + dy, 30, 20), GREEN if i % 2 else GREEN_DARK, 2)
                    for i, (dx, dy) in enumerate(((0, -16), (-22 if tip_x < root_x else 22, 4), (0, 18))))
    return shaded(upper + lower, WOOD, 2.5) + spray


def leaf_cluster(x, y, r, colour):
    """A round mass of foliage: a lit body, scalloped leaf edges drawn in, and a light patch where the sun falls."""
    body = shaded(oval(x, y, r, r * 0.8), colour, 2.5)
    scallops = "".join(
        fine(f"M{x + dx - 14} {y + dy}q14 -12 28 0", darker(colour, 0.3), 2)
        for dx, dy in ((-r * 0.45, -r * 0.2), (r * 0.1, -r * 0.38), (r * 0.4, -r * 0.05), (-r * 0.15, r * 0.2),
                       (r * 0.2, r * 0.4), (-r * 0.55, r * 0.3)))
    light = path(oval(x - r * 0.3, y - r * 0.32, r * 0.38, r * 0.22), lighter(colour, 0.45), "none", 0, opacity=0.6)
    return body + scallops + light


def wishing_tree():
    """The old tree whose boughs carry the blessing boards: a full crown of leaf masses, a gnarled trunk with bark and
    a red cord tied round it, roots gripping the ground, and grass at its foot."""
    crown = [(150, 230, 120), (320, 160, 130), (520, 136, 140), (720, 160, 130), (860, 235, 115), (420, 250, 125),
             (640, 255, 125)]
    leaves = "".join(leaf_cluster(x, y, r, GREEN if i % 2 else GREEN_DARK) for i, (x, y, r) in enumerate(crown))
    trunk = shaded("M470 740Q490 520 440 380Q500 420 520 300Q540 420 600 380Q540 520 560 740Z", WOOD_DARK)
    bark = (fine("M492 720Q505 600 488 470M530 720Q520 610 538 500M512 690Q518 640 510 590", darker(WOOD_DARK, 0.35), 2)
            + shaded(oval(522, 560, 12, 18), darker(WOOD_DARK, 0.2), 2)
            + fine("M470 420Q490 440 500 470M575 410Q556 432 548 460", darker(WOOD_DARK, 0.35), 1.5))
    roots = (shaded("M470 740Q440 728 392 744L470 746Z", WOOD_DARK, 2) + shaded("M560 740Q600 726 648 744L560 746Z",
                                                                             WOOD_DARK, 2))
    cord = (shaded("M476 612Q520 626 566 608L568 626Q520 646 474 630Z", VERMILION, 2)
            + fine("M500 632Q494 672 486 700M510 634Q512 676 520 706", VERMILION, 4)
            + shine("M484 618Q520 630 556 616", 2))
    boughs = (bough(500, 336, 300, 262, 70, 298, 12) + bough(530, 336, 720, 262, 930, 298, 12)
              + bough(505, 488, 320, 436, 120, 468, 10) + bough(535, 488, 700, 436, 880, 468, 10))
    ground = shaded("M260 742Q520 696 790 742Z", OCHRE, 2)
    tufts = "".join(fine(f"M{x} {y}l-7 -14M{x} {y}l0 -17M{x} {y}l7 -14", GREEN_DARK, 2.5)
                    for x, y in ((330, 734), (400, 724), (640, 724), (716, 734)))
    return svg(1000, 760, leaves, boughs, ground, roots, trunk, bark, cord, tufts)


def tombstone(stone):
    if stone:
        return svg(160, 240, shaded("M20 236V60Q20 14 80 10Q140 14 140 60V236Z", "#8E8C84"),
                   path("M34 226V66Q34 28 80 24Q126 28 126 66V226", stroke="#C8C5BA", width=2),
                   shaded("M8 222H152V240H8Z", "#6E6C65", 2.5), shine("M32 80V200", 3))
    return svg(120, 240, shaded("M22 236V34L60 12L98 34V236Z", WOOD), path("M32 226V42L60 26L88 42V226", stroke=OCHRE, width=2),
               shaded("M10 222H110V240H10Z", WOOD_DARK, 2.5), fine("M40 60V200", darker(WOOD, 0.2), 1.5))


def pine(x, y, size):
    """A pine of three tiers of needles on a leaning trunk, each tier shaded."""
    trunk = shaded(f"M{x - 5} {y + size * 1.3}Q{x - 2} {y + size * 0.6} {x} {y}L{x + 6} {y}Q{x + 4} {y + size * 0.6} "
                   f"{x + 7} {y + size * 1.3}Z", WOOD_DARK, 2)
    tiers = ""
    for i, (dy, half) in enumerate(((0.15, 0.55), (0.45, 0.8), (0.78, 1.0))):
        top, width = y + size * dy, size * half
        tiers += shaded(f"M{x - width} {top + size * 0.28}Q{x} {top - size * 0.22} {x + width} {top + size * 0.28}"
                        f"Q{x} {top + size * 0.46} {x - width} {top + size * 0.28}Z", GREEN_DARK if i % 2 else GREEN, 2)
    return trunk + tiers


def graveyard():
    """The family's burial ground: ink-wash peaks far off, a wooded slope with two terraces for the graves, stone
    steps at the foot below the lower row, where no grave stands on them, and pines standing guard at the sides."""
    far = (path("M0 120Q90 40 170 96Q240 20 330 84Q420 30 520 90Q620 14 720 80Q820 36 900 92Q960 60 1000 84V160H0Z",
                fill=lighter(BLUE_LIGHT, 0.35), stroke=lighter(BLUE, 0.5), width=2)
           + fine("M170 96Q200 110 230 104M520 90Q560 104 600 98M720 80Q760 96 800 90", lighter(BLUE, 0.5), 2))
    slope = (shaded("M0 130Q200 70 400 112Q600 60 800 104Q920 80 1000 110V480H0Z", GREEN_LIGHT, 3)
             + fine("M60 170Q240 130 420 160M560 150Q740 120 940 150", darker(GREEN_LIGHT, 0.25), 2)
             + fine("M40 230Q220 205 400 222M600 215Q800 195 980 218", darker(GREEN_LIGHT, 0.2), 1.5))
    terrace = (shaded("M0 290Q300 250 500 280Q720 250 1000 285V480H0Z", "#C9BE8C", 2.5)
               + fine("M0 300Q300 262 500 292Q720 262 1000 297", lighter("#C9BE8C", 0.4), 3)
               + fine("M80 380Q300 350 520 372Q760 350 960 378", darker("#C9BE8C", 0.15), 1.5))
    steps = "".join(shaded(f"M{466 - i * 8} {404 + i * 19}H{534 + i * 8}L{538 + i * 9} {416 + i * 19}H{462 - i * 9}Z",
                           STONE, 2) for i in range(4))
    tufts = "".join(fine(f"M{x} {y}l-6 -12M{x} {y}l0 -15M{x} {y}l6 -12", GREEN_DARK, 2)
                    for x, y in ((90, 270), (260, 262), (700, 258), (900, 268), (150, 440), (380, 420), (640, 430),
                                 (860, 446)))
    pines = "".join(pine(x, y, size) for x, y, size in ((60, 30, 90), (150, 10, 100), (870, 20, 96), (950, 44, 84)))
    return svg(1000, 480, far, slope, terrace, steps, tufts, pines)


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
