"""What is made from the text map: tab-separated lists, table rows and pictures for the designer."""

import random
import textwrap

from world import AREA_SIGNS, GROUND_SIGNS, NONE, MapError, centre

GENERATED = "# Written by tools/map/map_tool.py from content/map/world.txt.\n"
GROUND_COLOURS = ["#9DBF94", "#D3C78F", "#CFE4EA", "#F4F4EE", "#E3C487", "#7FB2C0", "#3F7396"]
MARKET_COLOURS = [(0.5, 0.5, 0.5), (0.2, 0.6, 0.9), (0.9, 0.3, 0.3), (0.3, 0.8, 0.3), (0.9, 0.7, 0.2), (0.7, 0.3, 0.9),
                  (0.2, 0.9, 0.9), (0.9, 0.5, 0.2), (0.9, 0.4, 0.7), (0.4, 0.7, 0.5), (0.6, 0.4, 0.2), (0.3, 0.3, 0.7)]
SPAWN_COLOURS = [(0.85, 0.32, 0.32), (0.32, 0.65, 0.85), (0.9, 0.72, 0.25), (0.45, 0.78, 0.45), (0.68, 0.45, 0.82),
                 (0.95, 0.55, 0.25), (0.35, 0.82, 0.78), (0.88, 0.45, 0.68), (0.55, 0.55, 0.55), (0.42, 0.35, 0.28)]


def buildings(world):
    """The rows of TbBuildArea, tab-separated: unit id, template, cell, mirrored, level."""
    return "".join(f"{b.unit_id}\t{b.template_id}\t{b.x},{b.y},0\t{b.flip_x}\t{b.level}\n" for b in world.builds)


def markets(world):
    """The rows of TbTradeArea, tab-separated: id, name, the market's unit id, the cells."""
    return "".join(f"{market.id}\t{market.name}\t{world.market_building_of(market) or ''}\t"
                   + "".join(f"{x},{y},0;" for x, y in world.cells_of(market)) + "\n" for market in world.markets)


def spawns(world):
    """The start points, tab-separated: id, cell."""
    if not world.spawns:
        raise MapError("[SpawnPointConfigs] 出生点列表为空，无法导出")
    return "".join(f"{spawn.id}\t{spawn.x},{spawn.y},0\n" for spawn in world.spawns)


def tables(world):
    """The text of each table file that follows from the map."""
    builds = "".join(f"- {{UnitId: {b.unit_id}, TemplateId: {b.template_id}, Pos: [{b.x}, {b.y}, 0], "
                     f"FlipX: {str(bool(b.flip_x)).lower()}, Level: {b.level}}}\n" for b in world.builds)
    areas = ""
    for market in world.markets:
        cells = ", ".join(f"[{x},{y},0]" for x, y in world.cells_of(market))
        areas += (f"- Id: {market.id}\n  Name: {market.name}\n  MarketId: {world.market_building_of(market) or 0}\n"
                  f"  IndustryNodeIdList: {market.industries}\n"
                  + textwrap.fill(f"[{cells}]", 120, initial_indent="  PosList: ", subsequent_indent="    ") + "\n")
    return {"TbBuildArea.yaml": GENERATED + builds, "TbTradeArea.yaml": GENERATED + areas}


def ground_types(world):
    """A plain PGM picture with a pixel for each cell, north at the top, whose value is the cell's GroundType."""
    rows = (" ".join(str(GROUND_SIGNS.index(world.ground[x, y])) for x in range(world.width))
            for y in reversed(range(world.height)))
    return f"P2\n{world.width} {world.height}\n255\n" + "\n".join(rows) + "\n"


