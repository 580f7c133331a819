"""The palette and the drawing helpers that all of the game's art shares."""

import math

PAPER = "#F3E9D2"
PAPER_LIGHT = "#FBF5E6"
PAPER_DARK = "#E2D2AE"
INK = "#3B2A1E"
INK_SOFT = "#7A6248"
WOOD = "#8A5A36"
WOOD_DARK = "#573620"
GREEN = "#4F8F6B"
GREEN_LIGHT = "#9DBF94"
GREEN_DARK = "#2F6450"
BLUE = "#3F7396"
BLUE_LIGHT = "#A5C6CF"
BLUE_DARK = "#2A4B68"
VERMILION = "#B9402F"
GOLD = "#C9A04A"
GOLD_LIGHT = "#EED892"
OCHRE = "#C08A4E"
STONE = "#9A978C"
FONT = "LXGW WenKai"


def mix(first, second, share):
    """The colour that lies `share` of the way from one #RRGGBB colour to another."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lighter(colour, share=0.3):
    return mix(colour, "#FFFBF0", share)


def darker(colour, share=0.3):
    return mix(colour, "#20140C", share)


def tag(name, body="", **attributes):
    """An SVG element. Underscores in attribute names become hyphens, and None leaves one out."""
    text = "".join(f' {key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{body}</{name}>" if body else f"<{name}{text}/>"


def svg(width, height, *parts, view=None):
    """A whole picture. `view` is the (width, height) that the parts were drawn for, when it differs."""
    view_width, view_height = view or (width, height)
    return tag("svg", "".join(parts) or " ", xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=f"0 0 {view_width} {view_height}", stroke_linecap="round", stroke_linejoin="round")


def group(*parts, x=0, y=0, scale=1, rotate=0, flip=False, **attributes):
    transform = f"translate({x:.1f} {y:.1f}) rotate({rotate:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return tag("g", "".join(parts) or " ", transform=transform, **attributes)


def path(d, fill="none", stroke=INK, width=3, **attributes):
    return tag("path", d=d, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill="none", stroke=INK, width=3, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def circle(x, y, radius, fill="none", stroke=INK, width=3, **attributes):
    return ellipse(x, y, radius, radius, fill, stroke, width, **attributes)


def rect(x, y, w, h, fill="none", stroke=INK, width=3, radius=0, **attributes):
    return tag("rect", x=x, y=y, height=h, rx=radius, fill=fill, stroke=stroke, stroke_width=width,
               **attributes).replace("<rect", f'<rect width="{w}"')


def text(x, y, size, words, fill=INK, **attributes):
    """Words centred on (x, y)."""
    return tag("text", words, x=x, y=y + size * 0.35, font_size=size, font_family=FONT, text_anchor="middle",
               fill=fill, **attributes)


def _stops(colours):
    stops = (colour if isinstance(colour, tuple) else (colour, 1) for colour in colours)
    return "".join(tag("stop", offset=i / (len(colours) - 1), stop_color=colour, stop_opacity=opacity)
                   for i, (colour, opacity) in enumerate(stops))


def linear(name, *colours, x=0, y=1):
    """A gradient towards (x, y), used as url(#name). A colour may be a pair (colour, opacity)."""
    return tag("linearGradient", _stops(colours), id=name, x1=0, y1=0, x2=x, y2=y)


def radial(name, *colours, x=0.5, y=0.5, radius=0.5):
    return tag("radialGradient", _stops(colours), id=name, cx=x, cy=y, r=radius)


def shaded(d, colour, width=3, stroke=INK):
    """An outlined shape, lit from the upper left."""
    name = "shade" + colour[1:]
    return linear(name, lighter(colour), colour, darker(colour, 0.25), x=0.7) + path(d, f"url(#{name})", stroke, width)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def oval(x, y, rx, ry):
    """Path data of an ellipse."""
    return f"M{x - rx:.1f} {y:.1f}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def smooth(points, closed=False):
    """Path data of a curve through the points."""
    count = len(points)
    at = (lambda i: points[i % count]) if closed else (lambda i: points[max(0, min(count - 1, i))])
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = at(i - 1), at(i), at(i + 1), at(i + 2)
        d += (f"C{bx + (cx - ax) / 6:.1f} {by + (cy - ay) / 6:.1f} "
              f"{cx - (dx - bx) / 6:.1f} {cy - (dy - by) / 6:.1f} {cx:.1f} {cy:.1f}")
    return d + ("Z" if closed else "")


def ring(x, y, radius, count, start=-90):
    """`count` points spread evenly round a circle."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]
