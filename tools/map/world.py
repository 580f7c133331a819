"""The text map, content/map/world.txt: reading it, changing it and writing it back."""

import dataclasses
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
WORLD_FILE = CONTENT / "map" / "world.txt"
MARKET_TEMPLATE = 4003000
GROUND_SIGNS = ",.=*:w~"  # In the order of GroundType.
NONE = "."
AREA_SIGNS = NONE + "123456789abcdefghijklmnopqrstuvwxyz"
LAYERS = ("ground", "scenery", "areas")
CELL_WIDTH, ROW_PITCH = 0.8660254, 0.75


class MapError(Exception):
    pass


@dataclasses.dataclass
class Build:
    unit_id: int
    template_id: int
    x: int
    y: int
    flip_x: int = 0
    level: int = 1


@dataclasses.dataclass
class Market:
    id: int
    name: str
    industries: list


@dataclasses.dataclass
class Spawn:
    id: int
    x: int
    y: int


def neighbours(cell):
    """Clockwise from the north-east."""
    x, y = cell
    odd = y & 1
    return [(x + odd, y + 1), (x + 1, y), (x + odd, y - 1), (x + odd - 1, y - 1), (x - 1, y), (x + odd - 1, y + 1)]


def centre(cell):
    return (cell[0] + (cell[1] & 1) / 2) * CELL_WIDTH, cell[1] * ROW_PITCH


