"""The main screen's painted buttons, the name tokens and bubbles over the map, and the year's clouds."""

from ink import *


def shine(d, width=4):
    return path(d, stroke="#FFFFFF", width=width, opacity=0.55)


def fine(d, colour=INK, width=3):
    return path(d, stroke=colour, width=width)


def roof(x, y, w, colour=BLUE_DARK):
    """A hall's upswept roof, its ridge at (x, y)."""
    half = w / 2
    return shaded(f"M{x - half} {y + 20}Q{x - half * 0.55} {y + 14} {x - half * 0.42} {y}H{x + half * 0.42}"
                  f"Q{x + half * 0.55} {y + 14} {x + half} {y + 20}Q{x} {y + 12} {x - half} {y + 20}Z", colour)


def icon_family():
    return (shaded("M26 60H102V110H26Z", "#C9925C") + roof(64, 26, 100) + shaded("M52 78H76V110H52Z", VERMILION)
            + rect(36, 70, 12, 14, PAPER_DARK, width=2) + rect(80, 70, 12, 14, PAPER_DARK, width=2)
            + fine("M18 112H110", WOOD_DARK, 5) + circle(64, 40, 6, GOLD, width=2))


def icon_faction():
    return (fine("M34 14V116", WOOD_DARK, 6) + shaded("M37 18Q70 10 104 22Q92 40 104 58Q70 48 37 56Z", VERMILION)
            + circle(68, 37, 10, GOLD_LIGHT, width=2) + fine("M28 116H44", WOOD_DARK, 5) + circle(34, 12, 5, GOLD, width=2))


def icon_build():
    return (shaded("M20 98L70 40L86 54L36 112Z", "#C9925C") + shaded("M62 22L104 20L108 36L74 54Z", STONE)
            + fine("M68 28L100 26", INK_SOFT, 2) + shaded("M74 82H116V96H74Z", GOLD) + fine("M82 82V90M92 82V90M102 82V90", INK, 2))


def icon_warehouse():
    return (shaded("M22 56H106V108H22Z", "#D8B27A") + roof(64, 26, 104, "#8A5A36") + fine("M22 74H106M22 92H106", WOOD_DARK, 2)
            + shaded("M50 70H78V108H50Z", WOOD) + circle(64, 88, 4, GOLD, width=2) + shine("M28 62H48"))


def icon_more():
    return (shaded("M24 30H104V98H24Z", PAPER_LIGHT) + shaded("M16 24H30V104H16Z", WOOD) + shaded("M98 24H112V104H98Z", WOOD)
            + "".join(circle(x, 64, 7, VERMILION, width=2) for x in (46, 64, 82)))


def icon_overview():
    return (shaded("M16 28L48 18L80 28L112 18V100L80 110L48 100L16 110Z", PAPER_LIGHT) + fine("M48 18V100M80 28V110", INK_SOFT, 2)
            + path("M24 80Q40 60 56 72T92 52", stroke=BLUE, width=5) + shaded("M84 34L96 58L72 58Z", GREEN, 2)
            + circle(40, 48, 6, VERMILION, None))


def icon_search():
    return (fine("M64 10V24", WOOD_DARK, 4) + shaded("M44 26H84L80 34H48Z", WOOD_DARK)
            + shaded(oval(64, 68, 30, 36), VERMILION) + fine("M44 54Q64 48 84 54M40 70Q64 64 88 70M44 86Q64 80 84 86", darker(VERMILION, 0.4), 2)
            + shaded("M48 102H80L84 110H44Z", WOOD_DARK) + circle(64, 68, 10, GOLD_LIGHT, None, opacity=0.8) + shine("M48 46Q44 60 46 76"))


def icon_ledger():
    return (shaded("M24 18H100V110H24Z", BLUE_DARK) + shaded("M34 26H96V104H34Z", PAPER_LIGHT)
            + fine("M46 44H86M46 60H86M46 76H86M46 92H72", INK_SOFT, 3) + fine("M28 30H34M28 50H34M28 70H34M28 90H34", GOLD_LIGHT, 3)
            + rect(74, 84, 18, 18, VERMILION, None, radius=2))


