"""Turns the layouts into view classes and the two registration functions, and installs them among the assets.

Usage: generate.py SOURCE_DIR GENERATED_DIR ASSETS_DIR
"""

import pathlib
import re
import sys

import jinja2

import model
import qml

MODULE = "Qelmara"
TEST_FOLDER = "Tests"
TEMPLATES = jinja2.Environment(loader=jinja2.FileSystemLoader(pathlib.Path(__file__).parent),
                               trim_blocks=True, lstrip_blocks=True, keep_trailing_newline=True)


def write_if_changed(path, text):
    """An untouched header rebuilds nothing."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def read_layouts(source):
    """Each layout under its path among the assets."""
    folder = source / "content/layouts"
    layouts = {path.relative_to(folder).as_posix(): path for path in folder.rglob("*.qml")}
    layouts |= {f"{TEST_FOLDER}/{path.name}": path for path in (source / "tests").rglob("*.qml")}
    return {name: qml.Document(path) for name, path in sorted(layouts.items())}


def install(layouts, folder):
    """Every layout is a type of the one module, so that any may use any other."""
    entries = [f"module {MODULE}"]
    for name, document in layouts.items():
        write_if_changed(folder / name, document.text)
        prefix = "singleton " if "pragma Singleton" in document.text else ""
        entries.append(f"{prefix}{document.name} 1.0 ../{name}")
    write_if_changed(folder / MODULE / "qmldir", "\n".join(entries) + "\n")
    for path in folder.rglob("*.qml"):
        if path.relative_to(folder).as_posix() not in layouts:
            path.unlink()


def find_headers(src):
    return [path.relative_to(src).as_posix() for layer in ("engine", "ui") for path in sorted((src / layer).rglob("*.h"))
            if "internal" not in path.parts[len(src.parts):]]


def find_screens(src):
    sources = (path.read_text(encoding="utf-8") for path in (src / "ui").rglob("*.cpp"))
    return sorted(name for text in sources for name in re.findall(r"^REGISTER_SCREEN\((\w+)\)", text, re.M))


def main(source, generated, assets):
    layouts = read_layouts(source)
    library = model.Library(layouts.values(), find_headers(source / "src"))
    for document in layouts.values():
        header = model.Header(library, document)
        write_if_changed(generated / model.view_header(document),
                         TEMPLATES.get_template("view.h.j2").render(header=header))
    write_if_changed(generated / "views/registration.cpp", TEMPLATES.get_template("registration.cpp.j2").render(
        widgets=library.widgets(), screens=find_screens(source / "src")))
    install(layouts, assets / "UI")


if __name__ == "__main__":
    try:
        main(*map(pathlib.Path, sys.argv[1:]))
    except qml.LayoutError as error:
        sys.exit(str(error))
