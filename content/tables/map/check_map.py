import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "tools" / "map"))

import exports
from world import NONE, World, neighbours

SELECTABLE_STARTS = 8
SCENIC_SITES = range(5001000, 5007000, 1000)
WATER = "w~"


def within(world, cell, steps):
    """The cells at most `steps` from a cell."""
    cells = {cell}
    for _ in range(steps):
        cells |= {near for inner in cells for near in neighbours(inner) if near in world.ground}
    return cells


def check_starts(content, world):
    rows = content.rows("TbFamilySpawnPoint")
    cells = {spawn.id: (spawn.x, spawn.y) for spawn in world.spawns}
    for index, row in enumerate(rows):
        cell = (row.CenterPos.X, row.CenterPos.Y)
        if cells.get(row.Id) != cell:
            content.fail(row, "CenterPos", "differs from the map's start point")
        elif row.CanSelect != (index < SELECTABLE_STARTS):
            content.fail(row, "CanSelect", f"exactly the first {SELECTABLE_STARTS} rows are selectable")
        elif world.ground[cell] in WATER or sum(world.ground[near] not in WATER for near in neighbours(cell)) < 4:
            content.fail(row, "CenterPos", "needs flat land on and beside it")
        elif not any(world.ground[near] == "w" for near in within(world, cell, 2)):
            content.fail(row, "CenterPos", "has no fresh water within reach")
        elif world.areas[cell] == NONE:
            content.fail(row, "CenterPos", "lies in no trade area")


def check(content):
    world = World.load()
    for name, text in exports.tables(world).items():
        if (HERE / name).read_text(encoding="utf-8") != text:
            content.fail_table(name.removesuffix(".yaml"), "is out of date: run tools/map/map_tool.py tables")
    if any(world.market_building_of(market) is None for market in world.markets):
        content.fail_table("TbTradeArea", "every area needs a market")
    if not set(SCENIC_SITES) <= {build.template_id for build in world.builds}:
        content.fail_table("TbBuildArea", "a scenic site is missing")
    if any((build.x, build.y) == (0, 0) or world.ground[build.x, build.y] in WATER for build in world.builds):
        content.fail_table("TbBuildArea", "nothing may stand in water, or at (0, 0), which means no position")
    for ring, row in enumerate(content.rows("TbLandTile"), 1):
        if row.Round != ring:
            content.fail(row, "Round", "rings run from 1 without gaps")
    check_starts(content, world)