def icon_locate():
    return (shaded(oval(64, 64, 48, 48), "#D8B27A") + circle(64, 64, 38, stroke=WOOD_DARK, width=2)
            + shaded("M64 22L74 64L64 106L54 64Z", VERMILION, 2) + path("M64 64L74 64L64 106L54 64Z", BLUE_DARK, INK, 2)
            + circle(64, 64, 6, GOLD, width=2))


def icon_setting():
    teeth = "".join(group(rect(-8, -50, 16, 20, "#C9925C", INK, 3, 3), x=64, y=64, rotate=turn) for turn in range(0, 360, 45))
    return teeth + shaded(oval(64, 64, 34, 34), "#C9925C") + circle(64, 64, 14, PAPER_LIGHT, width=3) + shine("M40 50A28 28 0 0 1 56 34")


def icon_save():
    return (shaded("M30 54H98V106H30Z", VERMILION) + shaded("M46 18H82V58H46Z", WOOD) + shaded(oval(64, 20, 22, 10), GOLD)
            + text(64, 94, 34, "存", PAPER_LIGHT, font_weight="bold"))


def icon_rank():
    return (shaded("M20 34H108V94H20Z", WOOD_DARK) + rect(28, 42, 72, 44, stroke=GOLD, width=3)
            + text(64, 76, 32, "榜", GOLD_LIGHT, font_weight="bold") + fine("M36 94L30 114M92 94L98 114", WOOD_DARK, 5))


def icon_court():
    return (shaded("M30 58Q30 30 64 30Q98 30 98 58V76H30Z", "#2E2A2A") + shaded("M10 62H54V72H10Z", "#2E2A2A")
            + shaded("M74 62H118V72H74Z", "#2E2A2A") + shaded("M26 74H102V90H26Z", "#2E2A2A") + fine("M40 82H88", GOLD, 3)
            + shine("M44 40Q58 34 72 36"))


def icon_keju():
    return (shaded("M30 20H92V108H30Z", PAPER_LIGHT) + shaded("M24 14H98V26H24Z", WOOD) + shaded("M24 102H98V114H24Z", WOOD)
            + fine("M44 40V92M60 40V92M76 40V80", INK, 3) + shaded("M92 86L112 24L118 28L100 90Z", "#C9925C", 2))


def icon_wuju():
    return (path("M36 12Q96 64 36 116", stroke=WOOD, width=8) + fine("M36 12V116", INK, 2)
            + shaded("M20 62H100L112 64L100 66H20Z", STONE, 2) + shaded("M100 56L120 64L100 72Z", STONE, 2))


def icon_merchant():
    return (shaded("M16 58H96V90H16Z", "#C9925C") + shaded("M24 34H88V58H24Z", VERMILION) + fine("M30 46H82", GOLD_LIGHT, 3)
            + shaded(oval(38, 96, 14, 14), WOOD) + shaded(oval(80, 96, 14, 14), WOOD) + fine("M96 66L120 54", WOOD_DARK, 6))


def icon_butler():
    rods = "".join(fine(f"M{x} 34V94", WOOD_DARK, 3) for x in (40, 56, 72, 88))
    beads = "".join(circle(x, y, 6, VERMILION if y < 56 else "#C9925C", width=2) for x in (40, 56, 72, 88) for y in (42, 68, 84))
    return shaded("M22 26H106V102H22Z", WOOD) + rect(30, 34, 68, 60, PAPER_DARK, INK_SOFT, 2) + rods + fine("M30 54H98", WOOD_DARK, 4) + beads


def icon_shrine():
    return (path("M52 28Q44 16 54 6M64 26Q58 12 68 2M76 28Q70 16 78 8", stroke=INK_SOFT, width=3)
            + shaded("M28 50H100Q100 94 64 98Q28 94 28 50Z", "#7E6E45") + shaded("M22 44H106V54H22Z", GOLD)
            + fine("M40 96L34 116M88 96L94 116M64 98V116", INK, 5) + shine("M38 60Q40 80 52 88"))


