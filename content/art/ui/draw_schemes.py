"""The icons of the family schemes: the token of each scheme on a roundel of its line's colour."""

from ink import *


def roundel(colour, motif):
    """The motif on a lacquered disc, ringed in gold."""
    return svg(128, 128, circle(64, 68, 58, "#00000030", None), shaded(oval(64, 63, 58, 58), darker(colour, 0.15), 4),
               circle(64, 63, 50, lighter(colour, 0.82), GOLD, 3), group(motif(), x=24, y=22, scale=0.64))


def tea():
    """A covered tea bowl on its saucer, steam rising."""
    return (shaded(oval(64, 100, 46, 10), BLUE_LIGHT, 3) + shaded("M26 56H102Q98 96 64 98Q30 96 26 56Z", PAPER_LIGHT)
            + path("M36 72Q64 80 92 72", stroke=BLUE, width=4) + shaded(oval(64, 54, 40, 9), BLUE_LIGHT, 3)
            + shaded(oval(64, 46, 8, 5), GOLD, 2) + path("M50 30Q44 20 52 10M72 30Q66 20 74 10", stroke=INK_SOFT, width=3))


def gift():
    """A lacquered gift box tied with a red cord."""
    return (shaded("M22 56H106V108H22Z", VERMILION) + shaded("M16 40H112V58H16Z", darker(VERMILION, 0.1))
            + shaded("M58 40H70V108H58Z", GOLD, 2) + shaded("M64 40Q40 14 34 30Q32 40 64 40Z", GOLD, 2.5)
            + shaded("M64 40Q88 14 94 30Q96 40 64 40Z", GOLD, 2.5) + circle(64, 40, 6, GOLD_LIGHT, INK, 2))


def letter():
    """A rolled letter tied with a ribbon, a brush laid across."""
    return (shaded("M18 34H100V94H18Z", PAPER_LIGHT) + shaded(oval(18, 64, 8, 30), WOOD, 2.5) + shaded(oval(100, 64, 8, 30), WOOD, 2.5)
            + path("M34 50H84M34 62H84M34 74H70", stroke=INK_SOFT, width=3) + shaded("M54 30H62V98H54Z", VERMILION, 2)
            + group(shaded("M-3 0H3V60H-3Z", GOLD, 2), shaded("M-4 60H4Q9 72 0 84Q-9 72 -4 60Z", INK, 2), x=96, y=20, rotate=30))


def deed():
    """A land deed with a field drawn on it and a vermilion seal."""
    return (shaded("M20 16H96L108 28V112H20Z", PAPER_LIGHT) + path("M96 16V28H108", stroke=INK, width=3)
            + shaded("M34 34H92V70H34Z", GREEN_LIGHT, 2) + path("M34 46H92M34 58H92M53 34V70M72 34V70", stroke=GREEN_DARK, width=2)
            + path("M34 82H70M34 94H62", stroke=INK_SOFT, width=3) + shaded("M76 80H98V102H76Z", VERMILION, 2.5)
            + path("M81 86H93M87 86V97M81 97H93", stroke=PAPER_LIGHT, width=2.5))


def dagger():
    """A short dagger, its blade catching the light."""
    return group(shaded("M-7 -8L0 -60L7 -8Z", "#C9CCD0", 3) + path("M0 -54V-10", stroke="#FFFFFF", width=2, opacity=0.7)
                 + shaded("M-24 -10H24V-2H-24Z", GOLD, 2.5) + shaded("M-6 -2H6V30H-6Z", WOOD_DARK, 2.5)
                 + path("M-6 6H6M-6 14H6M-6 22H6", stroke=GOLD_LIGHT, width=2) + shaded(oval(0, 36, 9, 7), GOLD, 2.5)
                 + path("M0 43Q-8 56 -2 66", stroke=VERMILION, width=4), x=64, y=70, rotate=35)


def mask():
    """An opera mask, half of it in shadow."""
    return (shaded("M22 32Q64 6 106 32Q110 84 64 112Q18 84 22 32Z", PAPER_LIGHT)
            + path("M64 14Q106 20 106 32Q110 84 64 112Z", fill=INK, stroke="none", opacity=0.75)
            + shaded("M34 48Q46 40 56 50Q46 58 34 48Z", VERMILION, 2.5) + shaded("M72 50Q82 40 94 48Q82 58 72 50Z", GOLD, 2.5)
            + path("M64 56V76M52 90Q64 96 76 90", stroke=INK, width=3) + path("M64 20V40", stroke=VERMILION, width=4))


ICONS = {"tea": (GREEN, tea), "gift": (GREEN, gift), "letter": (GREEN, letter), "deed": (GREEN, deed),
         "dagger": (VERMILION, dagger), "mask": (VERMILION, mask)}


def pictures():
    for name, (colour, motif) in ICONS.items():
        yield f"UI/FamilyScheme/scheme_{name}", roundel(colour, motif)
