"""The six beasts of the bloodlines: a painted round fan for each card, and a badge for lists."""

import math

import ink
from ink import INK, circle, ellipse, group, path, shaded, smooth

SIZE = 512
BADGE_SIZE = 72
FLAME = "#E0793A"


def tapered(spine, widths):
    """The outline of a body that follows `spine`, as wide on each side as `widths` says."""
    left, right = [], []
    for i, ((x, y), width) in enumerate(zip(spine, widths)):
        (ax, ay), (bx, by) = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        length = math.hypot(bx - ax, by - ay)
        nx, ny = (ay - by) / length * width, (bx - ax) / length * width
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return smooth(left + right[::-1], closed=True)


def limb(spine, widths, colour):
    return shaded(tapered(spine, widths), colour)


def stroke(points, colour, width):
    """A thin outlined line: a horn, a whisker or a claw."""
    return path(smooth(points), width=width + 4) + path(smooth(points), stroke=colour, width=width)


def tuft(x, y, angle, colour, scale=1.0):
    """A lick of flame or hair, pointing right before it is turned."""
    return group(path("M0 -11C22 -20 34 2 60 -12C50 16 24 16 0 11Z", colour), x=x, y=y, rotate=angle, scale=scale)


def eye(x, y, radius=7):
    return circle(x, y, radius, ink.GOLD_LIGHT, width=2.5) + circle(x - 1, y, radius * 0.45, INK, None)


def scales(points, colour):
    return "".join(path(f"M{x - 8} {y}q8 11 16 0", stroke=colour, width=2.5) for x, y in points)


def claw(x, y, angle):
    talons = (stroke([(0, 0), (14, dy * 0.8), (26, dy + 5)], ink.PAPER_LIGHT, 4) for dy in (-16, -2, 12))
    return group(*talons, x=x, y=y, rotate=angle)


def cloud(x, y, scale):
    outline = "M-60 14C-82 14 -78 -12 -54 -8C-52 -34 -14 -38 -6 -16C8 -34 40 -24 36 -2C54 -6 70 2 92 12C50 22 -20 16 -60 14Z"
    curl = path("M-34 4C-46 -10 -24 -22 -18 -8C-16 0 -26 2 -27 -4", stroke=ink.INK_SOFT, width=2)
    return group(path(outline, ink.PAPER_LIGHT, ink.INK_SOFT, 2), curl, x=x, y=y, scale=scale)


def dragon_head(colour, mane, horns):
    """Faces left, with the back of the skull near (40, 0)."""
    return "".join([
        *(tuft(26, dy, angle, mane, 1.05) for dy, angle in ((-16, -28), (0, 4), (16, 34), (24, 70))),
        horns,
        shaded("M10 14L-50 28Q-58 40 -42 42L4 40Q34 36 38 14Z", ink.lighter(colour)),
        path("M-56 10L0 14L-48 30Z", ink.VERMILION),
        path("M-50 11l4 12l6 -11M-30 13l3 8l5 -8", ink.PAPER_LIGHT, width=2),
        shaded("M42 0Q40 -32 4 -32Q-12 -34 -20 -18L-46 -14Q-56 -30 -68 -18Q-78 0 -62 12L-4 16Q34 34 42 0Z", colour),
        eye(-4, -12, 8), path("M-18 -20Q0 -32 18 -24", stroke=mane, width=6), circle(-58, -9, 3, INK, None),
        stroke([(-54, 2), (-84, 14), (-80, 48), (-100, 62)], ink.GOLD_LIGHT, 2),
    ])


