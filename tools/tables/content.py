"""All rows of all tables, and the checks on them."""

import json
import pathlib
import runpy

import yaml

from rows import read_rows
from schema import LOADER, List, Map, Record, Scalar

ADDRESS_ROOT = "Assets/ABs/"
SOUND_ROOT = ADDRESS_ROOT + "Sound/"


def _scalars(type_, value, field):
    """Yields the type, value and field path of every scalar inside a value."""
    match type_:
        case Scalar():
            yield type_, value, field
        case List(element):
            for item in value:
                yield from _scalars(element, item, field)
        case Map():
            for key, item in value.items():
                yield from _scalars(type_.key, key, field)
                yield from _scalars(type_.value, item, field)
        case Record():
            for name, field_type in type_.fields.items():
                yield from _scalars(field_type, value[name], f"{field}.{name}".lstrip("."))


class Content:
    """What a feature's check(content) is given."""

    def __init__(self, schema, content_dir, pictures):
        self.errors = []
        self.folder = pathlib.Path(content_dir)
        self._rows = {name: {} for name in schema.tables}
        paths = [picture.removeprefix(ADDRESS_ROOT).removesuffix(".png") for picture in pictures]
        self._pictures = {f"{ADDRESS_ROOT}{path}.png" for path in paths} | {path.rpartition("/")[2] for path in paths}
        self._checker = ""
        self._constants = [table for table in schema.tables.values() if table.constants]
        tables = self.folder / "tables"
        files = [path for path in tables.glob("*/**/*.yaml") if path.relative_to(tables).parts[0] != "schema"]
        for path in sorted(files, key=lambda path: (path.stem, path)):
            self._add_file(schema, path)

    def rows(self, table):
        return list(self._rows[table].values())

    def get(self, table, key):
        return self._rows[table].get(key)

    def has_picture(self, sprite_or_address):
        return sprite_or_address in self._pictures

    def has_sound(self, address):
        return address.startswith(SOUND_ROOT) and (self.folder / "sound" / address.removeprefix(SOUND_ROOT)).is_file()

    def graph_problem(self, graph_id):
        """Why the event graph of that id would not start, or None. The game refuses a broken node graph itself."""
        # The graphs sit in folders by their kind.
        paths = sorted((self.folder / "events").rglob(f"{graph_id}.json"))
        if not paths:
            return f"there is no event graph {graph_id}"
        path = paths[0]
        try:
            graph = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            return f"the event graph {graph_id} is not JSON: {error}"
        if not isinstance(graph, dict) or graph.get("graphId") != graph_id:
            return f"the file of event graph {graph_id} names another graph"
        nodes = graph.get("nodes")
        if not isinstance(nodes, list) or not any(isinstance(n, dict) and n.get("type") == "Entry" for n in nodes):
            return f"the event graph {graph_id} has no entry"
        return None

    def fail(self, row, field, message):
        self.errors.append(f"{row.location} (key {row.key}), field {field}: {message}")

    def fail_table(self, table, message):
        self.errors.append(f"{self._checker}: error: {table}: {message}")

    def require_ids(self, table, keys):
        """For the rows that the code names."""
        for key in keys:
            if key not in self._rows[table]:
                self.fail_table(table, f"the game needs a row with the key {key}")

    def check(self):
        # A row that could not be read would show up again as a missing one.
        if self.errors:
            return
        for table in self._constants:
            self._check_constants(table)
        for table in self._rows:
            for row in self.rows(table):
                for type_, value, field in _scalars(row.table.row, row, ""):
                    if value and (problem := self._dangling(type_, value)):
                        self.fail(row, field, problem)
        for self._checker in sorted(self.folder.glob("tables/*/**/check*.py")):
            runpy.run_path(str(self._checker))["check"](self)

    def _check_constants(self, table):
        # A constant left out would silently be zero.
        rows = self.rows(table.name)
        if len(rows) != 1:
            self.errors.append(f"{table.name}: error: a table of constants needs exactly one row, not {len(rows)}")
            return
        path = rows[0].location.partition(":")[0]
        document = yaml.compose(pathlib.Path(path).read_text(encoding="utf-8"), LOADER)
        given = {name.value for name, _ in document.value[0].value}
        for name in table.row.fields:
            if name not in given:
                self.fail(rows[0], name, "a constant needs a value")

    def _add_file(self, schema, path):
        table = schema.tables.get(path.name.partition(".")[0])
        if table is None:
            self.errors.append(f"{path}: error: the schema has no table of this name")
            return
        for row in read_rows(table, path, self.errors):
            first = self._rows[table.name].setdefault(row.key, row)
            if first is not row:
                self.fail(row, " ".join(table.key), f"duplicate key, first at {first.location.partition(': ')[0]}")

    def _dangling(self, type_, value):
        # A table without any rows is one that is still to be filled.
        if type_.target and self._rows[type_.target] and value not in self._rows[type_.target]:
            return f"{type_.target} has no row {value}"
        if type_.kind == "picture" and not self.has_picture(value):
            return f"there is no picture {value}"
        if type_.kind == "sound" and not self.has_sound(value):
            return f"there is no sound {value}"
        return None
