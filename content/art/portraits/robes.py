"""Clothes: the cuts, the woven patterns, and the twenty-six robes of each sex.

A robe is drawn for a person from the capping to old age, whatever office they hold and however rich the clan, so none
is a uniform or a beggar's: no rank badge, no armour, no patches."""

import ink
from brush import (IVORY, JADE, LINE, PINK, along, band, bead, blossom, flip, glow, painted, pair, stroke,
                   whole, within)
from face import CHILD, MAN, WOMAN

# Half the neck, and half the width at the shoulder and at the picture's foot.
BUILDS = {MAN: (42, 172, 224), WOMAN: (32, 138, 188), CHILD: (30, 108, 152)}


def _repeat(motif, step=62):
    return "".join(ink.group(motif, x=column * step + row % 2 * step / 2 - 250, y=450 + row * step * 0.7)
                   for row in range(int(170 / step / 0.7) + 1) for column in range(int(500 / step) + 1))


def plain(_):
    return ""


def clouds(tone):
    return _repeat(ink.path("M-18 6c-8-10 4-18 10-11c2-12 22-10 19 3c12 0 8 11-2 9c-8-1-8-9-2-8M-18 6h14", "none", tone, 2.2), 76)


def petals(tone):
    return _repeat("".join(ink.circle(x, y, 3.6, tone, "none") for x, y in ink.ring(0, 0, 6, 5)), 54)


def lattice(tone):
    return _repeat(ink.path("M0 -14L20 0L0 14L-20 0ZM0 -2v4", "none", tone, 1.4), 40)


def roundels(tone):
    return _repeat(ink.circle(0, 0, 19, "none", tone, 2.4) +
                   "".join(ink.circle(x, y, 6, "none", tone, 1.8) for x, y in ink.ring(0, 0, 8, 4)), 96)


def bamboo(tone):
    return _repeat("".join(stroke(f"M0 -12Q{x * 0.7} -4 {x} {y}", 6, tone) for x, y in ((-20, 8), (2, 20), (22, 4))), 84)


def _torso(kind, colour, pattern, depth, spread=0):
    """The shoulders, open at the neck down to `depth`."""
    neck, shoulder, foot = BUILDS[kind]
    outline = whole(f"M0 {depth}Q{neck * 0.8 + spread:.0f} {depth - 14} {neck + spread / 2:.0f} 412"
                    f"C{neck + 30} 440 {shoulder - 44} 444 {shoulder - 10} 470"
                    f"C{shoulder + 24} 496 {foot - 8} 560 {foot} 610L0 610")
    crease = ink.darker(colour, 0.6)
    folds = pair(stroke(f"M{shoulder - 22} 496Q{shoulder - 42} 550 {shoulder - 32} 610", 3.2, crease),
                 stroke(f"M{shoulder} 520Q{shoulder - 12} 560 {shoulder + 2} 604", 2.2, crease, opacity=0.6),
                 glow(shoulder - 30, 590, 24, 80, crease, 0.3))
    is_pale = sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) > 560
    tone = ink.darker(colour, 0.2) if is_pale else ink.lighter(colour, 0.3)
    return painted(outline, colour, pattern(tone), glow(-shoulder * 0.6, 480, 70, 36, "#FFFFFF", 0.2), folds, width=3)


def _collar(kind, colour, gap, width):
    """Two bands that cross, the wearer's left over the right."""
    neck = BUILDS[kind][0] + gap
    top, cross = 404 + gap * 0.7, 458 + gap * 2
    lapel = lambda reach: (
        f"M{neck - 4} {top}C{neck - 4} {top + 26} 14 {cross - 14} {-reach} {cross + reach * 0.95}"
        f"L{-reach} {cross + reach * 0.95 + width * 1.4}C24 {cross + width - 8} {neck + width + 2} {top + 50} {neck + width - 4} {top + 14}Z")
    return flip(painted(lapel(4), colour, width=2.2, shade=0.14)) + painted(lapel(4 + gap * 11), colour, width=2.2, shade=0.1)


def crossed(kind, colour, trim, pattern):
    return _torso(kind, colour, pattern, 462) + _collar(kind, IVORY, 0, 14) + _collar(kind, trim, 9, 22)


