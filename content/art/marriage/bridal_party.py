"""The bridal procession heading left: musicians, the groom, the red sedan chair on four bearers' shoulders, and the
dowry chest. `party(phase)` draws one moment of its walk, so that the still picture and each frame of the clip
are the same people.

Drawn on a road at y 0, about 1,080 wide from x 0; a walker is some 230 tall.
"""

import math

from ink import *  # noqa: F403

RED = "#C0392B"
RED_DARK = "#8E2A20"
SKIN = "#F1D3B3"
CHEEK = "#E8A090"
HAIR = "#2A211C"
PUTTEE = "#EFE6D2"
BEARER = "#B8432F"
MUSICIAN = "#3F7396"
PORTER = "#5E7F93"
# Where a pole rests on a walker's shoulder, above the road.
SHOULDER = -166


def limb(d, colour, width):
    """A sleeve or a pole: an outlined stroke, the ink a little wider than the colour."""
    return path(d, stroke=INK, width=width + 5) + path(d, stroke=colour, width=width)


def hand(x, y):
    return circle(x, y, 6.5, SKIN, INK, 2.5)


def leg(hip_x, hip_y, angle, trousers):
    """A trouser leg bound with a puttee below the knee, and its cloth shoe pointing ahead."""
    length = 92
    foot_x, foot_y = hip_x - math.sin(angle) * length, hip_y + math.cos(angle) * length
    across_x, across_y = math.cos(angle), math.sin(angle)

    def side(x, y, half):
        return (x - across_x * half, y - across_y * half), (x + across_x * half, y + across_y * half)

    (a, b), (c, d) = side(hip_x, hip_y, 12), side(foot_x, foot_y - 4, 8)
    knee_x, knee_y = (hip_x + foot_x) / 2, (hip_y + foot_y) / 2 + 6
    (e, f) = side(knee_x, knee_y, 10)
    trouser = shaded(polygon([a, b, d, c]), trousers, 2.5)
    puttee = path(polygon([e, f, d, c]), PUTTEE, INK, 2) + path(
        f"M{(e[0] + c[0]) / 2:.1f} {(e[1] + c[1]) / 2:.1f}L{(f[0] + d[0]) / 2:.1f} {(f[1] + d[1]) / 2:.1f}",
        stroke=INK_SOFT, width=1.5)
    shoe = path(f"M{foot_x + 8:.1f} {foot_y - 7:.1f}Q{foot_x - 4:.1f} {foot_y - 11:.1f} {foot_x - 20:.1f} {foot_y - 3:.1f}"
                f"Q{foot_x - 22:.1f} {foot_y + 1:.1f} {foot_x - 16:.1f} {foot_y + 1:.1f}H{foot_x + 10:.1f}Z", INK, INK, 2)
    return trouser + puttee + shoe


def head(y, hat, far):
    skin = darker(SKIN, 0.12) if far else SKIN
    neck = rect(-6, y + 14, 12, 14, skin, INK, 2.5)
    hair = path(f"M14 {y - 10}Q22 {y + 6} 12 {y + 20}L4 {y + 16}Z", HAIR, INK, 2)
    face = (ellipse(-2, y, 18, 21, skin, INK, 2.5) + ellipse(11, y + 1, 4.5, 6.5, skin, INK, 2)
            + ellipse(-10, y - 1, 2.4, 3, INK, None) + path(f"M-16 {y - 9}Q-11 {y - 11} -5 {y - 9}", stroke=INK, width=2.5)
            + path(f"M-19 {y + 2}Q-23 {y + 7} -18 {y + 9}", stroke=INK, width=2)
            + path(f"M-15 {y + 14}Q-11 {y + 16} -8 {y + 13}", stroke=INK, width=2)
            + circle(-7, y + 8, 4.5, CHEEK, None, opacity=0.55))
    return neck + hair + face + HATS[hat](y)


def red_cap(y):
    return (shaded(f"M-21 {y - 6}Q-20 {y - 30} -1 {y - 31}Q19 {y - 30} 19 {y - 6}Z", RED, 2.5)
            + path(f"M-21 {y - 7}Q-1 {y - 12} 19 {y - 7}", stroke=GOLD, width=4) + circle(-1, y - 33, 4, GOLD, INK, 2))


def soft_cap(y):
    ties = path(f"M12 {y - 12}Q30 {y - 4} 32 {y + 22}M10 {y - 8}Q24 {y + 4} 22 {y + 26}", stroke=HAIR, width=4)
    return ties + shaded(f"M-21 {y - 5}Q-22 {y - 26} -4 {y - 30}Q4 {y - 42} 12 {y - 30}Q20 {y - 24} 18 {y - 5}Z", HAIR, 2.5)


