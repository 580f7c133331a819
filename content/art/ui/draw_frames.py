"""The frames, buttons and small signs that the themed components are made of."""

from ink import *

TONES = {"green": "#3F8462", "red": "#B04A3C", "gold": "#C0903A", "blue": "#3F7396", "paper": "#F0E2C0"}
QUALITIES = ["#A39784", "#4E9A72", "#5583B0", "#C05A54", "#CF9A32", "#8E66B8"]


def notched(inset, width, height, notch):
    """A rectangle whose corners are bitten in, as on a lacquer tray."""
    left, top, right, bottom = inset, inset, width - inset, height - inset
    bite = f"A{notch} {notch} 0 0 0"
    return (f"M{left + notch} {top}H{right - notch}{bite} {right} {top + notch}V{bottom - notch}{bite} {right - notch} {bottom}"
            f"H{left + notch}{bite} {left} {bottom - notch}V{top + notch}{bite} {left + notch} {top}Z")


def in_each_corner(size, motif):
    return "".join(tag("g", motif, transform=f"rotate({turn} {size / 2} {size / 2})") for turn in range(0, 360, 90))


def panel():
    fret = path("M20 58V20H58M30 48V30H48V41H39", stroke=GOLD, width=3.5, stroke_linejoin="miter")
    return svg(192, 192, rect(3, 3, 186, 186, PAPER, WOOD_DARK, 6, 12), rect(12, 12, 168, 168, stroke=INK_SOFT, width=2, radius=5), in_each_corner(192, fret))


def card(fill, line, width):
    return svg(96, 96, path(notched(3, 96, 96, 10), fill, line, width))


def plaque():
    scroll = path("M40 30Q8 24 6 54Q8 84 40 78Z", GOLD, WOOD_DARK, 3) + path("M30 44Q16 44 17 55Q20 64 28 58", stroke=WOOD_DARK, width=2.5)
    return svg(256, 108, scroll, group(scroll, x=256, flip=True), linear("lacquer", "#6E4228", "#44281A"),
               group(path(notched(3, 192, 108, 12), "url(#lacquer)", INK, 4), path(notched(12, 192, 108, 11), stroke=GOLD, width=2.5), x=32))


def button(colour):
    is_pale = colour == TONES["paper"]
    return svg(128, 100, group(path(notched(3, 128, 94, 12), "#00000038", None), y=6), linear("face", lighter(colour, 0.2), colour, darker(colour, 0.14)),
               path(notched(3, 128, 94, 12), "url(#face)", INK_SOFT if is_pale else darker(colour, 0.55), 3.5),
               path(notched(10, 128, 94, 11), stroke=GOLD if is_pale else GOLD_LIGHT, width=1.8, opacity=0.85))


def tab(fill, line):
    return svg(96, 96, path("M3 99V24Q3 14 13 14Q14 3 26 3H70Q82 3 83 14Q93 14 93 24V99Z", fill, line, 3))


def medallion(colour):
    return (circle(48, 51, 43, "#00000038", None) + shaded(oval(48, 47, 43, 43), colour, 3.5, darker(colour, 0.6))
            + circle(48, 47, 36, stroke=GOLD if colour == TONES["paper"] else GOLD_LIGHT, width=1.8))


def quality_frame(colour):
    corner = path("M9 28V9H28", stroke=lighter(colour, 0.55), width=3)
    return svg(160, 160, radial("well", PAPER_LIGHT, lighter(colour, 0.72), lighter(colour, 0.3), radius=0.75),
               rect(4, 4, 152, 152, "url(#well)", darker(colour, 0.2), 6, 12), in_each_corner(160, corner))


def signs():
    """Drawn white, for a layout to tint."""
    stroke = lambda d, width=9: path(d, stroke="#FFFFFF", width=width)
    solid = lambda d: path(d, "#FFFFFF", "#FFFFFF", 3, fill_rule="evenodd")
    star = [point for pair in zip(ring(48, 51, 38, 5), ring(48, 51, 17, 5, -54)) for point in pair]
    return {
        "close": stroke("M27 27L69 69M69 27L27 69"),
        "back": stroke("M42 24L20 46L42 68M22 46H58Q78 48 76 72"),
        "left": stroke("M60 20L32 48L60 76"), "right": stroke("M36 20L64 48L36 76"),
        "up": stroke("M20 60L48 32L76 60"), "down": stroke("M20 36L48 64L76 36"),
        "plus": stroke("M48 20V76M20 48H76"), "minus": stroke("M20 48H76"),
        "check": stroke("M20 50L40 70L78 26"),
        "question": stroke("M32 34Q34 18 50 18Q66 20 64 36Q62 44 48 52V58M48 77v1"),
        "lock": stroke("M33 42V32A15 15 0 0 1 63 32V42", 7) + solid("M22 44H74V82H22ZM43 54V72H53V54Z"),
        "star": solid(polygon(star)), "star_outline": stroke(polygon(star), 5),
        "refresh": stroke("M74 38A28 28 0 1 0 74 60M76 18V40H54", 8),
        "filter": solid("M16 20H80L55 50V80L41 72V50Z"),
        "edit": solid("M66 14L82 30L40 70L18 78L26 56Z"),
        "search": stroke(oval(42, 42, 23, 23) + "M60 60L80 80", 8),
        "male": stroke(oval(40, 56, 20, 20) + "M55 41L76 20M56 20H76V40", 7),
        "female": stroke(oval(48, 35, 20, 20) + "M48 56V86M34 72H62", 7),
        "heart": solid("M48 80C4 50 16 12 48 32C80 12 92 50 48 80Z"),
    }