def round_necked(kind, colour, trim, pattern):
    neck = BUILDS[kind][0] + 8
    return (_torso(kind, colour, pattern, 452) + _collar(kind, IVORY, 0, 16) +
            stroke(f"M{-neck} 452Q{-neck - 34} 500 {-neck - 26} 610", 2.6, ink.darker(colour, 0.6)) +
            band(f"M{-neck} 426C{-neck - 8} 492 {neck + 8} 492 {neck} 426", trim, 14) + bead(-neck - 10, 456, 5.5, ink.GOLD))


def _coat(kind, colour, trim, pattern, gap):
    """An open coat over whatever was drawn before."""
    neck = BUILDS[kind][0] + gap
    edge = f"M{neck - gap / 3:.0f} {420 + gap / 2:.0f}C{neck + 12} 470 {neck} 540 {neck - 4} 612"
    side = within(edge + f"L256 612L256 400L{neck} 400Z", _torso(kind, colour, pattern, 470))
    stitches = "".join(ink.circle(x, y, 2.6, ink.lighter(trim, 0.55), "none") for x, y in along(edge, 11))
    return pair(side, band(edge, trim, 17), stitches)


def coated(kind, colour, trim, pattern):
    return crossed(kind, ink.mix(trim, IVORY, 0.7), ink.mix(colour, IVORY, 0.4), plain) + _coat(kind, colour, trim, pattern, 28)


def sashed(kind, colour, trim, pattern):
    """A skirt tied high, under an open jacket."""
    pleats = (stroke(f"M{x} 530L{x * 1.2} 610", 2, ink.darker(trim, 0.4)) for x in range(-48, 49, 16))
    knot = pair(stroke("M0 534Q22 560 16 606", 11, IVORY, 0.7, outline=LINE)) + blossom(0, 532, 13, ink.GOLD_LIGHT)
    return (painted("M-84 500Q0 490 84 500L84 612L-84 612Z", trim, *pleats) + band("M-70 530Q0 536 70 530", IVORY, 9) + knot +
            _coat(kind, colour, ink.darker(trim, 0.15), pattern, 14))


def furred(kind, colour, trim, pattern):
    neck = BUILDS[kind][0]
    tufts = along(f"M{neck + 20} 424C{neck + 64} 450 {neck + 20} 492 16 506", 9)
    fur = ("".join(ink.circle(x, y, 23, trim, ink.darker(trim, 0.6), 4) for x, y in tufts) +
           "".join(ink.circle(x, y, 23, trim, "none") for x, y in tufts) +
           "".join(stroke(f"M{x - 4:.0f} {y - 6:.0f}Q{x + 6:.0f} {y:.0f} {x + 6:.0f} {y + 14:.0f}", 2, ink.darker(trim, 0.3)) for x, y in tufts))
    return (crossed(kind, colour, ink.darker(colour), pattern) +
            pair(stroke("M2 516Q20 560 12 604", 7, ink.GOLD, outline=LINE), fur) + bead(0, 514, 9, ink.GOLD))


def caped(kind, colour, trim, pattern):
    """With a collar of embroidered cloud lappets."""
    lappet = painted(whole("M0 30L17 30C48 70 34 98 14 96Q6 108 0 112"), trim, blossom(0, 78, 12, ink.GOLD_LIGHT),
                     line=ink.WOOD_DARK, shade=0.1) + bead(0, 119, 5)
    return (_torso(kind, colour, pattern, 452) + "".join(ink.group(lappet, y=428, rotate=turn) for turn in (-64, 64, -32, 32, 0)) +
            _collar(kind, IVORY, 0, 15))


CRIMSON, INDIGO, PLUM, HEMP, SOOT = "#A83A38", "#34486E", "#6E4470", "#B9A47E", "#3A3840"
CELADON, MOON, APRICOT, LILAC, TEAL = "#9FC2AC", "#D9E4E6", "#EDB98A", "#B9A6D0", "#3B7E80"