def azure_dragon():
    colour = "#3F948A"
    spine = [(205, 150), (285, 128), (345, 170), (322, 236), (240, 262), (172, 306), (188, 372), (268, 388),
             (340, 356), (392, 306)]
    fins = [(250, 112, -70), (296, 108, -50), (345, 134, -15), (368, 182, 30), (196, 262, -150), (152, 292, 180),
            (148, 350, 140), (184, 396, 100), (240, 410, 60), (300, 398, 30)]
    horns = "".join(stroke(points, ink.GOLD_LIGHT, 7) for points in (
        [(22, -46), (22, -62), (14, -74)], [(8, -28), (26, -50), (62, -66)]))
    return "".join([
        *(tuft(x, y, angle, ink.GOLD, 0.6) for x, y, angle in fins),
        *(tuft(386, 314, angle, ink.GOLD) for angle in (-100, -65, -30)),
        claw(392, 252, 10), limb([(330, 210), (362, 250), (394, 252)], [16, 11, 7], colour),
        claw(118, 262, 215), limb([(190, 300), (140, 296), (118, 262)], [16, 11, 7], colour),
        claw(282, 312, -30), limb([(256, 384), (250, 336), (284, 312)], [16, 11, 7], colour),
        limb(spine, [22, 26, 28, 29, 29, 28, 25, 21, 14, 4], colour),
        path(smooth([(x - 3, y + 9) for x, y in spine[:-1]]), stroke=ink.GOLD_LIGHT, width=9, stroke_dasharray="2 12"),
        scales([(280, 116), (316, 130), (352, 164), (346, 200), (312, 222), (276, 236), (236, 246), (198, 266),
                (164, 300), (166, 336), (204, 364), (244, 374), (290, 368)], ink.GREEN_DARK),
        group(dragon_head(colour, ink.GOLD, horns), x=196, y=156, scale=1.1),
    ])


def vermilion_bird():
    colour = "#C8462F"

    def wing(x, y, angles):
        feather = "M0 0C40 -24 110 -24 158 -6C118 18 50 20 0 0Z"
        layers = ((1.0, colour), (0.68, FLAME), (0.4, ink.GOLD_LIGHT))
        return "".join(group(path(feather, fill, width=3 / scale), x=x, y=y, rotate=angle, scale=scale)
                       for scale, fill in layers for angle in angles)

    def plume(spine):
        x, y = spine[-1]
        return limb(spine, [5, 9, 14, 8], FLAME) + ellipse(x, y, 20, 17, ink.GOLD) + circle(x, y, 8, ink.GREEN, width=2)

    return "".join([
        plume([(262, 310), (310, 350), (366, 350), (404, 314)]), plume([(256, 310), (226, 366), (180, 388), (140, 366)]),
        plume([(260, 310), (280, 366), (318, 398), (352, 398)]), plume([(258, 310), (258, 366), (246, 406), (232, 432)]),
        wing(276, 244, (14, -4, -22, -40, -58)), wing(232, 250, (156, 173, 190, 207)),
        *(tuft(238, 112, angle, ink.GOLD, 0.85) for angle in (-85, -50, -15)),
        limb([(232, 128), (250, 166), (240, 210), (250, 260), (258, 306), (260, 334)], [15, 13, 22, 38, 24, 6], colour),
        scales([(238, 226), (232, 250), (256, 248), (242, 272), (266, 272), (256, 296)], ink.GOLD_LIGHT),
        path("M212 116Q190 118 178 134L214 134Z", ink.GOLD), shaded(ink.oval(230, 124, 24, 19), colour), eye(223, 121, 6),
    ])


def white_tiger():
    colour = "#ECE8DF"
    stripes = ("M236 206q14 30 0 62", "M268 208q14 30 2 58", "M300 206q14 26 4 56", "M332 208q16 22 10 48",
               "M362 226q12 14 10 34", "M352 300l24 -8", "M366 334l20 -4", "M190 316l24 6", "M180 346l22 6",
               "M400 190l17 3", "M392 148l16 -6", "M364 116l4 -16")
    half_face = "".join([
        path("M14 -14Q28 -28 42 -20Q36 -2 14 -14Z", ink.GOLD_LIGHT), circle(27, -15, 4.5, INK, None),
        path("M66 -8l-18 6M68 12l-20 0M58 32l-14 -8M50 -34l-12 4", width=6),
        path("M0 20Q2 38 18 36Q34 32 30 14", ink.PAPER_LIGHT), path("M11 37l4 13l5 -14", "#FFFFFF", width=2),
        path("M26 22l52 2M26 28l46 14", width=1.5),
    ])
    ear = shaded(ink.oval(46, -48, 19, 19), colour) + circle(46, -48, 9, "#D9A79A", None)
    face = "".join([
        ear, group(ear, flip=True),
        shaded("M0 -58Q56 -60 66 -12L76 6L66 12L72 28L56 32Q36 66 0 66Q-36 66 -56 32L-72 28L-66 12L-76 6L-66 -12"
               "Q-56 -60 0 -58Z", colour),
        ellipse(0, 42, 17, 14, ink.VERMILION), half_face, group(half_face, flip=True),
        path("M-11 8H11L0 21Z", "#C9786C"), path("M-13 -50h26M-10 -41h20M-14 -31h28M0 -50v19", width=4),
    ])

    def leg(spine, fur):
        x, y = spine[-1]
        return (limb(spine, [30, 20, 15], fur) + shaded(ink.oval(x - 8, y + 4, 25, 14), fur) +
                path(f"M{x - 22} {y + 8}v8M{x - 10} {y + 8}v9", width=2))

    far = ink.darker(colour, 0.15)
    return "".join([
        limb([(366, 246), (406, 206), (402, 148), (366, 108), (334, 120)], [11, 10, 10, 10, 8], colour),
        leg([(326, 270), (318, 326), (300, 372)], far), leg([(226, 270), (248, 326), (244, 376)], far),
        leg([(350, 262), (372, 322), (372, 378)], colour), leg([(204, 270), (198, 330), (176, 384)], colour),
        shaded(smooth([(166, 236), (226, 200), (296, 206), (360, 210), (386, 258), (354, 296), (284, 296), (204, 304)],
                      closed=True), colour),
        *(path(stripe, width=8) for stripe in stripes), group(face, x=164, y=212, rotate=-8, scale=1.08),
    ])


