"""What the years add to a grown face: a man's beard as it grows, and the lines and hollows of old age.

A beard is painted in the hair's colour, so that it takes the person's hair colour and greys with it. Each picture of a
beard is 256 x 320 about the middle of the mouth, so that it follows the mouth's place and size; src/ui/portrait/
portrait_age.cpp names them and chooses one by the mouth's style and the person's age.
"""

import ink
from brush import HAIR, MOUTH_AT, SKIN_LINE, glow, pair, stroke, whole
from face import MAN, WOMAN
from hair import OUTLINE, SHEEN, mass, strand

BEARD_SIZE = (256, 320)
# The shadow of a hollow: browner and greyer than the skin's own shade, which reads as a blush.
HOLLOW = "#7A5C4C"


def _light(d, width):
    """A young man's first moustache: fine, and not yet dark."""
    return stroke(d, width, HAIR, 0.45, opacity=0.8) + stroke(d, width * 0.4, SHEEN, 0.45, opacity=0.3)


def lock(d, width, belly=0.35):
    """A lock of beard, outlined so that it still shows on the skin when it is white."""
    return (stroke(d, width, HAIR, belly, outline=OUTLINE) + stroke(d, width * 0.45, SHEEN, belly, 0.16) +
            stroke(d, 1.2, SHEEN, belly, 0.5))


# The pieces, drawn on the face's measures (the mouth's middle at y 356).
FIRST = pair(_light("M4 340Q18 336 30 345", 4.5))
TRIM = pair(lock("M3 339Q20 334 32 348", 7))
MOUSTACHE = pair(lock("M3 339Q22 334 36 352", 8))
DROOPING = pair(lock("M3 338Q26 332 36 356Q40 374 36 392", 8, 0.3))
TUFT = lock("M0 376Q1 388 0 400", 11, 0.4)
GOATEE = lock("M0 378Q2 408 0 444", 22, 0.3)
LONG_GOATEE = lock("M0 378Q4 430 -2 498", 26, 0.28) + lock("M-4 384Q-14 430 -8 480", 9)
SIDE_TUFTS = pair(lock("M40 368Q46 394 36 424", 10))
LONG_SIDE_TUFTS = pair(lock("M40 366Q50 414 34 470", 12))


def _whiskers(end):
    """A beard along the jaw from the ears to the chin, `end` its lowest point."""
    shape = whole(f"M0 384C30 386 52 372 66 352C82 340 92 316 96 290L102 292C106 {end - 80} 66 {end} 0 {end}")
    hairs = pair(*(strand(f"M{i * 11} {388 - i * i}L{i * 10} {end - 6 - i * i}", i) for i in range(9)))
    return mass(shape, hairs)


WHISKERS = _whiskers(440)
LONG_WHISKERS = _whiskers(486) + lock("M0 420Q4 470 0 512", 30, 0.3)

# Each stage of each kind of beard (src/ui/portrait/portrait_age.cpp says which a man wears at what age).
BEARDS = {
    "first": FIRST,
    "first_tuft": FIRST + TUFT,
    "moustache": MOUSTACHE,
    "trim_tuft": TRIM + TUFT,
    "goatee": MOUSTACHE + GOATEE,
    "three": MOUSTACHE + GOATEE + SIDE_TUFTS,
    "whiskers": MOUSTACHE + WHISKERS,
    "drooping": DROOPING,
    "drooping_tuft": DROOPING + TUFT,
    "drooping_goatee": DROOPING + GOATEE,
    "long_goatee": DROOPING + LONG_GOATEE,
    "long_three": DROOPING + LONG_GOATEE + LONG_SIDE_TUFTS,
    "long_whiskers": DROOPING + LONG_WHISKERS,
}


def beard_picture(piece):
    width, height = BEARD_SIZE
    return ink.svg(width, height, ink.group(piece, x=width / 2, y=height / 2 - MOUTH_AT[1]))


def _line(d, width=2.6, opacity=0.6):
    return stroke(d, width, SKIN_LINE, opacity=opacity)


def prime(kind):
    """From thirty, fainter until thirty-five, to fifty: the folds beside the nose and under the eyes, light, so that
    a face of thirty-odd is no longer the one it was at nineteen."""
    fold = "M23 326C35 336 40 348 38 362" if kind == MAN else "M22 326C33 335 37 346 35 358"
    return pair(_line(fold, 2.3, 0.34), _line("M30 304Q48 312 66 302", 1.7, 0.26))


def middle(kind):
    """From fifty to sixty: the folds beside the nose drawn deeper, a line under each eye and across the brow, and the
    first crow's feet, so that a face of fifty-odd no longer reads as one of forty in a list's small disc."""
    fold = "M22 324C36 334 42 348 39 366" if kind == MAN else "M21 324C34 334 39 346 36 362"
    return _line("M-30 212Q0 205 30 212", 2, 0.32) + pair(
        _line(fold, 2.8, 0.5), _line("M29 302Q48 314 68 301", 2, 0.42), _line("M79 284L92 279", 1.8, 0.45),
        _line("M79 291L91 293", 1.6, 0.4))


def aged(kind):
    """From seventy: a third line on the brow, bags under the eyes, hollow cheeks and temples, the jaw's folds."""
    lines = _line("M-28 203Q0 196 28 203", 2.2, 0.5) + pair(
        _line("M30 311Q50 323 70 309", 2.2, 0.45), _line("M80 300L93 306", 1.8, 0.5),
        _line("M31 374Q38 392 32 410" if kind == MAN else "M27 368Q33 382 29 394", 2.4, 0.5),
        _line("M14 262Q20 274 16 286", 1.8, 0.4))
    hollows = pair(glow(66, 348, 16, 30, HOLLOW, 0.24), glow(90, 250, 10, 28, HOLLOW, 0.22),
                   glow(46, 302, 22, 8, HOLLOW, 0.2))
    return hollows + lines


def ancient(kind):
    """From eighty: deeper again, the lips drawn in, and the spots of great age."""
    lines = pair(_line("M36 236Q60 230 80 240", 2, 0.45), _line("M84 286L98 280", 1.8, 0.55),
                 _line("M82 294L98 296", 1.8, 0.55), _line("M10 344L12 350", 1.6, 0.5), _line("M14 362L16 368", 1.6, 0.5),
                 _line("M50 264Q62 270 74 266", 1.8, 0.4))
    hollows = pair(glow(68, 352, 20, 36, HOLLOW, 0.22), glow(92, 252, 12, 32, HOLLOW, 0.2))
    spots = "".join(ink.ellipse(x, y, r, r * 0.8, "#A8704E", "none", opacity=0.35)
                    for x, y, r in ((-66, 236, 5), (-58, 250, 3.2), (74, 226, 4), (62, 330, 3.6)))
    chin = _line("M-12 392Q0 398 12 392", 2, 0.45) if kind == WOMAN else ""
    return hollows + lines + spots + chin


def pictures(canvas):
    for name, piece in BEARDS.items():
        yield f"beard_{name}", beard_picture(piece)
    for name, kind in (("man", MAN), ("woman", WOMAN)):
        yield f"prime_{name}", canvas(prime(kind))
        yield f"middle_{name}", canvas(middle(kind))
        yield f"aged_{name}", canvas(aged(kind))
        yield f"ancient_{name}", canvas(ancient(kind))