MEN = [
    (crossed, ink.BLUE, ink.BLUE_DARK, plain), (crossed, IVORY, SOOT, plain), (round_necked, ink.GREEN, ink.GREEN_DARK, plain),
    (coated, MOON, ink.BLUE, bamboo), (crossed, HEMP, ink.WOOD, lattice), (round_necked, CRIMSON, SOOT, clouds),
    (coated, SOOT, ink.GOLD, clouds), (round_necked, ink.OCHRE, ink.WOOD, roundels), (crossed, "#69707A", CRIMSON, lattice),
    (crossed, CELADON, ink.GREEN_DARK, bamboo), (furred, INDIGO, "#DDD6C8", plain), (round_necked, PLUM, ink.GOLD, plain),
    (crossed, SOOT, CRIMSON, lattice), (coated, ink.WOOD, ink.WOOD_DARK, lattice), (round_necked, IVORY, ink.GOLD, roundels),
    (crossed, "#7C8794", "#4A5260", plain), (coated, TEAL, SOOT, plain), (round_necked, INDIGO, ink.BLUE, clouds),
    (crossed, CRIMSON, SOOT, roundels), (furred, "#6A3C30", "#B98C5A", lattice), (coated, ink.GREEN_DARK, ink.GOLD, bamboo),
    (crossed, "#8C9460", HEMP, plain), (coated, PLUM, ink.OCHRE, roundels), (crossed, "#7A5634", INDIGO, roundels),
    (crossed, ink.BLUE_LIGHT, ink.BLUE, clouds), (round_necked, SOOT, CRIMSON, roundels),
]
WOMEN = [
    (crossed, "#EDB4B4", CRIMSON, petals), (sashed, CELADON, "#E58C88", plain), (coated, MOON, TEAL, petals),
    (crossed, CELADON, ink.GREEN, bamboo), (caped, CRIMSON, TEAL, roundels), (crossed, HEMP, ink.BLUE, plain),
    (furred, CRIMSON, "#FBF7EE", petals), (sashed, ink.GOLD_LIGHT, ink.GREEN, petals), (coated, LILAC, PLUM, clouds),
    (crossed, INDIGO, ink.BLUE_LIGHT, petals), (round_necked, APRICOT, CRIMSON, roundels), (sashed, IVORY, CRIMSON, petals),
    (caped, MOON, LILAC, plain), (coated, ink.GREEN_DARK, ink.GOLD, lattice), (crossed, IVORY, PINK, petals),
    (sashed, LILAC, INDIGO, clouds), (furred, ink.BLUE_LIGHT, "#FBF7EE", clouds), (coated, APRICOT, ink.WOOD, petals),
    (crossed, ink.VERMILION, SOOT, plain), (caped, INDIGO, ink.VERMILION, clouds), (sashed, PINK, TEAL, lattice),
    (crossed, ink.GOLD_LIGHT, ink.GREEN, plain), (sashed, "#A8B4C4", CRIMSON, lattice), (coated, PLUM, ink.OCHRE, roundels),
    (round_necked, TEAL, ink.GOLD, petals), (caped, "#EDB4B4", JADE, petals),
]


def robe(kind, cut, colour, trim, pattern):
    return cut(kind, colour, trim, pattern)


def _locket(y):
    """The lock of long life that children wear."""
    lock = painted(whole("M0 -12C14 -22 32 -10 24 6Q14 20 0 22"), ink.GOLD_LIGHT, bead(0, 3, 6, JADE), width=2, shade=0.1)
    return band(f"M-44 {y - 76}C-58 {y + 10} 58 {y + 10} 44 {y - 76}", ink.GOLD, 3) + ink.group(lock, y=y)


def child_robe(colour, trim, pattern):
    return ink.group(crossed(CHILD, colour, trim, pattern), _locket(514))


def swaddle(colour, pattern):
    tone = ink.lighter(colour, 0.4)
    quilt = painted(whole("M0 200C110 200 152 290 146 400C160 480 140 560 110 612L0 612"), colour, pattern(tone), width=3)
    flap = painted("M146 380C100 430 0 470 -128 560L-110 612L110 612C140 560 160 480 146 380Z", colour, pattern(tone))
    hem = band("M142 384C100 430 0 470 -126 558", IVORY, 15)
    return quilt + flip(flap, hem) + flap + hem + band("M-120 580Q0 602 120 580", ink.GOLD, 13) + _locket(474)
