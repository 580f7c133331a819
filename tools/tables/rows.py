"""Turns the YAML rows of a table into values of the schema's types."""

import dataclasses
import math

import yaml

from schema import LOADER, TEXT_KINDS, Enum, List, Map, Record, Scalar

INTEGER_BITS = {"int": 32, "long": 64}
LARGEST_FLOAT = 3.4e38


class Fields(dict):
    """A record's values, which can also be read as attributes. An enum's value is its member's name."""

    def __getattr__(self, name):
        try:
            return self[name]
        except KeyError:
            raise AttributeError(name) from None


class Row(Fields):
    """A table's record, which knows where it was written."""

    def __init__(self, fields, table, location):
        super().__init__(fields)
        self.table = table
        self.location = location

    @property
    def key(self):
        values = tuple(self[name] for name in self.table.key)
        return values[0] if len(values) == 1 else values


@dataclasses.dataclass
class BadValue(Exception):
    message: str
    field: str = ""


def empty_value(type_):
    match type_:
        case Scalar(kind):
            return "" if kind in TEXT_KINDS else {"float": 0.0, "bool": False}.get(kind, 0)
        case Enum() if not type_.is_flags:
            return next(iter(type_.members))
        case List() | Enum():
            return []
        case Map():
            return {}
    return Fields({name: empty_value(field) for name, field in type_.fields.items()})


def _content(node, node_class, expected):
    if not isinstance(node, node_class):
        raise BadValue(f"expected {expected}")
    return node.value


def _scalar(kind, text):
    if kind in TEXT_KINDS:
        return text
    try:
        if kind == "bool":
            return {"true": True, "false": False}[text.lower()]
        value = float(text) if kind == "float" else int(text)
    except (KeyError, ValueError):
        raise BadValue(f"'{text}' is no {kind}") from None
    if kind == "float":
        fits = math.isfinite(value) and abs(value) <= LARGEST_FLOAT
    else:
        limit = 1 << (INTEGER_BITS[kind] - 1)
        fits = -limit <= value < limit
    if not fits:
        raise BadValue(f"{text} is out of range")
    return value


def _member(enum, node):
    name = _content(node, yaml.ScalarNode, f"a member of {enum.name}")
    if name not in enum.members:
        raise BadValue(f"'{name}' is not one of {' '.join(enum.members)}")
    return name


def _map(type_, node):
    entries = {}
    for key_node, value_node in _content(node, yaml.MappingNode, "a map"):
        key = parse(type_.key, key_node)
        if key in entries:
            raise BadValue(f"the key {key} is given twice")
        entries[key] = parse(type_.value, value_node)
    return entries


def _field_nodes(record, node):
    if isinstance(node, yaml.SequenceNode):
        if len(node.value) > len(record.fields):
            raise BadValue(f"{record.name} has only {len(record.fields)} fields")
        return dict(zip(record.fields, node.value))
    inherited, given = {}, {}
    for name_node, value_node in _content(node, yaml.MappingNode, f"the fields of {record.name}"):
        name = _content(name_node, yaml.ScalarNode, "a field name")
        if name == "<<":
            inherited |= _field_nodes(record, value_node)
        elif name not in record.fields:
            raise BadValue(f"unknown; {record.name} has {', '.join(record.fields)}", name)
        elif name in given:
            raise BadValue("given twice", name)
        else:
            given[name] = value_node
    return inherited | given


def _record(record, node):
    values = empty_value(record)
    for name, value_node in _field_nodes(record, node).items():
        try:
            values[name] = parse(record.fields[name], value_node)
        except BadValue as error:
            raise BadValue(error.message, f"{name}.{error.field}".rstrip(".")) from None
    return values


def parse(type_, node):
    match type_:
        case Scalar(kind):
            return _scalar(kind, _content(node, yaml.ScalarNode, f"one {kind}; quote a text that starts with {{ or ["))
        case Enum(is_flags=True):
            return [_member(type_, flag) for flag in (node.value if isinstance(node, yaml.SequenceNode) else [node])]
        case Enum():
            return _member(type_, node)
        case List(element):
            return [parse(element, item) for item in _content(node, yaml.SequenceNode, "a list")]
        case Map():
            return _map(type_, node)
        case Record():
            return _record(type_, node)


def read_rows(table, path, errors):
    """The well-formed rows of one file. Each of the others adds a line to errors."""
    try:
        document = yaml.compose(path.read_text(encoding="utf-8"), LOADER)
    except yaml.MarkedYAMLError as error:
        errors.append(f"{path}:{error.problem_mark.line + 1}: error: {error.problem}")
        return []
    if document is None:
        return []
    if not isinstance(document, yaml.SequenceNode):
        errors.append(f"{path}: error: expected a list of rows")
        return []
    rows = []
    for number, node in enumerate(document.value, 1):
        location = f"{path}:{node.start_mark.line + 1}: error: row {number}"
        try:
            rows.append(Row(parse(table.row, node), table, location))
        except BadValue as error:
            errors.append(f"{location}, field {error.field or '(all)'}: {error.message}")
    return rows
