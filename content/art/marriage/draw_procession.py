"""The bridal procession on the road: the groom on horseback, the musicians, and the red sedan chair on its poles."""

from ink import *  # noqa: F403

RED = "#C0392B"
RED_DARK = "#8E2A20"
SKIN = "#F1D3B3"


def walker(x, robe, stride=1, hat=INK):
    """A bearer or a musician, walking to the right; `stride` swings the legs the other way."""
    legs = path(f"M{x - 4} 292L{x - 4 - 9 * stride} 330M{x + 4} 292L{x + 4 + 9 * stride} 330", stroke=INK, width=6)
    body = shaded(f"M{x - 16} 296L{x - 11} 236Q{x} 226 {x + 11} 236L{x + 16} 296Z", robe)
    head = circle(x, 214, 13, SKIN, width=2.5) + path(f"M{x - 14} 206Q{x} 188 {x + 14} 206Z", hat, stroke=INK, width=2)
    return legs + body + head


def musician(x, robe, stride):
    horn = shaded(f"M{x + 10} 222L{x + 52} 206L{x + 58} 222L{x + 54} 238Z", GOLD, 2)
    return walker(x, robe, stride) + path(f"M{x + 6} 250L{x + 24} 226", stroke=robe, width=8) + horn


def horse_and_groom(x):
    horse = (shaded(f"M{x - 70} 250Q{x - 60} 222 {x - 10} 226Q{x + 30} 224 {x + 44} 198L{x + 66} 202L{x + 60} 228"
                    f"Q{x + 40} 262 {x + 20} 268L{x - 58} 268Q{x - 76} 266 {x - 70} 250Z", "#EDE4D4")
             + path(f"M{x - 52} 266L{x - 60} 330M{x - 34} 268L{x - 26} 330M{x + 6} 268L{x - 2} 330M{x + 22} 264L{x + 34} 330",
                    stroke=INK, width=7)
             + path(f"M{x - 70} 250Q{x - 92} 262 {x - 88} 292", stroke=INK_SOFT, width=6)
             + path(f"M{x + 40} 200Q{x + 30} 186 {x + 20} 202", fill=INK_SOFT, stroke=INK, width=2))
    sash = path(f"M{x - 28} 214Q{x - 10} 236 {x + 10} 214", stroke=RED, width=8)
    rider = (shaded(f"M{x - 30} 232L{x - 22} 170Q{x - 10} 160 {x + 2} 170L{x + 10} 232Z", RED)
             + circle(x - 10, 146, 15, SKIN, width=2.5)
             + shaded(f"M{x - 30} 140H{x + 10}L{x + 4} 126H{x - 24}Z", INK, 2)
             + path(f"M{x - 38} 136H{x + 18}", stroke=INK, width=4) + blossom_knot(x - 10, 196))
    return horse + rider + sash


def blossom_knot(x, y):
    return circle(x, y, 12, RED_DARK, RED, 3) + circle(x, y, 5, GOLD, None)


def sedan_chair(x):
    poles = path(f"M{x - 150} 232H{x + 150}", stroke=WOOD_DARK, width=9)
    box = (shaded(f"M{x - 62} 248H{x + 62}V150H{x - 62}Z", RED)
           + shaded(f"M{x - 78} 150L{x} 104L{x + 78} 150Z", RED_DARK)
           + path(f"M{x - 62} 170H{x + 62}M{x - 62} 228H{x + 62}", stroke=GOLD, width=3)
           + rect(x - 30, 176, 60, 46, GOLD_LIGHT, GOLD, 2, radius=4)
           + text(x, 212, 34, "囍", fill=RED, font_weight="bold")
           + circle(x, 98, 9, GOLD, INK, 2)
           + path(f"M{x - 78} 150Q{x - 86} 172 {x - 72} 186M{x + 78} 150Q{x + 86} 172 {x + 72} 186", stroke=GOLD, width=3))
    bearers = walker(x - 132, "#5E7F93", 1) + walker(x - 100, "#5E7F93", -1)
    front = walker(x + 100, "#5E7F93", 1) + walker(x + 132, "#5E7F93", -1)
    return bearers + front + poles + box


def banner(x, stride):
    flag = shaded(f"M{x + 4} 120H{x + 54}V196L{x + 29} 180L{x + 4} 196Z", RED) + text(x + 29, 168, 30, "囍", fill=GOLD_LIGHT)
    return walker(x, GREEN_DARK, stride) + path(f"M{x + 4} 112V262", stroke=WOOD_DARK, width=5) + flag


def procession():
    road = path("M0 334Q500 322 1200 334", stroke=INK_SOFT, width=3, opacity=0.5)
    party = (sedan_chair(230) + banner(470, 1) + banner(560, -1) + musician(660, RED_DARK, 1)
             + musician(760, RED_DARK, -1) + horse_and_groom(1010))
    # Drawn heading right, and turned to head left: the road scrolls past to the right.
    return svg(1200, 360, road, group(party, x=1200, flip=True), view=(1200, 360))


def pictures():
    yield "Marry/Procession/procession_party", procession()
