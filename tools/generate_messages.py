"""Runs protoc over src/messages and its folders and writes the headers that put every message in qelmara::msg.

A file is rewritten only when its text changes, so that editing one schema rebuilds only its users.
"""

import pathlib
import re
import subprocess
import sys
import tempfile

BANNER = "// Generated from the save schemas. Do not edit.\n#pragma once\n\n"


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def forward_declarations(schema):
    text = schema.read_text(encoding="utf-8")
    package = re.search(r"^package ([\w.]+);", text, re.M)[1].replace(".", "::")
    types = re.findall(r"^(message|enum) (\w+)", text, re.M)
    declared = "".join(f"class {name};\n" if kind == "message" else f"enum {name} : int;\n" for kind, name in types)
    aliases = "".join(f"using ::{package}::{name};\n" for _, name in types)
    return f"namespace {package} {{\n{declared}}}\nnamespace qelmara::msg {{\n{aliases}}}\n"


def main(protoc, source_dir, output_dir):
    output = pathlib.Path(output_dir)
    schemas = sorted(pathlib.Path(source_dir, "messages").rglob("*.proto"))
    with tempfile.TemporaryDirectory() as scratch:
        if schemas and subprocess.run([protoc, f"-I{source_dir}", f"--cpp_out={scratch}", *schemas]).returncode:
            sys.exit("error: protoc refused the schemas above")
        # protoc names each output by its schema's path under src/, as the includes that it writes do.
        for file in pathlib.Path(scratch).rglob("*.pb.*"):
            write_if_changed(output / file.relative_to(scratch), file.read_text(encoding="utf-8"))
    for schema in schemas:
        stem = schema.relative_to(source_dir).with_suffix("").as_posix()
        includes = f'#include "{stem}.pb.h"\n#include "messages/fwd.h"\n'
        write_if_changed(output / f"{stem}.h", BANNER + includes)
    write_if_changed(output / "messages" / "fwd.h", BANNER + "\n".join(map(forward_declarations, schemas)))


if __name__ == "__main__":
    main(*sys.argv[1:])
