"""Heads, necks, wrinkles, and the sixteen eyes, brows, noses and mouths."""

import ink
from brush import (BLUSH, HAIR, IRIS, LINE, LIP, SKIN, SKIN_LINE, SKIN_SHADE, along, flat, glow, painted, pair,
                   stroke, whole, within)

MAN, WOMAN, CHILD = "man", "woman", "child"

SKULLS = {
    MAN: "M0 136C62 136 101 178 101 250C101 290 97 328 88 356C80 376 50 396 30 406Q16 411 0 411",
    WOMAN: "M0 138C60 138 99 180 99 252C99 290 98 320 86 346C72 376 30 401 0 401",
    CHILD: "M0 140C64 140 102 184 102 256C102 280 108 304 104 328C98 372 48 394 0 394",
}


def head(kind):
    ear = painted("M94 280C104 262 120 270 117 292C115 310 110 328 94 328Z", SKIN, glow(110, 296, 14, 26, BLUSH, 0.35),
                  stroke("M103 286C112 276 112 300 102 312", 2.6, SKIN_LINE, opacity=0.7), line=SKIN_LINE)
    blush = {MAN: 0.14, WOMAN: 0.42, CHILD: 0.6}[kind]
    return pair(ear) + painted(
        whole(SKULLS[kind]), SKIN, glow(0, 160, 130, 62, SKIN_SHADE, 0.4), glow(0, 232, 46, 28, "#FFFFFF", 0.22),
        pair(glow(60, 326, 38, 27, BLUSH, blush), glow(50, 274, 34, 17, BLUSH if kind == WOMAN else SKIN_SHADE, 0.25)),
        glow(0, 386, 20, 10, "#FFFFFF", 0.2), line=SKIN_LINE, width=3, shade=0.32)


def body(kind):
    neck = {MAN: 39, WOMAN: 29, CHILD: 27}[kind]
    outline = whole(f"M0 360L{neck} 360L{neck} 412C{neck} 432 {neck + 10} 442 {neck + 34} 452L80 560L0 560")
    collarbones = pair(stroke("M9 462Q26 453 50 457", 2, SKIN_LINE, opacity=0.4))
    return painted(outline, SKIN, glow(0, 398, 66, 40, SKIN_SHADE, 0.75), collarbones, line=SKIN_LINE)


# Half width, height above and below, lift of the outer corner, where the lid peaks, radius of the iris, creases.
EYES = [
    (24, 13, 9, 3, 0, 12.5, 1), (27, 9, 6, 8, -3, 11, 0), (22, 16, 12, 0, 0, 13.5, 1), (26, 12, 7, 6, -5, 12, 1),
    (24, 12, 9, -5, -4, 12, 1), (25, 7, 5, 2, 0, 10, 0), (24, 14, 2, -1, 0, 12, 0), (26, 9, 11, 7, 6, 11, 0),
    (20, 12, 9, 1, 0, 10.5, 0), (26, 15, 11, 4, 2, 14, 2), (25, 6, 10, 0, 0, 12, 2), (27, 10, 4, 10, 2, 10.5, 1),
    (23, 14, 11, 3, 4, 9.5, 1), (25, 10, 7, -3, -7, 11.5, 0), (22, 10, 8, 5, 0, 11.5, 2), (25, 11, 0, -3, 0, 11, 1),
]
# A child's eyes are rounder and wider open than any grown person's, but not alike from child to child.
CHILD_EYES = [(22, 17, 13, 0, 0, 15, 0), (23, 14, 12, 3, 0, 14, 0), (21, 16, 11, -2, 0, 14.5, 1), (24, 13, 12, 2, -3, 13.5, 0)]


def _lids(shape, kind):
    half, up, down, lift, peak, _, _ = shape
    opening = {MAN: 1.15, WOMAN: 1.35, CHILD: 1.3}[kind]
    up, down = up * opening, down * opening
    upper = f"M{-half} 4C{peak - half * 0.6:.1f} {-up:.1f} {peak + half * 0.5:.1f} {-up - lift / 2:.1f} {half} {2 - lift}"
    lower = f"C{half * 0.7:.1f} {down + 2:.1f} {-half * 0.5:.1f} {down + 4:.1f} {-half} 4"
    return upper, lower


def eye(shape, kind):
    half, _, _, lift, _, _, creases = shape
    upper, lower = _lids(shape, kind)
    opening = upper + lower + "Z"
    weight = 5.4 if kind == MAN else 6.4
    flick = 9 if kind == WOMAN else 5
    return "".join([
        flat(opening, "#FFFCF5"), within(opening, ink.path(upper, "none", "#8C7A80", 9, opacity=0.35)),
        stroke(f"M{half} {2 - lift}{lower}", 2, SKIN_LINE, 0.3),
        ink.group(stroke(upper, weight, belly=0.68, blunt=0.6), y=-2),
        stroke(f"M{half - 8} {-lift - 5}Q{half} {1 - lift} {half + flick} {-lift * 1.4 - flick / 3:.1f}", weight - 2),
        *(ink.group(stroke(upper, 1.8, SKIN_LINE, opacity=0.65), x=1, y=-8 - 3.5 * i, scale=0.92)
          for i in range(creases))])