class GroundTypeMap:
    """The picture that ground_types writes, laid over a block of cells from (x_min, y_min). Its top row is the north."""

    def __init__(self, text, x_min=0, y_min=0, width=None, height=None):
        words = text.split()
        if not words or words[0] != "P2":
            raise MapError("未指定 map 贴图。")
        self.texture_width, self.texture_height, self.max_value = map(int, words[1:4])
        values = list(map(int, words[4:]))
        self.rows = [values[row * self.texture_width:(row + 1) * self.texture_width] for row in range(self.texture_height)]
        self.x_min, self.y_min = x_min, y_min
        self.width = self.texture_width if width is None else width
        self.height = self.texture_height if height is None else height

    def validate(self):
        """Nothing when the picture fits its block, else why not."""
        if (self.texture_width, self.texture_height) != (self.width, self.height):
            return f"贴图尺寸 {self.texture_width}×{self.texture_height} 与配置 {self.width}×{self.height} 不一致。"
        if self.width <= 0 or self.height <= 0:
            return "width/height 无效。"
        return None

    def contains_cell(self, x, y):
        return self.x_min <= x < self.x_min + self.width and self.y_min <= y < self.y_min + self.height

    def cell_to_texture_coords(self, x, y):
        """(column, row), row 0 holding the northernmost cells; None outside."""
        return (x - self.x_min, self.y_min + self.height - 1 - y) if self.contains_cell(x, y) else None

    def cell_to_uv(self, x, y):
        coords = self.cell_to_texture_coords(x, y)
        return None if coords is None else ((coords[0] + 0.5) / self.width, (coords[1] + 0.5) / self.height)

    def ground_type_at(self, x, y):
        """The cell's GroundType, or None outside the block or for a pixel that is no ground type."""
        coords = self.cell_to_texture_coords(x, y)
        return None if coords is None else self.decode(self.rows[coords[1]][coords[0]] / self.max_value)

    @staticmethod
    def decode(red, alpha=1.0):
        """The GroundType whose number is red × 255, or None."""
        if alpha < 0.5:
            return None
        value = round(red * 255)  # Halves go to the even number.
        return value if 0 <= value < len(GROUND_SIGNS) else None


def check_ground_types(world, text):
    """The cells on which a ground-type picture disagrees with the map, one a line."""
    picture = GroundTypeMap(text)
    if problem := picture.validate():
        raise MapError(problem)
    wrong = [f"{x},{y}" for (x, y), sign in world.ground.items() if picture.ground_type_at(x, y) != GROUND_SIGNS.index(sign)]
    return "".join(f"{cell}\n" for cell in wrong)


MARKET_COLOUR_NAMES = ["未分配", "蓝色", "红色", "绿色", "金色", "紫色", "青色", "橙色", "粉色", "薄荷绿", "棕色", "靛蓝"]


def market_colour(market_id):
    """The colour in which a trade area is charted: fixed for the first twelve, and the same for an id every time."""
    if market_id < 0:
        return MARKET_COLOURS[0]
    if market_id < len(MARKET_COLOURS):
        return MARKET_COLOURS[market_id]
    rng = random.Random(market_id)
    return [rng.uniform(0.3, 0.9) for _ in range(3)]


def market_colour_name(market_id):
    return MARKET_COLOUR_NAMES[market_id] if 0 <= market_id < len(MARKET_COLOUR_NAMES) else f"市场{market_id}"


def spawn_colour(spawn_id):
    return (1, 1, 1) if spawn_id < 1 else SPAWN_COLOURS[(spawn_id - 1) % len(SPAWN_COLOURS)]


def preview(world):
    """An SVG chart of the trade areas, buildings and start points."""
    right, top = centre((world.width, world.height))

    def dot(cell, radius, colour, opacity=1.0, label=""):
        x, y = centre(cell)
        fill = colour if isinstance(colour, str) else "#" + "".join(f"{round(255 * part):02X}" for part in colour)
        return (f'<circle cx="{x:.2f}" cy="{top - y:.2f}" r="{radius}" fill="{fill}" opacity="{opacity}"/>'
                + (f'<text x="{x + radius:.2f}" y="{top - y:.2f}" font-size="0.7">{label}</text>' if label else ""))

    parts = [dot(cell, 0.5, GROUND_COLOURS[GROUND_SIGNS.index(sign)]) for cell, sign in world.ground.items()]
    parts += [dot(cell, 0.15, market_colour(AREA_SIGNS.index(sign)), 0.7) for cell, sign in world.areas.items() if sign != NONE]
    parts += [dot((b.x, b.y), 0.3, "black", label=b.template_id) for b in world.builds]
    parts += [dot((s.x, s.y), 0.35, spawn_colour(s.id), label=s.id) for s in world.spawns]
    legend = [dot((1, -2 - 2 * row), 0.4, market_colour(m.id), label=f"{m.id} {m.name}（{market_colour_name(m.id)}）")
              for row, m in enumerate(world.markets)]
    bottom = top + 2 + 1.5 * len(world.markets)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="1400" viewBox="-1 0 {right + 1} {bottom}">'
            f'{"".join(parts + legend)}</svg>\n')
