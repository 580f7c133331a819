"""Draws the clips of the marriage and the birth rite beside this file and encodes them to WebM. Run it by hand.

It needs rsvg-convert (librsvg2-bin) and gst-launch-1.0 (gstreamer1.0-tools) with the vp8enc, pngdec and
webmmux of gstreamer1.0-plugins-good. Each frame holds the picture on its left and its alpha, as grey, on
its right, as the video widget expects.
"""

import math
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).parent
# The procession's people are the still picture's, drawn with the game's palette.
sys.path[:0] = [str(HERE.parent / "art" / "marriage"), str(HERE.parent.parent / "tools" / "art")]
import bridal_party  # noqa: E402
import ink  # noqa: E402

FPS = 12
PAPER, PAPER_DARK, INK = "#EFE3C8", "#DCCBA5", "#4A3524"
GREEN, BLUE, RED, GOLD = "#4F8A6B", "#3F6E8C", "#B8432F", "#C9A04A"
PALE_GREEN, DARK_GREEN, BROWN = "#9CC3A4", "#2F5E47", "#8A5A3A"


def frame(width, height, body):
    """Puts the picture beside its alpha, which is the picture's coverage in white on black."""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{2 * width}" height="{height}">
<defs><clipPath id="c"><rect width="{width}" height="{height}"/></clipPath>
<filter id="a" filterUnits="userSpaceOnUse" x="0" y="0" width="{width}" height="{height}"
 color-interpolation-filters="sRGB"><feColorMatrix values="0 0 0 1 0  0 0 0 1 0  0 0 0 1 0  0 0 0 0 1"/></filter></defs>
<rect width="{2 * width}" height="{height}" fill="black"/>
<g clip-path="url(#c)"><rect width="{width}" height="{height}" fill="{PAPER}"/>{body}</g>
<g transform="translate({width} 0)" filter="url(#a)"><g clip-path="url(#c)">{body}</g></g>
</svg>"""


def procession(t, width=1080, height=720):
    """The party walks in place over the screen's own scrolling landscape, so all but the party is clear. Drawn at the
    screen's own size, so that its outlines stay sharp."""
    # A stride a little over a second long, as far as the landscape scrolls under it.
    # The road's stones move as fast as the landscape, 100 a second.
    party = ink.group(bridal_party.road(t * 100), bridal_party.party(t * 4.8), x=0, y=660, stroke_linecap="round",
                      stroke_linejoin="round")
    return frame(width, height, party)


def divination(t, size=300):
    shaking = t < 2.0
    tilt = math.sin(t * 22) * 12 if shaking else -18
    fall = 0.0 if shaking else min(1.0, (t - 2.0) / 0.6)
    sticks = "".join(f'<rect x="{-30 + i * 10}" y="-150" width="6" height="70" rx="2" fill="{BROWN}" stroke="{INK}" stroke-width="1.5"/>'
                     for i in range(7))
    tube = (f'<g transform="translate({size / 2} {size * 0.7}) rotate({tilt:.1f})" stroke="{INK}" stroke-width="3">{sticks}'
            f'<path d="M-46 -100 L46 -100 L40 40 L-40 40 Z" fill="{GREEN}"/>'
            f'<ellipse cy="-100" rx="46" ry="10" fill="{PALE_GREEN}"/>'
            f'<path d="M-43 -40 Q0 -32 43 -40 M-41 0 Q0 8 41 0" stroke="{DARK_GREEN}" stroke-width="3" fill="none"/></g>')
    ease = 1 - (1 - fall) ** 2
    stick = (f'<g transform="translate({size / 2 + 20 + ease * 70:.1f} {size * 0.7 - 140 + ease * 150:.1f}) rotate({-20 + ease * 110:.1f})">'
             f'<rect x="-5" y="-44" width="11" height="88" rx="2" fill="{PAPER}" stroke="{INK}" stroke-width="2"/>'
             f'<rect x="-5" y="-44" width="11" height="14" fill="{GOLD}" stroke="{INK}" stroke-width="2"/></g>') if t >= 1.6 else ""
    return frame(size, size, tube + stick)


def birth_rite(t, size=360):
    """A scallion taps the swaddled baby three times, each tap a wish for wits."""
    beat = (t * 1.25) % 1.0
    hit = max(0.0, 1 - abs(beat - 0.5) * 5)
    angle = -38 + hit * 30
    baby = (f'<g transform="translate({size / 2 - 20} {size * 0.66})" stroke="{INK}" stroke-width="3">'
            f'<ellipse rx="96" ry="52" fill="{RED}"/><path d="M-70 -30 Q0 10 70 -30" fill="none" stroke="{GOLD}" stroke-width="4"/>'
            f'<circle cx="-62" cy="-26" r="38" fill="#F6DCC6"/>'
            f'<path d="M-76 -30 q6 4 12 0 M-56 -30 q6 4 12 0" fill="none" stroke-width="2.5"/>'
            f'<circle cx="-74" cy="-16" r="5" fill="#E8A0A0" stroke="none"/><circle cx="-48" cy="-16" r="5" fill="#E8A0A0" stroke="none"/>'
            f'<path d="M-98 -40 Q-62 -80 -26 -40" fill="{RED}"/></g>')
    scallion = (f'<g transform="translate({size * 0.82} {size * 0.2}) rotate({angle:.1f})" stroke="{INK}" stroke-width="2.5">'
                f'<path d="M0 0 L-8 150" stroke="{DARK_GREEN}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="M0 0 L-8 150" stroke="{PALE_GREEN}" stroke-width="10" stroke-linecap="round"/>'
                f'<path d="M-8 150 L-10 200" stroke="{PAPER}" stroke-width="14" stroke-linecap="round"/>'
                f'<path d="M-4 40 L-22 -30 M2 30 L20 -36" stroke="{GREEN}" stroke-width="7" stroke-linecap="round"/></g>')
    sparks = ""
    if hit > 0.3:
        sparks = "".join(f'<path d="M{size * 0.42 + dx:.1f} {size * 0.42 + dy:.1f} l6 -14 l6 14 l-6 14 Z" fill="{GOLD}" '
                         f'stroke="{INK}" stroke-width="1.2" opacity="{hit:.2f}"/>'
                         for dx, dy in ((-40, -10), (10, -40), (50, 0)))
    return frame(size, size, baby + scallion + sparks)


def encode(name, draw, seconds, bitrate=400000):
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        for i in range(int(seconds * FPS)):
            svg = folder / "frame.svg"
            svg.write_text(draw(i / FPS))
            subprocess.run(["rsvg-convert", "-o", folder / f"{i:04d}.png", svg], check=True)
        subprocess.run(["gst-launch-1.0", "-q", "multifilesrc", f"location={folder}/%04d.png",
                        f"caps=image/png,framerate={FPS}/1", "!", "pngdec", "!", "videoconvert", "!",
                        "vp8enc", "deadline=1", f"target-bitrate={bitrate}", "keyframe-max-dist=24", "!",
                        "webmmux", "!", "filesink", f"location={HERE / name}"], check=True)


CLIPS = {"迎亲.webm": (procession, 10, 1000000), "占卜.webm": (divination, 3), "打葱.webm": (birth_rite, 2.4)}

# Only the clips named on the command line, or all of them.
for clip in sys.argv[1:] or CLIPS:
    encode(clip, *CLIPS[clip])