def groom_hat(y):
    wings = path(f"M14 {y - 18}L40 {y - 26}M-22 {y - 18}L-48 {y - 26}", stroke=INK, width=5)
    crown = shaded(f"M-22 {y - 6}L-19 {y - 28}Q-2 {y - 36} 16 {y - 28}L18 {y - 6}Z", HAIR, 2.5)
    flower = circle(-20, y - 28, 8, RED, RED_DARK, 2) + circle(-20, y - 28, 3, GOLD_LIGHT, None)
    return wings + crown + path(f"M-22 {y - 8}H18", stroke=GOLD, width=4) + flower


HATS = {"red_cap": red_cap, "soft_cap": soft_cap, "groom_hat": groom_hat}


def walker(x, ground, phase, robe, trim, hat="red_cap", pose="pole", trousers=INK_SOFT, long_robe=False, far=False):
    """A person walking left; `phase` turns the stride, and `pose` says what the hands hold."""
    if far:
        robe, trim, trousers = darker(robe, 0.2), darker(trim, 0.2), darker(trousers, 0.2)
    bob = -abs(math.sin(phase)) * 4
    swing = math.sin(phase) * 0.36
    hip = -92 + bob
    hem = -22 if long_robe else -48
    parts = [ellipse(0, 2, 34, 6, INK, None, opacity=0.12), leg(4, hip, -swing, darker(trousers, 0.25)), leg(-3, hip, swing, trousers)]
    parts.append(BACK_ARMS[pose](bob, phase, robe))
    parts.append(shaded(f"M-18 {-166 + bob}Q0 {-174 + bob} 18 {-166 + bob}L24 {-104 + bob}L{30 if long_robe else 28} {hem + bob}"
                        f"Q2 {hem + 7 + bob} -28 {hem + bob}L-22 {-104 + bob}Z", robe))
    parts.append(path(f"M-6 {-170 + bob}L12 {-138 + bob}", stroke=trim, width=6))
    parts.append(rect(-23, -108 + bob, 47, 10, trim, INK, 2))
    parts.append(path(f"M20 {-100 + bob}Q{30 + math.sin(phase) * 4:.1f} {-80 + bob} {26 + math.sin(phase) * 6:.1f} {-62 + bob}",
                      stroke=trim, width=5))
    parts.append(head(-194 + bob, hat, far))
    parts.append(FRONT_ARMS[pose](bob, phase, robe))
    return group(*parts, x=x, y=ground)


def swinging_arm(bob, phase, robe):
    reach = math.sin(phase) * 14
    return limb(f"M12 {-160 + bob}Q{16 - reach / 2:.1f} {-134 + bob} {14 - reach:.1f} {-112 + bob}", darker(robe, 0.15), 12) + hand(
        14 - reach, -108 + bob)


def arm_on_pole(bob, phase, robe):
    return limb(f"M6 {-160 + bob}L-10 {-134 + bob}L-16 {-166 + bob}", robe, 13) + hand(-16, -168 + bob)


def arms_to_horn(bob, phase, robe):
    return limb(f"M12 {-160 + bob}Q-4 {-146 + bob} -34 {-168 + bob}", darker(robe, 0.15), 12)


def horn(bob, phase, robe):
    tilt = math.sin(phase * 2) * 2
    pipe = (limb(f"M-16 {-184 + bob}L-62 {-164 + bob + tilt:.1f}", WOOD, 6)
            + shaded(f"M-58 {-170 + bob + tilt:.1f}L-86 {-172 + bob + tilt:.1f}Q-92 {-158 + bob + tilt:.1f} -84 {-144 + bob + tilt:.1f}"
                     f"L-60 {-158 + bob + tilt:.1f}Z", GOLD, 2.5))
    return (pipe + limb(f"M4 {-160 + bob}Q-8 {-140 + bob} -26 {-170 + bob}", robe, 13) + hand(-28, -172 + bob)
            + hand(-44, -168 + bob + tilt / 2))


def drum_arm(bob, phase, robe):
    return limb(f"M12 {-160 + bob}L20 {-134 + bob}L6 {-122 + bob}", darker(robe, 0.15), 12) + hand(4, -120 + bob)


