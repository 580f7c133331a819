#!/usr/bin/python3
"""Edits the text map and exports it. Lists and pictures go to standard output."""

import argparse
import inspect
import sys

import exports
from world import CONTENT, WORLD_FILE, MapError, World

EDITS = [World.add_build, World.remove_build, World.toggle_flip, World.renumber_builds, World.clear_builds,
         World.add_market, World.remove_market, World.remove_last_market, World.clear_markets,
         World.add_position_to_market, World.remove_position_from_market, World.add_spawn, World.remove_last_spawn,
         World.set_flip]
QUERIES = [World.list_builds, World.market_at, World.spawn_at]
PRINTS = [exports.buildings, exports.markets, exports.spawns, exports.ground_types, exports.preview]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)
    for action in [exports.tables, exports.check_ground_types, *PRINTS, *QUERIES, *EDITS]:
        command = commands.add_parser(action.__name__.replace("_", "-"), help=action.__doc__)
        command.set_defaults(action=action)
        for name in list(inspect.signature(action).parameters)[1:]:
            if name != "text":  # Read from standard input.
                command.add_argument(name, type=int)
    return vars(parser.parse_args())


def run(action, **arguments):
    world = World.load()
    if action is exports.check_ground_types:
        arguments["text"] = sys.stdin.read()
    result = action(world, **arguments)
    if action in PRINTS or action is exports.check_ground_types:
        sys.stdout.write(result)
    elif action in QUERIES:
        print(result)
    elif action in EDITS:
        WORLD_FILE.write_text(world.text(), encoding="utf-8")
        if result:
            print(result)
    else:
        for name, text in result.items():
            (CONTENT / "tables" / "map" / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    try:
        run(**parse_arguments())
    except MapError as error:
        sys.exit(f"error: {error}")