def eyeball(shape, kind, side):
    """`side` is 1 for the left eye and -1 for the right one, which is flipped but lit from the same side."""
    upper, lower = _lids(shape, kind)
    radius = shape[5] * (0.94 if kind == MAN else 1.04)
    x, y = -1.5, (shape[2] - shape[1]) * 0.3 + 1.5
    return within(
        upper + lower + "Z", ink.circle(x, y, radius, IRIS, "#22140E", 1.8),
        glow(x, y + radius * 0.65, radius * 0.8, radius * 0.5, "#FFFFFF", 0.35),
        ink.circle(x, y, radius * 0.48, "#140C0A", "none"), ink.path(upper, "none", "#140C0A", 9, opacity=0.45),
        ink.circle(x - side * radius * 0.36, y - radius * 0.25, radius * 0.24, "#FFFFFF", "none"),
        ink.circle(x + side * radius * 0.4, y + radius * 0.35, radius * 0.1, "#FFFFFF", "none", opacity=0.8))


# The spine from the inner end outwards, the width, and where it is widest.
BROWS = [
    ("M-26 3Q4 -9 31 2", 7, 0.35), ("M-26 6L10 -4L33 -9", 9, 0.55), ("M-25 5Q2 -16 30 6", 5, 0.5),
    ("M-27 0Q0 -3 30 0", 9, 0.3), ("M-25 -5Q0 -4 30 7", 7, 0.3), ("M-26 5Q0 -1 14 -8Q24 -4 32 3", 8, 0.5),
    ("M-20 2Q-4 -6 13 -3", 11, 0.35), ("M-28 4C-10 -9 12 5 34 -7", 9, 0.4), ("M-28 2Q12 -9 36 4", 4.5, 0.6),
    ("M-27 3Q2 -10 32 3", 12, 0.3), ("M-24 7Q4 2 29 -11", 6.5, 0.3), ("M-25 -3C-10 2 10 -9 31 3", 6, 0.55),
    ("M-24 3Q6 -5 28 -3", 11, 0.8), ("M-22 0Q0 -14 24 0", 7.5, 0.4), ("M-27 1Q18 -10 34 11", 8, 0.6),
    ("M-29 4Q-6 -4 26 -4", 10, 0.12),
]
CHILD_BROWS = [("M-18 0Q0 -10 20 -1", 5.5, 0.4), ("M-18 1Q0 -6 20 -2", 5, 0.35), ("M-17 -1Q2 -12 19 1", 6, 0.45),
               ("M-19 2Q-2 -8 20 -5", 5.5, 0.4)]


def brow(shape, kind):
    spine, width, belly = shape
    width *= 0.68 if kind == WOMAN else 1.1
    hairs = "".join(stroke(f"M{x - 2:.1f} {y + width / 3:.1f}L{x + 6:.1f} {y - width * 0.6:.1f}", 1.5, HAIR)
                    for x, y in along(spine, 12)[1:8]) if width > 9 else ""
    return stroke(spine, width + 3, HAIR, belly, 0.22) + stroke(spine, width, HAIR, belly, blunt=0.65) + hairs


# Half width, length of the bridge's line, drop of the tip, and whether the wings and the nostrils show.
NOSES = [
    (11, 26, 4, 1, 0), (8, 0, 3, 0, 0), (15, 34, 4, 1, 1), (10, 42, 7, 0, 1), (17, 0, 2, 1, 1), (9, 18, 6, 0, 0),
    (13, 44, 9, 1, 0), (10, 0, -1, 0, 1), (18, 24, 5, 1, 0), (8, 36, 4, 1, 0), (13, 14, 1, 1, 1), (14, 30, 7, 0, 0),
    (11, 0, 6, 1, 0), (16, 44, 3, 0, 1), (7, 28, 8, 0, 1), (19, 38, 8, 1, 1),
]
CHILD_NOSE = (7, 0, 3, 0, 0)
CHILD_NOSES = [CHILD_NOSE, (6, 0, 3, 0, 0), (8, 1, 3, 0, 0), (7, 0, 4, 0, 0)]


def nose(shape, kind):
    half, bridge, drop, wings, nostrils = shape
    half *= 0.8 if kind == WOMAN else 1
    parts = [glow(0, 2, half + 5, 12, BLUSH, 0.3), glow(1, 13 + drop / 2, half + 2, 5, SKIN_SHADE, 0.45),
             glow(-2, -1, 5, 5, "#FFFFFF", 0.6),
             stroke(f"M{-half * 0.8:.1f} 8Q0 {9 + drop * 1.6:.1f} {half * 0.8:.1f} 8", 3, SKIN_LINE)]
    if bridge:
        parts += [glow(9, 2 - bridge / 2, 7, bridge * 0.6, SKIN_SHADE, 0.3),
                  stroke(f"M8 {-bridge}C4 {-bridge * 0.6:.1f} 6 -10 {half * 0.7:.1f} -1", 2, SKIN_LINE,
                         opacity=0.4 if kind == WOMAN else 0.7)]
    if wings:
        parts.append(pair(stroke(f"M{half - 1:.1f} -2Q{half + 7:.1f} 7 {half - 1:.1f} 11", 2.3, SKIN_LINE, opacity=0.85)))
    if nostrils:
        parts.append(pair(ink.ellipse(half * 0.55, 8.5, 2.8, 1.7, SKIN_LINE, "none")))
    return "".join(parts)


