"""Whole figures in one picture: people of foreign lands, and the silhouettes of those unknown."""

import age
import face
import hair
import headwear as wear
import ink
import robes
from brush import (BROW_AT, EYE_AT, GAUZE, HAIR, IRIS, IVORY, MOUTH_AT, NOSE_AT, SKIN, along, band, bead, flip, painted,
                   pair, stroke, whole)
from face import MAN, WOMAN
from hair import FULL, PARTED, SNUG, SQUARE, Style, cap


def figure(kind, features, style, robe, skin=SKIN, locks=HAIR, iris=IRIS):
    """`features` are the positions of the eye, brow, nose and mouth in their lists."""
    eye, brow, nose, mouth = features
    at = lambda place, part: ink.group(part, x=place[0], y=place[1])
    seeing = lambda side: at(EYE_AT, face.eye(face.EYES[eye], kind) + face.eyeball(face.EYES[eye], kind, side))
    picture = "".join([
        style.back, face.body(kind), robes.robe(kind, *robe), face.head(kind), at(NOSE_AT, face.nose(face.NOSES[nose], kind)),
        at(MOUTH_AT, face.mouth(face.MOUTHS[mouth], kind)), seeing(1), flip(seeing(-1)),
        pair(at(BROW_AT, face.brow(face.BROWS[brow], kind))), style.front, style.bangs, style.ornaments])
    return picture.replace(SKIN, skin).replace(HAIR, locks).replace(IRIS, iris)


def silhouette(kind, style):
    wash = ink.tag("filter", ink.tag("feFlood", flood_color="#8F7F68") + ink.tag("feComposite", in2="SourceAlpha", operator="in"),
                   id="wash")
    shape = figure(kind, (0, 0, 0, 0), style, (robes.crossed, IVORY, IVORY, robes.plain))
    collar = stroke("M46 420Q20 480 -80 560", 5, ink.PAPER_DARK) + stroke("M-46 420Q-34 454 -4 484", 5, ink.PAPER_DARK)
    # A brushed question on the blank face, so that the figure reads as someone unknown rather than a picture missing.
    unknown = (stroke("M-30 262C-30 226 30 222 30 256C30 282 0 284 0 314", 15, ink.PAPER, 0.4, blunt=1) +
               ink.circle(0, 346, 9, ink.PAPER, "none"))
    return (wash + ink.group(shape, filter="url(#wash)") + collar + stroke("M-84 352Q0 452 84 352", 4, ink.PAPER_DARK) +
            unknown)


def _veil(colour):
    edge = "M-128 470C-136 300 -124 146 0 146C124 146 136 300 128 470"
    return (painted(whole("M0 98C120 98 150 230 164 500L128 470C136 300 124 146 0 146"), colour) + band(edge, ink.GOLD, 9) +
            wear.earrings(ink.GOLD))


def _pillbox(colour):
    studs = (bead(x, y, 6, ink.GOLD) for x, y in along("M-84 164Q0 134 84 164", 7))
    return painted(whole("M0 92Q60 92 88 112L104 200Q60 172 0 172"), colour, *studs) + band("M-102 196Q0 150 102 196", ink.GOLD, 8)


def _horsehair_hat():
    return (pair(*(bead(x, y, 4.5, ink.OCHRE) for x, y in along("M108 210C124 340 80 450 0 470", 20))) +
            ink.ellipse(0, 178, 200, 38, GAUZE, "#141418", 3, fill_opacity=0.78) +
            painted(whole("M0 56L58 60L72 176Q40 190 0 190"), GAUZE))


BEARD = hair.WHISKERS + hair.MOUSTACHE
PLUME = stroke("M0 150Q-10 90 26 48", 22, IVORY, 0.6, outline=ink.INK) + bead(0, 160, 14, ink.VERMILION)
SAFFRON = "#E09A3C"

FIGURES = {
    15: silhouette(MAN, hair.MEN[10]),
    16: silhouette(WOMAN, hair.WOMEN[7]),
    21: figure(MAN, (9, 9, 2, 2), Style(cap(SNUG, SQUARE) + BEARD, ornaments=wear.turban(SAFFRON) + PLUME),
               (robes.round_necked, IVORY, ink.GOLD, robes.petals), skin="#C48E66"),
    22: figure(WOMAN, (9, 2, 3, 6), Style(cap(FULL, PARTED), hair.loose(134, 520), "",
                                          _veil(robes.CRIMSON) + bead(0, 246, 5.5, ink.VERMILION)),
               (robes.crossed, SAFFRON, robes.CRIMSON, robes.petals), skin="#CE9A72"),
    23: figure(MAN, (12, 7, 6, 3), Style(cap(FULL, SQUARE) + BEARD, hair.NAPE, "", _pillbox(ink.GREEN_DARK)),
               (robes.furred, robes.TEAL, "#C9A878", robes.roundels), locks="#6E4028", iris="#4A7A6A"),
    24: figure(WOMAN, (3, 8, 9, 12), Style(cap(FULL, PARTED) + pair(hair.braid("M102 310C116 380 108 440 104 510", 20)),
                                           hair.NAPE, "", _pillbox(robes.CRIMSON) + wear.pearls("M-92 214Q0 180 92 214")),
               (robes.coated, robes.PLUM, ink.GOLD, robes.lattice), locks="#6E4028", iris="#4A7A6A"),
    25: figure(MAN, (1, 1, 0, 0), hair.MEN[5]._replace(front=hair.MEN[5].front + hair.MOUSTACHE + hair.GOATEE), robes.MEN[13]),
    26: figure(WOMAN, (0, 2, 1, 12), hair.WOMEN[15], robes.WOMEN[13]),
    27: figure(MAN, (5, 3, 5, 10), Style(cap(SNUG, SQUARE) + hair.MOUSTACHE, ornaments=_horsehair_hat()),
               (robes.crossed, robes.MOON, IVORY, robes.plain)),
    28: figure(WOMAN, (13, 0, 1, 1), Style(cap(SNUG, PARTED) + hair.braid("M-104 200C-80 70 80 70 104 200", 32), hair.NAPE, "",
                                           wear.sprig(-92, 168, ink.VERMILION)),
               (robes.crossed, ink.GOLD_LIGHT, robes.CRIMSON, robes.plain)),
    # The village teacher of the opening: past seventy, white-haired under a scholar's cap, with a long beard.
    101: figure(MAN, (15, 14, 8, 2), Style(cap(SNUG, SQUARE), hair.NAPE,
                                           face.wrinkles(MAN) + age.aged(MAN) + age.BEARDS["long_three"],
                                           wear.scholar_cap("#3E3A36")),
                (robes.crossed, robes.MOON, IVORY, robes.plain), locks="#D9D6D0"),
}