def icon_buy_land():
    return (shaded("M12 86L64 60L116 86L64 112Z", GREEN_LIGHT) + fine("M38 86L64 74L90 86L64 98Z", GREEN_DARK, 2)
            + shaded("M56 20H72V76H56Z", STONE) + roof(64, 14, 30, VERMILION) + fine("M60 34H68M60 46H68", INK, 2))


def icon_matchmaking():
    return (path("M26 90Q40 40 64 64T102 38", stroke=VERMILION, width=5) + shaded("M64 74C30 52 40 24 64 40C88 24 98 52 64 74Z", VERMILION)
            + circle(26, 92, 8, GOLD, width=2) + circle(102, 36, 8, GOLD, width=2) + shine("M50 44Q46 52 52 58"))


def icon_work():
    return (fine("M34 112L86 20", WOOD, 8) + shaded("M74 16Q104 14 112 34L92 44Q88 32 78 30Z", STONE)
            + shaded("M14 96Q34 82 54 96Q36 110 14 96Z", GREEN))


def icon_science():
    return (shaded("M14 30Q40 22 64 34V110Q40 98 14 106Z", PAPER_LIGHT) + shaded("M114 30Q88 22 64 34V110Q88 98 114 106Z", PAPER_LIGHT)
            + fine("M24 48Q40 44 54 50M24 64Q40 60 54 66M74 50Q88 44 104 48M74 66Q88 60 104 64", INK_SOFT, 2)
            + shaded(oval(88, 86, 12, 12), BLUE, 2) + shine("M82 82Q86 78 92 80", 2))


def icon_news():
    return (fine("M64 8V20", GOLD, 3) + shaded("M40 20H88L96 30H32Z", GOLD) + shaded(oval(64, 62, 36, 34), VERMILION)
            + shaded("M32 92H96L88 102H40Z", GOLD) + text(64, 74, 32, "喜", GOLD_LIGHT, font_weight="bold")
            + fine("M52 104L48 122M64 104V124M76 104L80 122", VERMILION, 3))


def icon_affair():
    return (shaded("M14 36H114V100H14Z", PAPER_LIGHT) + path("M14 36L64 74L114 36", stroke=INK_SOFT, width=3)
            + shaded(oval(64, 72, 14, 14), VERMILION, 2) + fine("M58 72H70", GOLD_LIGHT, 2))


def icon_scheme(colour):
    return (shaded("M20 100L64 20L108 100Z", colour) + fine("M64 44V74", PAPER_LIGHT, 6) + circle(64, 88, 5, PAPER_LIGHT, None))


def icon_survey():
    return shaded("M28 16H100V112H28Z", PAPER_LIGHT) + fine("M40 40H88M40 60H88M40 80H70", INK_SOFT, 3) + shaded("M82 78L112 50L120 58L90 86Z", VERMILION, 2)


def icon_review():
    star = [point for pair in zip(ring(64, 66, 50, 5), ring(64, 66, 22, 5, -54)) for point in pair]
    return shaded(polygon(star), GOLD) + shine("M52 46L60 30")


ICONS = {
    "family": icon_family, "faction": icon_faction, "build": icon_build, "warehouse": icon_warehouse, "more": icon_more,
    "overview": icon_overview, "search": icon_search, "ledger": icon_ledger, "locate": icon_locate, "setting": icon_setting,
    "save": icon_save, "rank": icon_rank, "court": icon_court, "keju": icon_keju, "wuju": icon_wuju, "merchant": icon_merchant,
    "butler": icon_butler, "shrine": icon_shrine, "buy_land": icon_buy_land, "matchmaking": icon_matchmaking, "work": icon_work,
    "science": icon_science, "news": icon_news, "affair": icon_affair, "grace": lambda: icon_scheme(GREEN),
    "intrigue": lambda: icon_scheme(VERMILION), "survey": icon_survey, "review": icon_review,
}


