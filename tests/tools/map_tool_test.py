import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "map"))

import exports
from world import MARKET_TEMPLATE, WORLD_FILE, MapError, World

SMALL = """
[ground]
1  w ~
0 , .
[scenery]
1  . .
0 . T
[areas]
1  . .
0 1 1
[markets]
1 河洛 2001000
[buildings]
7 4003000 1 0 0 1
[spawns]
1 0 0
"""


class MapToolTest(unittest.TestCase):
    def test_the_world_is_written_back_unchanged(self):
        self.assertEqual(World.load().text(), WORLD_FILE.read_text(encoding="utf-8"))

    def test_exports_follow_edits(self):
        world = World(SMALL)
        world.add_build(5001000, 0, 1)
        world.toggle_flip(8)
        world.add_position_to_market(1, 0, 1)
        world.add_spawn(1, 1)
        self.assertEqual(exports.buildings(world), "7\t4003000\t1,0,0\t0\t1\n8\t5001000\t0,1,0\t1\t1\n")
        self.assertEqual(exports.markets(world), "1\t河洛\t7\t0,0,0;1,0,0;0,1,0;\n")
        self.assertEqual(exports.spawns(world), "1\t0,0,0\n2\t1,1,0\n")
        self.assertEqual(exports.ground_types(world), "P2\n2 2\n255\n5 6\n0 1\n")

    def test_queries_read_the_layers_and_lists(self):
        world = World(SMALL)
        world.set_flip(1, 0, 1)
        self.assertEqual(world.list_builds(), "[0] ID:7 位置:1,0,0 模板:4003000")
        self.assertEqual(world.builds[0].flip_x, 1)
        self.assertEqual((world.market_at(0, 0), world.market_at(1, 1)), (1, 0))
        self.assertEqual(world.spawn_at(1), "0,0,0")
        self.assertRaises(MapError, world.spawn_at, 2)

    def test_a_ground_type_picture_reads_back_north_up(self):
        world = World(SMALL)
        picture = exports.GroundTypeMap(exports.ground_types(world))
        self.assertIsNone(picture.validate())
        self.assertEqual([picture.ground_type_at(x, y) for x, y in ((0, 1), (1, 1), (0, 0), (2, 0))], [5, 6, 0, None])
        self.assertEqual(exports.check_ground_types(world, exports.ground_types(world)), "")
        self.assertEqual(exports.check_ground_types(world, "P2 2 2 255 5 6 0 0"), "1,0\n")
        self.assertIn("不一致", exports.GroundTypeMap("P2 1 1 255 0", width=2, height=2).validate())
        tall = exports.GroundTypeMap("P2 1 10 255 " + " 0" * 10)
        self.assertEqual((tall.cell_to_texture_coords(0, 9), tall.cell_to_texture_coords(0, 0)), ((0, 0), (0, 9)))
        self.assertEqual((exports.GroundTypeMap.decode(5 / 255), exports.GroundTypeMap.decode(7 / 255)), (5, None))
        self.assertIsNone(exports.GroundTypeMap.decode(5 / 255, alpha=0.4))

    def test_charted_colours_are_fixed_by_id(self):
        self.assertEqual(exports.market_colour(12), exports.market_colour(12))
        self.assertNotEqual(exports.market_colour(12), exports.market_colour(13))
        self.assertEqual((exports.market_colour_name(9), exports.market_colour_name(12)), ("薄荷绿", "市场12"))
        self.assertEqual(exports.spawn_colour(11), exports.spawn_colour(1))
        self.assertIn("关陇（蓝色）", exports.preview(World.load()))

    def test_two_markets_in_one_area_are_an_error(self):
        world = World(SMALL)
        world.add_build(MARKET_TEMPLATE, 0, 0)
        for export in (exports.markets, exports.tables):
            self.assertRaises(MapError, export, world)


if __name__ == "__main__":
    unittest.main()