def dark_warrior():
    shell, skin, snake = "#3C5478", "#6F8A86", "#4F8F6B"
    plates = (path(ink.polygon(ink.ring(x, y, radius, 6, 0)), ink.lighter(shell, 0.15), ink.GOLD_LIGHT, 2.5)
              for x, y, radius in ((272, 250, 27), (272, 300, 27), (226, 278, 27), (318, 278, 27), (186, 304, 19),
                                   (360, 304, 19)))
    feet = (limb([(x, 320), (x + lean / 2, 356), (x + lean, 384)], [24, 20, 19], skin) +
            path(f"M{x + lean - 10} 382v9M{x + lean} 384v9M{x + lean + 10} 382v9", width=2.5)
            for x, lean in ((204, -22), (346, 18)))
    coil = [(262, 346), (306, 316), (340, 258), (372, 190), (350, 130), (290, 116), (252, 152), (206, 144)]
    return "".join([
        limb([(384, 320), (412, 326), (434, 308)], [13, 9, 2], skin), *feet,
        limb([(186, 322), (136, 296), (120, 246)], [26, 20, 18], skin),
        shaded("M98 240Q92 204 122 200Q150 200 168 196Q172 222 146 240Q126 262 98 240Z", skin), eye(126, 218),
        path("M166 210Q152 230 132 234", width=2.5),
        shaded("M150 328Q166 212 272 208Q380 212 398 328Z", shell), *plates,
        shaded("M142 322Q272 338 406 322Q410 338 394 344Q272 358 154 344Q138 338 142 322Z", ink.GOLD),
        limb(coil, [10, 13, 14, 14, 13, 12, 11, 9], snake),
        path(smooth(coil), stroke=ink.GOLD_LIGHT, width=6, stroke_dasharray="1 15"),
        path("M176 152l-18 10l-10 -2m10 2l-4 10", stroke=ink.VERMILION),
        shaded("M218 140Q200 118 180 136Q168 148 176 156Q208 166 218 140Z", snake), eye(193, 141, 5),
    ])


def qilin():
    colour, mane = "#D2A548", ink.GREEN

    def leg(spine, coat):
        x, y = spine[-1]
        return (tuft(*spine[1], -20, FLAME, 0.55) + limb(spine, [24, 11, 8], coat) +
                path(f"M{x - 9} {y - 3}h18l3 18h-27Z", ink.WOOD_DARK))

    far = ink.darker(colour, 0.2)
    horn = shaded("M-2 -30Q4 -66 34 -84Q26 -56 18 -28Z", ink.PAPER_LIGHT)
    return "".join([
        *(tuft(372, 240, angle, mane, 1.35) for angle in (-105, -72, -38)),
        leg([(330, 280), (326, 340), (302, 388)], far), leg([(216, 280), (160, 296), (152, 342)], far),
        leg([(350, 274), (378, 338), (366, 386)], colour), leg([(234, 284), (230, 344), (220, 396)], colour),
        *(tuft(x, y, -15, mane, 0.9) for x, y in ((228, 178), (238, 200), (248, 222))),
        shaded(smooth([(180, 176), (222, 160), (252, 220), (310, 226), (362, 224), (382, 270), (346, 304), (280, 306),
                       (214, 304), (186, 250)], closed=True), colour),
        scales([(x + row % 2 * 11, 240 + row * 17) for row in range(3) for x in range(232, 356, 22)], ink.WOOD),
        path("M188 216h20M190 234h20M194 252h18M200 270h16", stroke=ink.GOLD_LIGHT, width=5),
        group(dragon_head(colour, mane, horn), x=188, y=160),
    ])