def next_year():
    """A great vermilion seal with the sun rising over the waves: the button that ends the year."""
    waves = "".join(path(f"M{60 + dx} {162 + dy}q14 -12 28 0t28 0t28 0", stroke=GOLD_LIGHT, width=4) for dx, dy in ((0, 0), (14, 16)))
    rays = "".join(group(path("M0 -42V-50", stroke=GOLD_LIGHT, width=4), x=120, y=156, rotate=turn) for turn in range(-75, 76, 25))
    return svg(240, 240, circle(120, 126, 112, "#00000040", None), radial("seal", "#D5573F", VERMILION, darker(VERMILION, 0.3), radius=0.6),
               circle(120, 118, 112, "url(#seal)", darker(VERMILION, 0.55), 6), circle(120, 118, 98, stroke=GOLD_LIGHT, width=3),
               circle(120, 118, 90, stroke=GOLD, width=1.5, stroke_dasharray="6 6"), rays,
               path("M88 156A32 32 0 0 1 152 156Z", GOLD_LIGHT, GOLD, 3), waves, shine("M46 70A86 86 0 0 1 96 34", 6))


def cloud(width, height, seed, facing):
    """An auspicious cloud: a soft bank scalloped above and below, with curls of ink on its lobes."""
    rng = seed * 7919

    def draw():
        nonlocal rng
        rng = (rng * 1103515245 + 12345) % 2147483648
        return rng

    lobes, curls = "", ""
    for edge, base in (("top", height * 0.26), ("bottom", height * 0.74)):
        x = -20.0
        while x < width - 300:
            radius = 70 + draw() % 60
            y = base + (draw() % 40 - 20) * (1 if edge == "top" else -1)
            lobes += circle(x, y, radius, "url(#body)", None)
            if edge == "top":
                r = radius * 0.5
                curls += path(f"M{x - r} {y + r * 0.3}a{r} {r} 0 1 1 {r * 1.2} {-r * 0.9}a{r * 0.55} {r * 0.55} 0 1 0 {-r * 0.65} {r * 0.55}",
                              stroke=INK_SOFT, width=4, opacity=0.8)
            x += radius * 1.15
    # The end towards the middle of the screen is rounded off; the other lies off screen.
    bank = rect(-20, height * 0.24, width - 220, height * 0.52, "url(#body)", None) + circle(width - 240, height * 0.5, height * 0.3, "url(#body)", None)
    rim = path(f"M0 {height * 0.5}H{width - 300}", stroke=GOLD, width=3, opacity=0.35)
    body = linear("body", PAPER_LIGHT, PAPER, "#E6D6B2")
    art = group(body, bank, lobes, rim, curls, x=width if facing == "right" else 0, flip=facing == "right")
    return svg(width, height, art)


def token(fill, rim, tassel=True):
    """A lacquered name board for the map."""
    knot = circle(24, 36, 7, GOLD, WOOD_DARK, 2) + path("M24 43V62", stroke=VERMILION, width=4) if tassel else ""
    return svg(256, 72, rect(30, 6, 220, 60, "#00000030", None, radius=16), rect(26, 4, 222, 60, fill, rim, 4, 16),
               rect(34, 11, 206, 46, stroke=GOLD, width=2, radius=11), knot)


def bubble(colour):
    """A round cartouche with a pointer, for what waits on the map."""
    return svg(180, 210, path("M90 206L70 162H110Z", colour, INK, 3), circle(90, 94, 84, "#00000030", None),
               circle(90, 90, 84, PAPER_LIGHT, colour, 8), circle(90, 90, 72, stroke=GOLD, width=2.5))


def pictures():
    for name, draw in ICONS.items():
        yield f"UI/Main/main_icon_{name}", svg(128, 128, draw())
    yield "UI/Main/main_next_year", next_year()
    for side in ("left", "right"):
        for index in range(1, 5):
            yield f"UI/Main/main_cloud_{side}{index}", cloud(1000, 740, index + (4 if side == "right" else 0), side)
    yield "UI/Main/家族令牌", token("#6E4228", WOOD_DARK)
    yield "UI/Main/产业节点令牌", token(GREEN_DARK, "#1F4436")
    yield "UI/Main/自定义建筑令牌", token(BLUE_DARK, "#1C344A", tassel=False)
    yield "UI/Main/提示1", bubble(GOLD)
    yield "UI/Main/提示2", bubble(GREEN)
    yield "UI/Main/提示3", bubble(BLUE)