def empty_scene():
    line = lambda d, width=3: path(d, stroke=INK_SOFT, width=width)
    leaves = "".join(group(path("M0 0Q22 -9 52 0Q22 7 0 0Z", GREEN_LIGHT, INK_SOFT, 1.5), x=x, y=y, rotate=turn)
                     for x, y, turn in ((196, 40, -20), (196, 40, 20), (196, 40, 170), (190, 92, 10), (190, 92, 45), (190, 92, 200), (222, 110, -10), (222, 110, 30)))
    return svg(320, 220, ellipse(160, 200, 130, 10, PAPER_DARK, None), line("M184 198Q186 100 198 30M212 198L223 104", 4), leaves,
               path("M60 198Q54 150 84 132Q82 96 116 92Q146 98 140 138Q172 156 164 198Z", PAPER_DARK, INK_SOFT), line("M104 130Q96 150 108 170M134 160Q126 176 134 190", 2))


def guide_hand():
    """A hand in a sleeve, its forefinger pointing up and to the left, its tip at the picture's top left corner."""
    skin = "#F4D6B4"
    finger = shaded("M40 66V16A9 9 0 0 1 58 16V62Z", skin, 3)
    knuckles = shaded("M56 64Q57 54 66 54Q74 54 74 62Q76 55 84 56Q91 58 90 66Q96 66 96 74V98Q94 120 70 122H58Q34 120 32 98V74Q32 64 40 62Z", skin, 3)
    folds = path("M74 62V76M90 66V80M58 64Q60 74 58 80", stroke=INK_SOFT, width=2.5)
    thumb = shaded("M34 88Q18 84 16 72Q16 62 26 64Q34 68 42 78Q44 86 34 88Z", skin, 3)
    nail = path("M44 20Q49 13 54 20", stroke=INK_SOFT, width=2)
    cuff = (shaded("M30 116H100L104 146H26Z", BLUE_DARK, 3) + path("M30 124H101", stroke=GOLD, width=3)
            + path("M28 138H103", stroke=GOLD_LIGHT, width=2, opacity=0.7))
    shine = path("M44 26V52", stroke="#FFFFFF", width=3, opacity=0.55)
    hand = knuckles + folds + thumb + finger + nail + shine + cuff
    # Drawn upright with the fingertip at (49, 7), then turned about it.
    return svg(150, 160, group(group(hand, x=-49, y=-7), x=12, y=10, rotate=-28))


def pictures():
    drawn = {
        "frame_panel": panel(), "frame_plaque": plaque(), "empty_scene": empty_scene(),
        "frame_card": card(PAPER_LIGHT, "#C4AE84", 2.5), "frame_card_selected": card("#FDF0C8", VERMILION, 5), "frame_inset": card("#E8DABA", "#D2BF96", 2),
        "frame_tab": tab(PAPER_DARK, "#B59F76"), "frame_tab_selected": tab(TONES["green"], GREEN_DARK),
        "red_dot": svg(40, 40, shaded(oval(20, 20, 16, 16), "#D8402E", 4, PAPER_LIGHT)),
        "particle_glint": svg(64, 64, path("M32 2Q35 29 62 32Q35 35 32 62Q29 35 2 32Q29 29 32 2Z", "#FFFFFF", GOLD, 1.5)),
        "particle_petal": svg(64, 64, path("M32 60C2 38 14 2 26 8L32 15L38 8C50 2 62 38 32 60Z", "#FFFFFF", "#C8C8C8", 2)),
        "guide_hand": guide_hand(),
        "ornament_knot": svg(40, 40, path(polygon(ring(20, 20, 17, 4)), VERMILION, None), path(polygon(ring(20, 20, 8, 4)), stroke=GOLD_LIGHT, width=2.5)),
    }
    drawn |= {f"button_{tone}": button(colour) for tone, colour in TONES.items()}
    drawn |= {f"medallion_{tone}": svg(144, 144, medallion(colour), view=(96, 96)) for tone, colour in TONES.items()}
    drawn |= {f"frame_quality_{quality}": quality_frame(colour) for quality, colour in enumerate(QUALITIES)}
    drawn |= {f"sign_{name}": svg(96, 96, sign) for name, sign in signs().items()}
    for name, picture in drawn.items():
        yield f"UI/Theme/{name}", picture
