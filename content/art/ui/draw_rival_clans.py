"""The icons of the dealings with rival clans and of the kinds of war: a motif on a roundel of its line's colour."""

from ink import *


def roundel(colour, motif):
    """The motif on a lacquered disc, ringed in gold."""
    return svg(128, 128, circle(64, 68, 58, "#00000030", None), shaded(oval(64, 63, 58, 58), darker(colour, 0.15), 4),
               circle(64, 63, 50, lighter(colour, 0.82), GOLD, 3), group(motif(), x=24, y=22, scale=0.64))


def whisper():
    """Two heads leaning together, a crack of discord between them."""
    return (shaded(oval(40, 60, 22, 26), PAPER_LIGHT) + shaded(oval(88, 60, 22, 26), PAPER_LIGHT)
            + shaded("M18 52Q40 20 62 52Z", INK) + shaded("M66 52Q88 20 110 52Z", INK)
            + path("M64 70L56 84L68 92L58 110", stroke=VERMILION, width=5) + circle(34, 64, 3, INK, None)
            + circle(94, 64, 3, INK, None))


def wine():
    """A wine jar tipped over, its wine spilling in a pool."""
    return (group(shaded("M-22 -30H22Q34 0 22 34H-22Q-34 0 -22 -30Z", OCHRE) + shaded("M-14 -42H14V-30H-14Z", WOOD_DARK)
                  + shaded("M-26 -8H26V4H-26Z", VERMILION, 2), x=58, y=60, rotate=-60)
            + shaded(oval(92, 96, 24, 8), VERMILION, 2) + path("M84 76Q90 86 88 92", stroke=VERMILION, width=5))


def boundary():
    """A boundary stone between two fields, a spear thrust into it."""
    return (shaded("M10 88H58V112H10Z", GREEN_LIGHT, 2) + shaded("M70 88H118V112H70Z", OCHRE, 2)
            + shaded("M50 38Q64 26 78 38V104H50Z", STONE) + path("M56 56H72M56 70H72", stroke=INK_SOFT, width=3)
            + group(shaded("M-3 -56H3V34H-3Z", WOOD_DARK, 2) + shaded("M-8 -56L0 -76L8 -56Z", "#C9CCD0", 2.5),
                    x=88, y=62, rotate=25))


def matchmaker():
    """A red thread tying two rings of jade."""
    return (circle(40, 64, 22, stroke=GREEN, width=9) + circle(88, 64, 22, stroke=GREEN, width=9)
            + circle(40, 64, 22, stroke=INK, width=2) + circle(88, 64, 22, stroke=INK, width=2)
            + path("M40 42Q64 14 88 42", stroke=VERMILION, width=5) + path("M64 26V104", stroke=VERMILION, width=3)
            + shaded(oval(64, 108, 8, 6), VERMILION, 2))


def counsel():
    """An unrolled memorial with a brush over it."""
    return (shaded("M18 30H106V98H18Z", PAPER_LIGHT) + shaded(oval(18, 64, 8, 34), WOOD, 2.5) + shaded(oval(106, 64, 8, 34), WOOD, 2.5)
            + path("M36 28V100M52 28V100M68 28V100M84 28V100", stroke=INK_SOFT, width=2)
            + group(shaded("M-4 0H4V64H-4Z", GOLD, 2), shaded("M-5 64H5Q10 78 0 92Q-10 78 -5 64Z", INK, 2), x=92, y=10, rotate=35))


def concord():
    """Two hands clasped under a knot of good fortune."""
    return (shaded("M14 78Q36 62 60 70L66 80Q44 90 18 96Z", PAPER_LIGHT) + shaded("M114 78Q92 62 68 70L62 80Q84 90 110 96Z", PAPER_LIGHT)
            + path("M46 72Q64 64 82 72", stroke=INK, width=3) + shaded("M64 16L80 32L64 48L48 32Z", VERMILION)
            + path("M64 48V62", stroke=VERMILION, width=4) + circle(64, 32, 5, GOLD_LIGHT, None))


def frugal():
    """A plain rice bowl and chopsticks."""
    return (shaded("M22 60H106Q102 100 64 104Q26 100 22 60Z", PAPER_LIGHT) + path("M34 76Q64 84 94 76", stroke=BLUE, width=3)
            + shaded(oval(64, 60, 42, 10), "#F6F1E2", 3) + path("M30 58Q64 40 98 58", stroke=INK_SOFT, width=2)
            + path("M70 20L104 52M80 14L110 46", stroke=WOOD_DARK, width=5))


def crossed_swords():
    """Two swords crossed over a banner."""
    blade = shaded("M-5 -52L0 -64L5 -52V20H-5Z", "#C9CCD0", 2.5) + shaded("M-16 20H16V28H-16Z", GOLD, 2) + shaded("M-4 28H4V48H-4Z", WOOD_DARK, 2)
    return (shaded("M34 30H94V92L64 80L34 92Z", VERMILION) + group(blade, x=64, y=66, rotate=-40)
            + group(blade, x=64, y=66, rotate=40))


def chain():
    """A vassal's seal on its cord: the bond of tribute."""
    return (shaded("M36 58H92V104H36Z", GOLD) + shaded("M50 30Q64 18 78 30V58H50Z", darker(GOLD, 0.2))
            + shaded("M46 70H82V94H46Z", VERMILION, 2) + path("M54 76H74M64 76V90M54 90H74", stroke=PAPER_LIGHT, width=3)
            + path("M64 18Q40 4 24 24Q14 40 30 52", stroke=VERMILION, width=4))


def rebel_banner():
    """A torn banner on a broken pole."""
    return (path("M34 112V50", stroke=WOOD_DARK, width=7) + path("M34 50L42 20", stroke=WOOD_DARK, width=7)
            + shaded("M42 22Q74 12 104 24L94 40L106 54Q74 46 40 56Z", OCHRE) + path("M58 30L64 44L74 32", stroke=INK, width=3)
            + path("M24 112H48", stroke=WOOD_DARK, width=5))


def watchtower():
    """A gate tower on the wall, a beacon burning on top."""
    return (shaded("M14 80H114V112H14Z", STONE) + path("M14 94H114M40 80V112M88 80V112", stroke=INK_SOFT, width=2)
            + shaded("M38 48H90V80H38Z", "#C9925C") + shaded("M28 50Q64 34 100 50L90 40H38Z", BLUE_DARK)
            + shaded("M54 62H74V80H54Z", WOOD_DARK, 2) + shaded("M58 14Q64 2 70 14Q76 26 64 34Q52 26 58 14Z", VERMILION, 2))


ICONS = {
    "interact_divide": (BLUE, whisper), "interact_indulge": (BLUE, wine), "interact_provoke": (BLUE, boundary),
    "interact_match": (GREEN, matchmaker), "interact_counsel": (GREEN, counsel), "interact_mediate": (GREEN, concord),
    "interact_admonish": (GREEN, frugal), "war_border": (VERMILION, crossed_swords), "war_vassal": (VERMILION, chain),
    "war_rebellion": (VERMILION, rebel_banner), "war_invasion": (VERMILION, watchtower),
}


def pictures():
    for name, (colour, motif) in ICONS.items():
        yield f"UI/FamilyClan/clan_{name}", roundel(colour, motif)
