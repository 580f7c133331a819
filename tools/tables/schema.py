"""The enums, records and tables that content/tables/schema describes. docs/content.md gives the notation."""

import dataclasses
import pathlib
import re
import sys

import yaml

LOADER = getattr(yaml, "CBaseLoader", yaml.BaseLoader)
TEXT_KINDS = ("string", "picture", "sound")
SCALAR_KINDS = ("int", "long", "float", "bool", *TEXT_KINDS)


class SchemaError(Exception):
    pass


def snake_case(name):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()


@dataclasses.dataclass
class Scalar:
    kind: str
    # The table whose key the value is, if any.
    target: str = ""


@dataclasses.dataclass
class List:
    element: object


@dataclasses.dataclass
class Map:
    key: object
    value: object


@dataclasses.dataclass
class Enum:
    name: str
    members: dict
    is_flags: bool

    @property
    def header(self):
        return f"config/enums/{snake_case(self.name)}.h"


@dataclasses.dataclass
class Record:
    name: str
    header: str
    # The schema's entry, for the optional parts: doc, members, includes and declares.
    entry: dict
    fields: dict = dataclasses.field(default_factory=dict)


@dataclasses.dataclass
class Table:
    name: str
    file: str
    row: Record
    # A key, like each look-up, is a list of field names.
    key: list
    groups: dict
    unique: dict
    # For a table of named constants, the namespace whose names the fields of its one row become.
    constants: str = ""

    @property
    def constants_header(self):
        return f"config/constants/{snake_case(self.name)}.h"


@dataclasses.dataclass
class Module:
    name: str
    enums: list
    records: list
    tables: list


def _enum(name, text, is_flags):
    members = {}
    value = -1
    for word in text.split():
        member, _, given = word.partition("=")
        value = int(given) if given else value + 1
        members[member] = value
    return Enum(name, members, is_flags)


def _table(module, name, entry):
    def lookups(kind):
        return {suffix: fields.split() for suffix, fields in entry.get(kind, {}).items()}

    row = Record(entry.get("row", name.removeprefix("Tb")), f"config/tables/{snake_case(name)}.h", entry)
    key = entry["key"].split() if "key" in entry else entry["fields"].split()[:1]
    return Table(name, f"{module}_{name.lower()}", row, key, lookups("groups"), lookups("unique"),
                 entry.get("constants", ""))


def _module(path):
    source = yaml.load(path.read_text(encoding="utf-8"), LOADER)
    return Module(
        path.stem,
        [_enum(name, text, kind == "flags") for kind in ("enums", "flags") for name, text in source.get(kind, {}).items()],
        [Record(name, f"config/records/{snake_case(name)}.h", entry) for name, entry in source.get("records", {}).items()],
        [_table(path.stem, name, entry) for name, entry in source.get("tables", {}).items()])


class Schema:
    """Every module, and its tables in the order in which the game loads them."""

    def __init__(self, folder):
        self.modules = [_module(path) for path in sorted(pathlib.Path(folder).glob("*.yaml"))]
        self.tables = {table.name: table for module in self.modules for table in module.tables}
        self._named = {named.name: named for module in self.modules for named in module.enums + module.records}
        for module in self.modules:
            for record in module.records + [table.row for table in module.tables]:
                self._read_fields(module, record)

    def _read_fields(self, module, record):
        for field in record.entry["fields"].split(","):
            try:
                name, type_text = field.split()
                record.fields[name] = self._type(type_text)
            except (ValueError, SchemaError) as error:
                sys.exit(f"{module.name}.yaml: error: {record.name}, field '{field.strip()}': {error}")

    def _type(self, text):
        if "=>" in text:
            return Map(*map(self._type, text.split("=>", 1)))
        if text.endswith("[]"):
            return List(self._type(text[:-2]))
        kind, _, target = text.partition("@")
        if target and target not in self.tables:
            raise SchemaError(f"no table {target}")
        if kind in SCALAR_KINDS:
            return Scalar(kind, target)
        if text not in self._named:
            raise SchemaError(f"no type {text}")
        return self._named[text]
