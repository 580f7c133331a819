"""What the portrait layers share: the painted colours, the measures of the face, and brush strokes.

Everything is drawn with x = 0 on the centre line of the face and y down from the top of the 512 x 600 canvas.
"""

import math
import re
import zlib

import ink

# The game recolours from these four; src/ui/portrait/portrait_layers.cpp has the same.
SKIN = "#F4D6BA"
HAIR = "#3A302E"
IRIS = "#5A3C2A"
LIP = "#CE6E64"

LINE = "#2E1E18"
SKIN_LINE = "#7A4A36"
SKIN_SHADE = "#C9805E"
BLUSH = "#F0837A"
IVORY = "#F7F0DF"
JADE = "#7DBFA0"
PINK = "#EE9FA8"
GAUZE = "#2F3038"

# The centres of the features, as in the texture catalogue. Eye and brow are the figure's left ones.
EYE_AT = (48, 284)
BROW_AT = (48, 248)
NOSE_AT = (0, 316)
MOUTH_AT = (0, 356)


def _name(text):
    return f"n{zlib.crc32(text.encode()):x}"


def _cubics(d):
    """The segments of a path made of one M and then absolute C, Q and L commands."""
    segments, pen = [], None
    for command, text in re.findall(r"([MCQL])([^MCQL]*)", d):
        numbers = [float(n) for n in re.findall(r"-?[\d.]+", text)]
        points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if command == "C":
            segments.append((pen, *points))
        elif command == "Q":
            segments.append((pen, (pen + 2 * points[0]) / 3, (points[1] + 2 * points[0]) / 3, points[1]))
        elif command == "L":
            segments.append((pen, pen, points[0], points[0]))
        pen = points[-1]
    return segments


def whole(half):
    """A closed, symmetric outline from its right half."""
    flipped = lambda point: f"{-point.real:.1f} {point.imag:.1f}"
    segments = _cubics(half)
    back = "".join(f"C{flipped(c)} {flipped(b)} {flipped(a)}" for a, b, c, _ in reversed(segments))
    return f"{half}L{flipped(segments[-1][3])}{back}Z"


def along(d, count):
    """`count` points from the start of a path to its end."""
    segments = _cubics(d)
    points = []
    for i in range(count):
        position = i / (count - 1) * len(segments)
        index = min(int(position), len(segments) - 1)
        (a, b, c, e), t = segments[index], position - index
        point = a * (1 - t) ** 3 + 3 * b * t * (1 - t) ** 2 + 3 * c * t * t * (1 - t) + e * t ** 3
        points.append((point.real, point.imag))
    return points


def stroke(d, width, colour=LINE, belly=0.5, opacity=None, outline="none", blunt=0.8):
    """A brush stroke, pointed at both ends and widest at `belly` of its length."""
    steps = 24
    spine = [complex(*point) for point in along(d, steps + 1)]
    left, right = [], []
    for i, point in enumerate(spine):
        t = i / steps
        swell = t / belly if t < belly else (1 - t) / (1 - belly)
        direction = spine[min(i + 1, steps)] - spine[max(i - 1, 0)]
        normal = direction / (abs(direction) or 1) * 1j * width / 2 * math.sin(swell * math.pi / 2) ** blunt
        left.append(point + normal)
        right.append(point - normal)
    shape = ink.polygon([(point.real, point.imag) for point in left + right[::-1]])
    return ink.path(shape, colour, outline, 1.8, opacity=opacity)


def flip(*parts):
    return ink.group(*parts, flip=True)


def pair(*parts):
    return "".join(parts) + flip(*parts)


def flat(d, colour, opacity=None):
    return ink.path(d, colour, "none", opacity=opacity)


def within(d, *parts):
    return ink.tag("clipPath", flat(d, "#000"), id=_name(d)) + ink.group(*parts, clip_path=f"url(#{_name(d)})")


def glow(x, y, rx, ry, colour, opacity):
    """A wash that fades to nothing at its rim."""
    name = _name(f"{colour}{opacity}")
    return (ink.radial(name, (colour, opacity), (colour, opacity * 0.6), (colour, 0)) +
            ink.ellipse(x, y, rx, ry, f"url(#{name})", "none"))


def painted(d, colour, *details, line=LINE, width=2.6, shade=0.2):
    """A washed shape that darkens towards its edge, with details inside its ink outline."""
    rim = "".join(ink.path(d, "none", SKIN_SHADE if colour == SKIN else "#1A1018", reach, opacity=shade / 4)
                  for reach in (7, 14, 22, 32)) if shade else ""
    return flat(d, colour) + within(d, *details, rim) + ink.path(d, "none", line, width)


def band(d, colour, width):
    """An outlined ribbon of even width."""
    return ink.path(d, "none", LINE, width + 4) + ink.path(d, "none", colour, width)


def bead(x, y, radius, colour=IVORY):
    return (ink.circle(x, y, radius, colour, ink.darker(colour, 0.6), 1.3) +
            ink.circle(x - radius * 0.3, y - radius * 0.3, radius * 0.3, "#FFFFFF", "none", opacity=0.7))


def blossom(x, y, radius, colour=PINK, layers=1):
    parts = []
    for layer in range(layers):
        reach = radius * (1 - layer * 0.3)
        tone = ink.lighter(colour, layer * 0.22)
        parts += [ink.circle(px, py, reach * 0.46, tone, ink.darker(colour, 0.45), 1.3)
                  for px, py in ink.ring(x, y, reach * 0.58, 5 if layers == 1 else 7, -90 + layer * 25)]
    return "".join(parts) + ink.circle(x, y, radius * 0.2, ink.GOLD_LIGHT, ink.OCHRE, 1.2)


def canvas(*parts):
    return ink.svg(512, 600, ink.group(*parts, x=256))


def feature(*parts):
    """The picture of a feature that was drawn about (0, 0)."""
    return ink.svg(128, 96, ink.group(*parts, x=64, y=48))