def nine_tailed_fox():
    colour, tip = "#F4E8E0", "#C25B86"
    tail = (shaded("M0 0C40 -10 70 -40 130 -30C160 -24 176 -10 196 -20C180 24 130 34 96 24C60 14 40 8 0 0Z", colour) +
            path("M140 -27C162 -22 176 -10 196 -20C186 8 164 22 138 26L150 12L134 4L150 -8Z", tip, width=2.5))
    half_face = "".join([
        path("M12 -4Q22 -16 34 -14Q28 0 12 -4Z", ink.GOLD_LIGHT, width=2.5), circle(23, -8, 3.2, INK, None),
        path("M30 -18l12 -6M28 10l14 -4", stroke=tip, width=4),
    ])
    ear = shaded("M12 -34Q28 -66 50 -76Q56 -46 44 -18Z", colour) + path("M24 -34Q32 -52 44 -60Q46 -44 40 -28Z", tip, None)
    face = "".join([
        ear, group(ear, flip=True),
        shaded("M0 -40Q40 -40 48 -10L62 6Q34 18 18 34Q0 56 -18 34Q-34 18 -62 6L-48 -10Q-40 -40 0 -40Z", colour),
        half_face, group(half_face, flip=True), ellipse(0, 38, 6, 4, INK), path("M0 -34q8 10 0 18q-8 -8 0 -18", tip, None),
    ])
    angles = (8, -188, -16, -164, -40, -140, -64, -116, -90)
    return "".join([
        *(group(tail, x=256, y=296, rotate=angle + 3, scale=1.02) for angle in angles),
        shaded("M230 250Q214 310 192 350Q176 396 210 408H302Q336 396 320 350Q298 310 282 250Z", colour),
        *(limb([(x, 320), (x, 370), (x, 412)], [14, 10, 12], colour) for x in (240, 272)),
        path("M222 268Q218 306 236 330L244 322L256 348L268 322L276 330Q294 306 290 268Z", "#FFFFFF", width=2.5),
        group(face, x=256, y=246, rotate=6),
    ])


# File name: the beast, and the colour of its sky.
BEASTS = {
    "qinglong": (azure_dragon, "#2F7D78"),
    "zhuque": (vermilion_bird, "#B64E48"),
    "baihu": (white_tiger, "#6B6F7A"),
    "xuanwu": (dark_warrior, "#3C5478"),
    "qilin": (qilin, "#9C6001"),
    "jiuweihu": (nine_tailed_fox, "#A8527F"),
}


def card(beast, colour):
    middle = SIZE / 2
    return ink.svg(SIZE, SIZE, ink.radial("sky", ink.PAPER_LIGHT, ink.PAPER, ink.mix(ink.PAPER, colour, 0.45)),
                   circle(middle, middle, 248, ink.GOLD), circle(middle, middle, 236, "url(#sky)", colour, 4),
                   cloud(340, 96, 0.6), cloud(96, 330, 0.6), cloud(270, 440, 1), beast)


def badge(beast, colour):
    middle = SIZE / 2
    return ink.svg(BADGE_SIZE, BADGE_SIZE, circle(middle, middle, 240, ink.mix(ink.PAPER, colour, 0.3), colour, 28),
                   group(beast, x=-26, y=-26, scale=1.1), view=(SIZE, SIZE))


def pictures():
    for name, (draw, colour) in BEASTS.items():
        yield f"Textures/Bloodline/{name}", card(draw(), colour)
        yield f"Bloodline/bloodline_{name}", badge(draw(), colour)
