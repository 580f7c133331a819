"""The shrine's three spirits, their special blessings and the Nian beast."""

from ink import *

SKIN = "#EBC9A0"
RED = "#A8322A"


def fine(d, colour=INK, width=3):
    return path(d, stroke=colour, width=width)


def halo(colour):
    return circle(128, 96, 84, lighter(colour, 0.55), None, opacity=0.55) + circle(128, 96, 84, "none", colour, 3)


def robe(colour, trim):
    """Shoulders and sleeves of a seated spirit, drawn on a 256 square."""
    return (shaded("M40 250Q44 168 96 150H160Q212 168 216 250Z", colour)
            + fine("M128 154V250", darker(colour, 0.35), 3)
            + shaded("M96 150Q128 182 160 150L156 166Q128 196 100 166Z", trim))


def face(beard_colour, brows="M106 96Q114 90 122 96M134 96Q142 90 150 96"):
    return (shaded(oval(128, 110, 34, 40), SKIN)
            + fine(brows, beard_colour, 4)
            + circle(114, 106, 3, INK, None) + circle(142, 106, 3, INK, None)
            + fine("M122 124Q128 128 134 124", INK_SOFT, 2))


def zaowang():
    """The kitchen god: an official's winged hat, a black beard and a tablet of office."""
    hat = (shaded("M92 78Q92 50 128 48Q164 50 164 78Z", INK) + shaded("M58 70H92V80H58ZM164 70H198V80H164Z", INK)
           + rect(118, 56, 20, 12, GOLD, width=2))
    beard = shaded("M104 126Q128 188 152 126Q140 140 128 138Q116 140 104 126Z", INK)
    tablet = shaded("M170 150L188 146L196 232L178 236Z", PAPER_DARK) + fine("M180 168L188 166M182 184L190 182", INK_SOFT, 2)
    return svg(256, 256, halo(VERMILION), robe(RED, GOLD), face(INK), beard, hat, tablet)


def yuelao():
    """The old man under the moon: white hair and beard, a staff and a skein of red thread."""
    hair = shaded("M92 94Q90 56 128 54Q166 56 164 94Q150 72 128 72Q106 72 92 94Z", PAPER_LIGHT)
    topknot = shaded(oval(128, 50, 14, 12), PAPER_LIGHT)
    beard = shaded("M100 124Q128 206 156 124Q142 142 128 140Q114 142 100 124Z", PAPER_LIGHT)
    staff = fine("M200 40V250", WOOD, 7) + shaded(oval(200, 40, 12, 12), GOLD, 2)
    thread = path("M60 230Q80 200 96 216T132 206T170 222", stroke=VERMILION, width=4) + shaded(oval(60, 232, 12, 10), VERMILION, 2)
    moon = circle(52, 52, 26, GOLD_LIGHT, GOLD, 3) + circle(62, 46, 22, PAPER, None)
    return svg(256, 256, halo(GOLD), moon, robe("#C7563F", PAPER_LIGHT), face(PAPER_LIGHT, "M106 96Q114 92 122 96M134 96Q142 92 150 96"),
               beard, hair, topknot, staff, thread)


def caishen():
    """The god of wealth: a gilded hat, a smile, and an ingot held before him."""
    hat = (shaded("M90 80Q88 44 128 40Q168 44 166 80Z", GOLD) + shaded("M84 74H172V86H84Z", darker(GOLD, 0.2))
           + circle(128, 60, 8, VERMILION, width=2))
    beard = fine("M112 134Q104 150 108 164M144 134Q152 150 148 164", INK, 4)
    ingot = (shaded("M86 196Q128 214 170 196L160 226Q128 236 96 226Z", GOLD)
             + shaded(oval(128, 196, 22, 14), GOLD_LIGHT, 2) + fine("M100 222Q128 230 156 222", darker(GOLD, 0.3), 2))
    coins = "".join(circle(x, y, 12, GOLD_LIGHT, darker(GOLD, 0.3), 2) + rect(x - 4, y - 4, 8, 8, darker(GOLD, 0.3), None)
                    for x, y in ((44, 60), (212, 60), (36, 120)))
    return svg(256, 256, halo(GOLD), coins, robe(RED, GOLD), face(INK), beard, hat, ingot)