# Half width, upper and lower lip, lift of the left and the right corner, and how far it is open.
MOUTHS = [
    (21, 5, 8, 4, 4, 0), (14, 7, 9, 1, 1, 0), (26, 3, 5, 7, 7, 0), (23, 4, 6, 6, 6, 8), (20, 4, 6, 0, 0, 0),
    (21, 4, 7, 7, 0, 0), (22, 8, 11, 2, 2, 0), (16, 5, 7, 2, 2, 4), (26, 3, 5, 8, 8, 14), (19, 5, 8, -2, -2, 0),
    (17, 3, 5, 6, 6, 0), (27, 5, 8, 2, 2, 0), (18, 6, 9, 5, 5, 0), (24, 2, 4, 2, 2, 0), (22, 4, 7, 2, 7, 5),
    (17, 4, 6, 5, 5, 11),
]
CHILD_MOUTHS = [(16, 2, 4, 6, 6, 11), (14, 3, 4, 5, 7, 10), (17, 1, 5, 6, 5, 12), (13, 2, 3, 7, 6, 11)]


def mouth(shape, kind):
    half, upper, lower, left, right, gap = shape
    half = round(half * (1.08 if kind == MAN else 0.92))
    inner = round(half * 0.5)
    start, end = f"M{-half} {-right}", f"{half} {-left}"
    seam = f"{start}C{-inner} 3 {-inner / 2} 0 0 2C{inner / 2} 0 {inner} 3 {end}"
    under = lambda depth: f"C{inner + 2} {depth * 1.35 + 3:.1f} {-inner - 2} {depth * 1.35 + 3:.1f} {-half} {-right}Z"
    lips = f"{start}Q{-inner} {-upper / 2} -5 {-upper}L0 {2 - upper}L5 {-upper}Q{inner} {-upper / 2} {end}{under(lower + gap)}"
    parts = [ink.path(lips, LIP, "none", opacity={MAN: 0.45, WOMAN: 1, CHILD: 0.7}[kind]),
             glow(-2, gap + lower * 0.6 + 2, inner * 0.7, 2.6, "#FFFFFF", 0.25 if kind == MAN else 0.5)]
    if gap:
        inside = seam + under(gap)
        parts += [flat(inside, "#6A2626"), within(inside, ink.ellipse(0, gap + 3, inner, gap / 2.4, LIP, "none"),
                                                  ink.path(seam, "none", "#FFFFFF", 9))]
    corner = lambda x, lift: stroke(f"M{x * 0.94:.1f} {-lift - 3}Q{x * 1.1:.1f} {-lift - 1} {x * 1.08:.1f} {2 - lift}", 1.8, "#70342C")
    return "".join(parts) + stroke(seam, 2.8, "#70302A", blunt=0.4) + corner(half, left) + corner(-half, right)


def wrinkles(kind):
    line = lambda d, width=2.6: stroke(d, width, SKIN_LINE, opacity=0.6)
    lines = line("M-32 214Q0 206 32 214") + line("M-40 226Q0 218 40 226") + pair(
        line("M28 301Q48 315 70 301"), line("M78 283L92 277", 2), line("M78 290L92 293", 2),
        line("M22 324C36 334 42 348 39 366", 3), line("M72 322Q76 344 62 362", 2), line("M9 240Q6 250 9 260", 2))
    if kind == WOMAN:
        return lines + line("M-14 384Q0 379 14 384")
    # A man's beard is his own and grows with him: content/art/portraits/age.py.
    return lines


def baby_head():
    skull = painted(whole("M0 176C66 176 106 220 106 286C116 350 84 410 0 410"), SKIN,
                    pair(glow(64, 350, 38, 30, BLUSH, 0.65)), line=SKIN_LINE, width=3, shade=0.3)
    features = pair(ink.ellipse(44, 312, 12, 14, LINE, "none"), stroke("M28 280Q44 271 60 281", 3.5, SKIN_LINE))
    glints = "".join(ink.circle(x, 307, 4.2, "#FFFFFF", "none") for x in (-48, 40))
    return (skull + features + glints + ink.group(nose(CHILD_NOSE, CHILD), y=326) +
            ink.group(mouth((13, 2, 3, 4, 4, 10), CHILD), y=362) + stroke("M-6 226C-22 250 -2 268 10 254", 9, LINE, 0.3))