def drum(bob, phase, robe):
    hit = max(0.0, math.sin(phase * 2)) * 18
    strap = path(f"M8 {-164 + bob}L-28 {-128 + bob}", stroke=RED_DARK, width=4)
    barrel = (shaded(f"M-52 {-142 + bob}Q-58 {-118 + bob} -52 {-96 + bob}H-8Q-2 {-118 + bob} -8 {-142 + bob}Z", RED, 2.5)
              + ellipse(-30, -142 + bob, 22, 6, GOLD_LIGHT, INK, 2.5)
              + "".join(circle(x, -120 + bob, 2.5, GOLD, None) for x in (-44, -37, -30, -23, -16)))
    stick = path(f"M-20 {-170 + bob + hit:.1f}L-36 {-150 + bob + hit / 3:.1f}", stroke=WOOD_DARK, width=4) + circle(
        -37, -149 + bob + hit / 3, 4, RED_DARK, INK, 1.5)
    return (strap + barrel + stick + limb(f"M4 {-160 + bob}L-4 {-136 + bob}L-18 {-170 + bob + hit:.1f}", robe, 13)
            + hand(-19, -171 + bob + hit))


def sash_and_ball(bob, phase, robe):
    ball = circle(-20, -134 + bob, 14, RED, RED_DARK, 2.5) + "".join(
        ellipse(-20 + dx, -134 + dy + bob, 7, 5, lighter(RED, 0.3), RED_DARK, 1.5) for dx, dy in ((-6, -5), (6, -5), (0, 6)))
    sash = path(f"M-14 {-168 + bob}Q-2 {-150 + bob} 20 {-108 + bob}", stroke=RED, width=9)
    return sash + ball + limb(f"M6 {-160 + bob}L-4 {-130 + bob}L-12 {-122 + bob}", robe, 13) + hand(-10, -120 + bob)


BACK_ARMS = {"pole": swinging_arm, "horn": arms_to_horn, "drum": drum_arm, "groom": swinging_arm}
FRONT_ARMS = {"pole": arm_on_pole, "horn": horn, "drum": drum, "groom": sash_and_ball}


def tassel(x, y, phase):
    sway = math.sin(phase) * 4
    return (path(f"M{x} {y}L{x + sway:.1f} {y + 26}", stroke=GOLD, width=2) + circle(x + sway, y + 28, 4, GOLD, INK, 1.5)
            + path(f"M{x + sway - 4:.1f} {y + 32}L{x + sway * 1.3 - 5:.1f} {y + 50}H{x + sway * 1.3 + 5:.1f}L{x + sway + 4:.1f} {y + 32}Z",
                   RED, INK, 1.5))


def sedan_body(phase):
    """The chair with its roof and tassels around (0, 0), the height of its poles."""
    box = (shaded("M-82 -150H82V24H-82Z", RED)
           + rect(-82, 2, 164, 22, GOLD, INK, 2.5)
           + "".join(path(f"M{x} 2V24", stroke=RED_DARK, width=2) for x in range(-62, 80, 20))
           + rect(-70, -132, 140, 64, RED_DARK, GOLD, 4, radius=3)
           + path("M-70 -132Q-40 -96 -34 -68H-70ZM70 -132Q40 -96 34 -68H70Z", VERMILION, GOLD, 2)
           + "".join(path(f"M{x} -132V-68", stroke=GOLD, width=1.5) for x in (-22, 0, 22))
           + path("M-34 -100H34", stroke=GOLD, width=1.5)
           + rect(-28, -60, 56, 48, GOLD_LIGHT, GOLD, 2.5, radius=4) + text(0, -36, 34, "囍", fill=RED, font_weight="bold")
           + path("M-82 -8H82", stroke=GOLD, width=3))
    valance = path("M-92 -150" + "".join(f"Q{x + 9} -128 {x + 18} -150" for x in range(-92, 92, 18)) + "Z", VERMILION, INK, 2)
    roof = (shaded("M-112 -154Q-118 -168 -128 -178Q-70 -170 -54 -202H54Q70 -170 128 -178Q118 -168 112 -154Z", RED_DARK)
            + path("M-106 -162Q-60 -164 -48 -192M106 -162Q60 -164 48 -192", stroke=GOLD, width=3)
            + shaded("M-62 -208Q-70 -216 -74 -222Q-40 -210 0 -212Q40 -210 74 -222Q70 -216 62 -208Z", GOLD, 2.5)
            + circle(0, -226, 11, GOLD, INK, 2.5) + circle(0, -242, 7, GOLD_LIGHT, INK, 2) + path("M0 -249V-258", stroke=INK, width=3))
    tassels = tassel(-126, -178, phase) + tassel(126, -178, phase + 0.6) + tassel(-60, -150, phase + 0.3) + tassel(
        60, -150, phase + 0.9)
    brackets = rect(-98, -10, 18, 20, GOLD, INK, 2) + rect(80, -10, 18, 20, GOLD, INK, 2)
    return box + valance + roof + tassels + brackets


