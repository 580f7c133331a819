"""Generates the C++ of the tables: generate_code.py SCHEMA_DIR OUTPUT_DIR. With --list, only names the files."""

import pathlib
import sys

import jinja2

from outputs import write_if_changed
from schema import TEXT_KINDS, Enum, List, Map, Record, Scalar, Schema


def cpp_type(type_):
    # Names are qualified because a field is often called after its type.
    match type_:
        case Scalar(kind) if kind in TEXT_KINDS:
            return "std::string"
        case Scalar(kind):
            return "std::int64_t" if kind == "long" else kind
        case List(element):
            return f"std::vector<{cpp_type(element)}>"
        case Map(key, value):
            return f"OrderedMap<{cpp_type(key)}, {cpp_type(value)}>"
    return f"cfg::{type_.name}"


def headers_of(type_):
    match type_:
        case List(element):
            return headers_of(element)
        case Map(key, value):
            return {"base/ordered.h"} | headers_of(key) | headers_of(value)
        case Enum() | Record():
            return {type_.header}
    return set()


def includes(record):
    return sorted(set(record.entry.get("includes", [])).union(*map(headers_of, record.fields.values())))


def key_type(names, row):
    types = [cpp_type(row.fields[name]) for name in names]
    return types[0] if len(types) == 1 else f"std::tuple<{', '.join(types)}>"


def lower_first(name):
    return name[0].lower() + name[1:]


def parameters(names, row):
    types = [cpp_type(row.fields[name]).replace("std::string", "const std::string&") for name in names]
    return ", ".join(f"{type_} {lower_first(name)}" for type_, name in zip(types, names))


def key_expression(values):
    return values[0] if len(values) == 1 else "{" + ", ".join(values) + "}"


def key_from_parameters(names):
    return key_expression([lower_first(name) for name in names])


def key_from_row(names):
    return key_expression([f"row.{name}" for name in names])


def planned_files(schema):
    """Yields the path, the template and its variables for each file."""
    for module in schema.modules:
        for enum in module.enums:
            yield enum.header, "enum.h", {"enum": enum}
        for record in module.records:
            yield record.header, "record.h", {"record": record}
        for table in module.tables:
            yield table.row.header, "table.h", {"table": table, "row": table.row}
            if table.constants:
                yield table.constants_header, "constants.h", {"table": table, "row": table.row}
        yield f"config/modules/{module.name}.cpp", "module.cpp", {"module": module}
    yield "config/table_files.cpp", "table_files.cpp", {"tables": schema.tables.values()}


def main(schema_dir, output_dir, option=None):
    files = list(planned_files(Schema(schema_dir)))
    if option == "--list":
        print(";".join(f"{output_dir}/{path}" for path, _, _ in files), end="")
        return
    templates = jinja2.Environment(
        loader=jinja2.FileSystemLoader(pathlib.Path(__file__).parent / "templates"),
        trim_blocks=True, lstrip_blocks=True, keep_trailing_newline=True)
    for helper in (cpp_type, includes, key_type, lower_first, parameters, key_from_parameters, key_from_row):
        templates.filters[helper.__name__] = helper
    for path, template, variables in files:
        text = templates.get_template(f"{template}.j2").render(variables)
        write_if_changed(pathlib.Path(output_dir, path), f"// Generated from content/tables/schema.\n{text}".encode())


if __name__ == "__main__":
    main(*sys.argv[1:])
