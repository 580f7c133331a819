"""Checks the rows and writes the binary tables: compile_rows.py CONTENT_DIR ASSETS_DIR."""

import pathlib
import sys

from content import Content
from encoding import encode
from outputs import write_if_changed
from schema import List, Schema


def main(content_dir, assets_dir):
    assets = pathlib.Path(assets_dir)
    schema = Schema(pathlib.Path(content_dir, "tables", "schema"))
    content = Content(schema, content_dir, (assets / "pictures.txt").read_text(encoding="utf-8").splitlines())
    content.check()
    if content.errors:
        sys.exit("\n".join(content.errors))
    for table in schema.tables.values():
        write_if_changed(assets / "Config" / f"{table.file}.bytes", encode(List(table.row), content.rows(table.name)))


if __name__ == "__main__":
    main(*sys.argv[1:])