def sedan(x, ground, phase):
    """The chair on four bearers: those on its far side walk behind it, a little higher on the road."""
    sway = math.sin(phase * 2) * 2
    pole_y = ground + SHOULDER + 2 + sway
    far = walker(x - 150, ground - 8, phase, BEARER, GOLD, far=True) + walker(x + 224, ground - 8, phase + math.pi, BEARER, GOLD,
                                                                              far=True)
    far_pole = limb(f"M{x - 250} {pole_y - 8:.1f}H{x + 262}", darker(WOOD, 0.2), 7)
    near_pole = limb(f"M{x - 262} {pole_y:.1f}H{x + 250}", WOOD, 8)
    near = walker(x - 196, ground, phase, BEARER, GOLD) + walker(x + 178, ground, phase + math.pi, BEARER, GOLD)
    return far + far_pole + group(sedan_body(phase), x=x, y=pole_y + 4) + near_pole + near


def dowry(x, ground, phase):
    """A red chest slung from a pole between two porters."""
    pole_y = ground + SHOULDER + 2
    chest_y = pole_y + 60
    ropes = path(f"M{x - 30} {pole_y}L{x - 38} {chest_y - 30}M{x + 30} {pole_y}L{x + 38} {chest_y - 30}", stroke=INK_SOFT, width=3)
    chest = (shaded(f"M{x - 46} {chest_y - 30}H{x + 46}V{chest_y + 22}H{x - 46}Z", RED)
             + shaded(f"M{x - 50} {chest_y - 30}Q{x} {chest_y - 52} {x + 50} {chest_y - 30}Z", RED_DARK, 2.5)
             + path(f"M{x - 46} {chest_y - 14}H{x + 46}", stroke=GOLD, width=4)
             + rect(x - 9, chest_y - 20, 18, 16, GOLD, INK, 2, radius=3)
             + rect(x - 28, chest_y - 2, 56, 22, GOLD_LIGHT, GOLD, 2) + text(x, chest_y + 9, 18, "囍", fill=RED))
    return (walker(x - 76, ground, phase + 1, PORTER, GOLD_LIGHT) + ropes + chest
            + limb(f"M{x - 100} {pole_y}H{x + 100}", WOOD, 7) + walker(x + 76, ground, phase + 1 + math.pi, PORTER, GOLD_LIGHT))


def party(phase):
    """The whole procession at one moment, its front at the left."""
    return "".join([
        walker(96, 0, phase + 2.2, MUSICIAN, GOLD_LIGHT, "soft_cap", "horn", trousers=BLUE_DARK),
        walker(186, 0, phase + 0.7, MUSICIAN, GOLD_LIGHT, "soft_cap", "drum", trousers=BLUE_DARK),
        walker(270, 0, phase + 1.6, RED, GOLD, "groom_hat", "groom", trousers=RED_DARK, long_robe=True),
        sedan(540, 0, phase),
        dowry(948, 0, phase),
    ])


def road(shift=0.0):
    """The earth road under the party; `shift` moves its stones and tufts with the landscape."""
    earth = mix(OCHRE, PAPER, 0.55)
    band = path("M-20 -22Q270 -30 540 -24Q810 -18 1100 -26V48H-20Z", earth, None, 0)
    edge = path("M-20 -22Q270 -30 540 -24Q810 -18 1100 -26", stroke=darker(earth, 0.25), width=2.5)
    ruts = path("M-20 18Q400 12 1100 20", stroke=darker(earth, 0.12), width=2, opacity=0.6)
    marks = []
    for i in range(12):
        x = (i * 97 + shift) % 1160 - 40
        y = -14 + (i * 37) % 50
        if i % 3 == 0:
            marks.append(path(f"M{x:.1f} {-20 + (i % 2) * 3}q4 -14 7 0q3 -12 6 1", GREEN, darker(GREEN, 0.3), 1.5))
        else:
            marks.append(ellipse(x, y, 5 + i % 3, 3, lighter(STONE, 0.2), darker(STONE, 0.2), 1.5))
    return band + edge + ruts + "".join(marks)
