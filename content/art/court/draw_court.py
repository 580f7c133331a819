"""The marks of the court and the examination: an official's hat and helmet, the seals of the results lists, the
bubble of a flattery line, the sort arrows of the lists and the glints of a hidden spot at a scenic site."""

from ink import *


def hat():
    """A civil official's black gauze hat, its two wings spread level."""
    crown = shaded("M40 70Q40 38 64 36Q88 38 88 70Z", "#2E2A2A", 3)
    band = shaded("M30 66H98Q100 80 96 86H32Q28 80 30 66Z", "#3A3434", 3)
    wings = (shaded("M30 74Q16 66 4 72Q6 80 30 80Z", "#2E2A2A", 2.5)
             + shaded("M98 74Q112 66 124 72Q122 80 98 80Z", "#2E2A2A", 2.5))
    shine = path("M48 48Q56 40 66 40", stroke="#FFFFFF", width=3, opacity=0.45)
    return wings + crown + band + shine + rect(56, 70, 16, 8, GOLD, INK, 1.5, 2)


def helmet():
    """A general's helmet with its red plume and cheek guards."""
    plume = shaded("M64 10Q76 14 74 30Q70 24 64 26Q58 24 54 30Q52 14 64 10Z", VERMILION, 2.5)
    bowl = shaded("M30 74Q30 34 64 32Q98 34 98 74Z", "#8A8F95", 3)
    brim = shaded("M24 70H104V82H24Z", GOLD, 2.5)
    guards = shaded("M30 82H46V110Q36 108 30 98Z", "#7A7F86", 2.5) + shaded("M82 82H98V98Q92 108 82 110Z", "#7A7F86", 2.5)
    ridge = path("M64 32V70", stroke=GOLD_LIGHT, width=4)
    return plume + bowl + ridge + brim + guards + path("M40 50Q50 40 60 38", stroke="#FFFFFF", width=3, opacity=0.5)


def badge(colour, motif):
    """The motif on a round plaque, ringed in gold."""
    return svg(128, 128, circle(64, 67, 60, "#00000030", None), shaded(oval(64, 63, 60, 60), darker(colour, 0.1), 3),
               circle(64, 63, 52, lighter(colour, 0.78), GOLD, 3), group(motif(), x=14, y=12, scale=0.78))


def seal(colour, words, faded=False):
    """A square seal stamped in ink: two characters in a double border, the edge worn."""
    opacity = 0.75 if faded else 1
    glyphs = "".join(text(64, 40 + 44 * i, 38, word, fill=PAPER_LIGHT, font_weight="bold")
                     for i, word in enumerate(words))
    stamp = (rect(14, 8, 100, 112, colour, darker(colour, 0.3), 4, 10) + rect(22, 16, 84, 96, stroke=PAPER_LIGHT, width=2.5, radius=6)
             + glyphs + path("M18 30L14 44M112 84L116 98M40 118L54 120", stroke=PAPER, width=3))
    return svg(128, 128, tag("g", stamp, opacity=opacity, transform="rotate(-6 64 64)"))


def bubble():
    """A speech bubble of rice paper with a fine brown rim and its tail at the lower left."""
    body = ("M20 12H300Q318 12 318 30V96Q318 114 300 114H86L52 140L60 114H20Q2 114 2 96V30Q2 12 20 12Z")
    return svg(320, 144, path(body, PAPER_LIGHT, WOOD, 3), path("M16 22H304", stroke=GOLD_LIGHT, width=2))


def arrow(up):
    """An ink arrow on a small disc, pointing the way the list runs."""
    d = "M32 14L48 36H38V52H26V36H16Z" if up else "M32 52L48 30H38V14H26V30H16Z"
    return svg(64, 64, circle(32, 32, 28, PAPER_LIGHT, INK_SOFT, 2.5), shaded(d, GREEN if up else OCHRE, 2))


def glint():
    """A speck of yellow light, its rays fading out."""
    rays = "".join(path(f"M32 32L{x:.1f} {y:.1f}", stroke=GOLD_LIGHT, width=3, opacity=0.8) for x, y in ring(32, 32, 28, 8))
    return svg(64, 64, radial("glint", "#FFF6C8", "#F2C94C", ("#F2C94C", 0)), circle(32, 32, 30, "url(#glint)", None),
               rays, circle(32, 32, 9, "#FFF8D8", GOLD, 2))


def pictures():
    yield "UI/Court/court_civil", badge(BLUE, hat)
    yield "UI/Court/court_military", badge(VERMILION, helmet)
    yield "UI/Court/keju_passed", seal(VERMILION, "登科")
    yield "UI/Court/keju_failed", seal(STONE, "落第", faded=True)
    yield "UI/Court/bubble_flatter", bubble()
    yield "UI/Court/正序", arrow(True)
    yield "UI/Court/倒序", arrow(False)
    yield "UI/Court/scenic_glint", glint()
