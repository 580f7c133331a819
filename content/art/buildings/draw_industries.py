"""The industries: each one's hall, its land and its workshop, in three stages of growth."""

from kit import *

RICE, SORGHUM, PIG, CLAY, HAM, PORCELAIN = "#D9B23E", "#A8402C", "#E8B4A8", "#ECE6DA", "#A84A34", "#E8F0EC"
PLOTS = [(-20, -20), (20, -20), (-20, 20), (20, 20)]


def field(stage, soil, plant, step=10):
    """Two plots, then three with a hut, then four with a tiled store behind."""
    plots = PLOTS[1:3] if stage == 1 else PLOTS[1:] if stage == 2 else PLOTS
    back = "" if stage == 1 else hut(-22, -22) if stage == 2 else house(-38, -38, 11, 8)
    return (yard(GRASS) + "".join(patch(u, v, 18, 18, soil) for u, v in plots) + back
            + "".join(grid(u, v, 16, 16, step, plant) for u, v in plots) + person(0, 44 if stage > 1 else 4))


def paddy(stage):
    return field(stage, "#A9CFC0" if stage < 3 else "#B8C890", lambda u, v: tuft(u, v, ["#5E9E54", "#4A8A44", darker(RICE, 0.15)][stage - 1]), 8)


def fish_pond(stage):
    size = 24 + 6 * stage
    fishes = "".join(fish(u, v) for u, v in [(0, 8), (12, -12), (-14, 16), (20, 12), (-12, -8)][:2 * stage - 1])
    return (yard(GRASS) + pond(2, 2, size, size) + fishes + (shed(-34, -30, 9, 8, THATCH if stage == 2 else TILE) if stage > 1 else "")
            + (lotus(24, -18) + lotus(-18, 28) if stage > 2 else "") + tuft(-26, 36, GREEN_DARK) + tuft(36, -24, GREEN_DARK))


def sty(stage):
    pigs = "".join(beast(u, v, PIG if i % 3 < 2 else "#5A5250", i % 2) for i, (u, v) in enumerate([(18, -6), (-8, 18), (22, 22), (-22, 28), (28, -24)][:stage * 2 - 1 + (stage == 1)]))
    return (yard() + fence((-36, -36), (38, -36)) + fence((-36, -36), (-36, 38)) + shed(-16, -20, 10 + 3 * stage, 10, TILE if stage == 3 else THATCH)
            + pigs + fence((38, -36), (38, 38)) + fence((-36, 38), (38, 38)))


def clay_pit(stage):
    steps = "".join(blob(4, 4, size, size, shade, 2) for size, shade in ((22 + 6 * stage, CLAY), (14 + 5 * stage, darker(CLAY, 0.1)), (6 + 4 * stage, darker(CLAY, 0.22))))
    return (yard() + rock(-30, -30, 1 + 0.4 * stage, CLAY) + steps + (shed(16, -38, 9, 7, THATCH if stage == 2 else TILE) if stage > 1 else "")
            + person(6, 8) + "".join(heap(u, v, CLAY) for u, v in [(-34, 22), (-18, 40), (40, 8)][:stage]))


LANDS = [
    paddy, fish_pond, sty,
    lambda stage: field(stage, "#B9A070", lambda u, v: bush(u, v, "#4E9A58", GREEN_LIGHT), 14),
    lambda stage: field(stage, "#C2AE7C", lambda u, v: tree(u + (v % 3), v, "#6AA850", 0.62, "#6A3A6E"), 16),
    lambda stage: field(stage, "#C2A070", lambda u, v: stand(u, v, path("M0 0V-15M0 -5L-4 -10M0 -3L4 -8", stroke=GREEN_DARK, width=1.2), ellipse(0, -17, 2.3, 4.2, SORGHUM, width=0.6))),
    clay_pit,
    lambda stage: field(stage, "#A8BC80", lambda u, v: bamboo(u, v, 0.6 + 0.12 * stage), 16),
    lambda stage: field(stage, "#9C8058", lambda u, v: bush(u, v, GREEN_DARK, ["#EBC647", "#E89AB0", "#FFFFFF"][int(u + 2 * v) % 3]), 14),
]