def stove():
    return svg(128, 128, shaded("M18 60H110V112H18Z", "#B8875A") + shaded("M12 52H116V62H12Z", WOOD_DARK)
               + shaded("M48 80Q64 66 80 80V112H48Z", INK) + path("M56 106Q58 90 64 84Q70 92 72 106Z", "#E87A3A", VERMILION, 2)
               + path("M40 44Q34 30 44 18M64 44Q58 28 68 12M88 44Q82 30 92 18", stroke=INK_SOFT, width=3))


def ducks():
    def duck(x, flip):
        colour = "#C7563F" if flip else BLUE
        body = shaded("M-26 14Q-30 -6 -6 -4Q6 -4 10 4Q20 0 24 8Q20 24 -26 14Z", colour)
        head = shaded(oval(8, -12, 11, 10), colour, 2) + shaded("M17 -12L28 -9L17 -6Z", GOLD, 2)
        crest = path("M2 -22Q-8 -28 -16 -20", stroke=colour, width=4)
        return group(body, head, crest, circle(10, -14, 2.5, INK, None), x=x, y=74, flip=flip)
    waves = path("M6 100Q24 90 42 100T78 100T114 100T122 96", stroke=BLUE, width=4)
    thread = path("M44 44Q64 24 84 44", stroke=VERMILION, width=3) + shaded(oval(64, 34, 6, 6), VERMILION, 2)
    return svg(128, 128, duck(36, False), duck(92, True), waves, thread)


def scenic():
    return svg(128, 128, shaded("M6 108L46 40L70 74L86 56L122 108Z", GREEN) + fine("M46 40L54 62M86 56L92 72", GREEN_DARK, 2)
               + shaded("M54 82H76V100H54Z", VERMILION, 2) + shaded("M48 76L65 64L82 76Z", BLUE_DARK, 2)
               + circle(104, 24, 12, GOLD_LIGHT, GOLD, 2) + fine("M6 112H122", WOOD_DARK, 4))


def nian():
    """The Nian beast: a red maned head with a single horn and bared fangs."""
    mane = shaded(polygon([(x, y) for x, y in ring(128, 132, 100, 14)]), "#D0662F")
    head = shaded(oval(128, 136, 70, 62), VERMILION)
    horn = shaded("M116 78L128 20L140 78Z", GOLD)
    eyes = (shaded(oval(100, 120, 16, 12), GOLD_LIGHT, 2) + shaded(oval(156, 120, 16, 12), GOLD_LIGHT, 2)
            + circle(102, 120, 5, INK, None) + circle(154, 120, 5, INK, None))
    brows = fine("M80 100L116 110M176 100L140 110", INK, 6)
    mouth = (shaded("M86 160Q128 200 170 160Q128 176 86 160Z", INK)
             + shaded("M100 164L106 180L112 168ZM144 168L150 180L156 164Z", PAPER_LIGHT, 2))
    nose = shaded(oval(128, 144, 14, 9), darker(VERMILION, 0.4), 2)
    return svg(256, 256, mane, head, horn, brows, eyes, nose, mouth)


def pictures():
    yield "UI/Shrine/shrine_god_zaowang", zaowang()
    yield "UI/Shrine/shrine_god_yuelao", yuelao()
    yield "UI/Shrine/shrine_god_caishen", caishen()
    yield "UI/Shrine/shrine_special_stove", stove()
    yield "UI/Shrine/shrine_special_ducks", ducks()
    yield "UI/Shrine/shrine_special_scenic", scenic()
    yield "UI/Shrine/shrine_nian", nian()
