"""The marks of the divine bloodlines."""

import ink
from brush import IVORY, bead, glow, painted, pair, stroke, whole


def dragon_antlers():
    tine = lambda d, width: stroke(d, width, "#6FC0B4", 0.15, outline="#1F5A5C")
    return pair(glow(96, 100, 60, 70, "#9FE8DC", 0.3), tine("M86 122Q124 122 146 94", 15), tine("M96 96Q78 72 84 44", 13),
                tine("M52 184C70 130 112 100 122 34", 25), stroke("M58 166C74 128 104 100 116 56", 4, IVORY, opacity=0.7))


def qilin_horn():
    rings = (ink.path(f"M-20 {y}q20 8 40 -6", "none", ink.WOOD, 2) for y in range(124, 196, 14))
    return glow(0, 150, 44, 66, ink.GOLD_LIGHT, 0.5) + painted(whole("M0 92C6 130 16 160 18 192Q10 202 0 202"), "#F0CC6C", *rings)


def fox_tails():
    tail = painted("M0 0C-46 -90 -58 -190 -14 -250Q0 -272 -6 -300C64 -236 46 -100 0 0Z", "#FBF4EA",
                   glow(4, -286, 64, 84, "#E8785C", 0.95), stroke("M0 -60Q-16 -150 6 -220", 2.4, "#C9B4A0"),
                   stroke("M14 -110Q26 -170 20 -210", 2, "#C9B4A0"), line="#8A6A58", shade=0.1)
    fan = ((74, 0.72), (58, 0.84), (42, 1.04), (28, 1.24))
    return ink.group(tail, y=580, scale=1.3) + pair(*(ink.group(tail, x=20, y=580, rotate=turn, scale=size)
                                                      for turn, size in reversed(fan)))


def vermilion_flame():
    red = "#D42E24"
    return (glow(0, 228, 26, 26, "#FFB060", 0.5) + stroke("M0 208L0 246", 11, red, 0.65) +
            pair(stroke("M3 244Q18 236 15 218", 6, red)) + bead(0, 251, 2.6, ink.GOLD))