# What lies about in each industry's yards. Each takes a place.
WARES = [
    lambda u, v: heap(u, v, RICE),
    lambda u, v: rack(u, v, ["#B8C8CC"] * 4, 10, 10),
    lambda u, v: rack(u, v, [HAM] * 3, 10, 10),
    lambda u, v: tray(u - 5, v - 5, GREEN) + tray(u + 5, v + 5, GREEN_DARK),
    lambda u, v: rack(u, v, ["#C04A5A", "#E8C860", BLUE], 11, 16),
    lambda u, v: jar(u - 5, v, lid=VERMILION) + jar(u + 4, v - 3, lid=VERMILION) + jar(u + 3, v + 6, lid=VERMILION),
    lambda u, v: jar(u - 5, v, PORCELAIN) + jar(u + 4, v - 3, "#A9CDBE") + jar(u + 3, v + 6, PORCELAIN, BLUE),
    lambda u, v: rack(u, v, [PAPER_LIGHT] * 3, 11, 14),
    lambda u, v: tray(u - 5, v - 5, OCHRE) + tray(u + 5, v + 5, SORGHUM),
]
MACHINES = [
    lambda u, v: wheel(u, v) + millstone(u + 8, v + 14),
    lambda u, v: jar(u, v, scale=1.9, lid=PAPER_LIGHT),
    lambda u, v: kiln(u, v, 0.7, BRICK),
    lambda u, v: kiln(u, v, 0.6),
    lambda u, v: wheel(u, v, 11),
    lambda u, v: jar(u, v, TIMBER, PAPER_LIGHT, 2.2) + smoke(u, v, 28),
    lambda u, v: kiln(u, v, 1.15),
    lambda u, v: block(u, v, 10, 12, 6, BRICK) + patch(u, v, 7, 9, BLUE_LIGHT, 6),
    lambda u, v: jar(u, v, "#6F8F78", scale=1.6) + smoke(u, v, 20),
]
SIGNS = "农渔畜茶绸酒窑纸药"
COLOURS = ["#B4852E", BLUE, "#8A5A36", GREEN, "#B0486A", VERMILION, "#4E8A8C", "#7A6248", "#7A52A3"]


def hall(industry, stage):
    ware, flag = WARES[industry], banner(30, -30, SIGNS[industry], COLOURS[industry])
    if stage == 1:
        return yard() + house(-10, -16, 22, 13) + flag + ware(-14, 26) + ware(24, 12)
    top = TILE if stage == 2 else GLAZE
    return (yard(PAVING) + back_walls(MUD if stage == 2 else PLASTER) + house(-10, -22, 23, 13, top, storeys=stage) + flag
            + house(-28, 18, 8, 15, TILE) + ware(22, 4) + ware(6, 28) + (lantern(38, 26) + lantern(22, 42) if stage == 3 else ""))


def workshop(industry, stage):
    ware = WARES[industry]
    main = hut(-16, -14, 17, 12) if stage == 1 else house(-14, -20, 19, 12, TILE, TIMBER, storeys=stage - 1)
    annex = shed(-28, 16, 8, 12, THATCH if stage == 2 else TILE) if stage > 1 else ""
    return yard() + main + annex + MACHINES[industry](28, -14) + ware(2, 30) + (ware(30, 26) if stage > 1 else person(26, 24))


def pictures():
    for industry in range(len(SIGNS)):
        for stage in (1, 2, 3):
            yield tile(2001000 + 1000 * industry, stage, hall(industry, stage))
            yield tile(3001000 + 1000 * industry, stage, LANDS[industry](stage))
            yield tile(3010000 + 1000 * industry, stage, workshop(industry, stage))