class World:
    """A layer maps each cell (x, y) to its sign, the southern row first."""

    def __init__(self, text):
        self._preamble, self._comments, rows, section = [], {}, {}, None
        for line in filter(None, map(str.strip, text.splitlines())):
            if line.startswith("["):
                section = line.strip("[]")
                self._comments[section], rows[section] = [], []
            elif line.startswith("#"):
                self._comments.get(section, self._preamble).append(line)
            else:
                rows[section].append(line.split())
        self.width, self.height = len(rows["ground"][0]) - 1, len(rows["ground"])
        self.ground, self.scenery, self.areas = (
            {(x, int(y)): sign for y, *signs in reversed(rows[name]) for x, sign in enumerate(signs)} for name in LAYERS)
        self.markets = [Market(int(id_), name, list(map(int, rest))) for id_, name, *rest in rows["markets"]]
        self.builds = [Build(*map(int, row)) for row in rows["buildings"]]
        self.spawns = [Spawn(*map(int, row)) for row in rows["spawns"]]

    @classmethod
    def load(cls, file=WORLD_FILE):
        return cls(file.read_text(encoding="utf-8"))

    def text(self):
        rows = {name: [f"{y:2} " + " " * (y & 1) + " ".join(getattr(self, name)[x, y] for x in range(self.width))
                       for y in reversed(range(self.height))] for name in LAYERS}
        rows["markets"] = [" ".join(map(str, [market.id, market.name, *market.industries])) for market in self.markets]
        for name, records in (("buildings", self.builds), ("spawns", self.spawns)):
            rows[name] = [" ".join(map(str, dataclasses.astuple(record))) for record in records]
        blocks = [self._preamble] + [[f"[{name}]", *self._comments[name], *lines] for name, lines in rows.items()]
        return "\n\n".join(map("\n".join, blocks)) + "\n"

    def add_build(self, template_id, x, y):
        """Puts a building of a template on a cell, under the next unit id."""
        self._require_cell(x, y)
        if any((build.x, build.y) == (x, y) for build in self.builds):
            raise MapError(f"[BuildConfigs] ({x}, {y}) 已有建筑")
        unit_id = max((build.unit_id for build in self.builds), default=0) + 1
        self.builds.append(Build(unit_id, template_id, x, y))
        return f"[BuildConfigs] 已添加新建筑，UnitId: {unit_id}, 索引: {len(self.builds) - 1}"

    def remove_build(self, unit_id):
        """Takes away the building with that unit id."""
        self.builds.remove(self._build(unit_id, "[BuildConfigs] 请先选择要移除的建筑"))
        return "[BuildConfigs] 已移除建筑"

    def toggle_flip(self, unit_id):
        """Mirrors the building with that unit id, or turns it back."""
        build = self._build(unit_id, "[BuildConfigs] 请先选择建筑")
        build.flip_x = 1 - build.flip_x
        return f"[BuildConfigs] 建筑翻转状态: {bool(build.flip_x)}"

    def renumber_builds(self):
        """Numbers the buildings 1, 2, 3 ... row by row from the south."""
        self.builds.sort(key=lambda build: (build.y, build.x))
        for unit_id, build in enumerate(self.builds, 1):
            build.unit_id = unit_id
        return f"[BuildConfigs] 已从Tilemap读取 {len(self.builds)} 个建筑"

    def clear_builds(self):
        """Takes away every building."""
        self.builds.clear()
        return "[BuildConfigs] 已清除所有数据"

    def add_market(self):
        """Adds an empty trade area under the next id."""
        market_id = max((market.id for market in self.markets), default=0) + 1
        self.markets.append(Market(market_id, f"市场{market_id}", []))

    def remove_market(self, market_id):
        """Takes away a trade area and frees its cells."""
        market = self._market(market_id)
        self.areas.update(dict.fromkeys(self.cells_of(market), NONE))
        self.markets.remove(market)

    def remove_last_market(self):
        """Takes away the trade area added last."""
        if not self.markets:
            raise MapError("[MarketArea] 没有可移除的市场")
        self.remove_market(self.markets[-1].id)

    def clear_markets(self):
        """Takes away every trade area."""
        while self.markets:
            self.remove_last_market()
        return "[MarketArea] 已清除所有Tile"

    def add_position_to_market(self, market_id, x, y):
        """Gives a cell to a trade area."""
        self._require_cell(x, y)
        self.areas[x, y] = AREA_SIGNS[self._market(market_id).id]

    def remove_position_from_market(self, market_id, x, y):
        """Frees a cell of a trade area."""
        if (x, y) in self.cells_of(self._market(market_id)):
            self.areas[x, y] = NONE

    def add_spawn(self, x, y):
        """Adds a start point on a cell, under the next id."""
        self._require_cell(x, y)
        self.spawns.append(Spawn(max((spawn.id for spawn in self.spawns), default=0) + 1, x, y))

    def remove_last_spawn(self):
        """Takes away the start point added last."""
        if not self.spawns:
            raise MapError("[SpawnPointConfigs] 列表为空，无可移除项")
        self.spawns.pop()

    def set_flip(self, x, y, flip_x):
        """Mirrors the building on a cell (1) or not (0); nothing when none stands there."""
        for build in self.builds:
            if (build.x, build.y) == (x, y):
                build.flip_x = int(bool(flip_x))

    def list_builds(self):
        """The buildings, one a line, with their place in the list."""
        return "\n".join(f"[{i}] ID:{b.unit_id} 位置:{b.x},{b.y},0 模板:{b.template_id}" for i, b in enumerate(self.builds))

    def market_at(self, x, y):
        """The id of the trade area that holds a cell, or 0."""
        return AREA_SIGNS.index(self.areas.get((x, y), NONE))

    def spawn_at(self, spawn_id):
        """The cell of a start point."""
        for spawn in self.spawns:
            if spawn.id == spawn_id:
                return f"{spawn.x},{spawn.y},0"
        raise MapError(f"[SpawnPointConfigs] 出生点 {spawn_id} 不存在")

    def cells_of(self, market):
        return [cell for cell, sign in self.areas.items() if sign == AREA_SIGNS[market.id]]

    def market_building_of(self, market):
        """The unit id of the area's market, or None."""
        cells = set(self.cells_of(market))
        ids = [build.unit_id for build in self.builds if build.template_id == MARKET_TEMPLATE and (build.x, build.y) in cells]
        if len(ids) > 1:
            raise MapError(f"[MarketArea] 市场 {market.id} 含有多个市场建筑: {ids}")
        return ids[0] if ids else None

    def _build(self, unit_id, complaint):
        for build in self.builds:
            if build.unit_id == unit_id:
                return build
        raise MapError(complaint)

    def _market(self, market_id):
        for market in self.markets:
            if market.id == market_id:
                return market
        raise MapError(f"[MarketArea] 市场 {market_id} 不存在")

    def _require_cell(self, x, y):
        if (x, y) not in self.ground:
            raise MapError(f"({x}, {y}) lies outside the map")
