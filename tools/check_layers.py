"""Fails when a folder of src/ includes one above it, or when Qt shows outside the engine's sources."""

import pathlib
import re
import sys

LAYERS = ["base", "messages", "config", "core", "platform", "persistence", "gameplay", "engine", "ui", "app"]
WINDOWED = {"engine", "ui"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)
# The engine's private headers are the only ones that may show Qt types.
ENGINE_PRIVATE = re.compile(r"engine/(.*/)?(qt|detail|internal)/")


def problem(file, bracket, included):
    layer = file.split("/")[0]
    if bracket == "<":
        is_qt = re.match(r"Q[A-Zt]|q\w+\.h|private/q", included)
        if is_qt and layer != "engine":
            return "only engine/ may include Qt"
        if is_qt and file.endswith(".h") and not ENGINE_PRIVATE.match(file):
            return "the engine's public headers show no Qt type; private ones go in engine/qt/"
        return None
    target = included.split("/")[0]
    if target == "..":
        return "includes are rooted at src/"
    if target in LAYERS and LAYERS.index(target) > LAYERS.index(layer):
        return f"{layer}/ lies below {target}/"
    if file.startswith("app/rules/") and target in WINDOWED:
        return "app/rules/ must run without a window"
    if layer != "engine" and ENGINE_PRIVATE.match(included):
        return "that header is private to the engine"
    return None


def main(source_dir):
    root = pathlib.Path(source_dir)
    errors = []
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        file = path.relative_to(root).as_posix()
        for bracket, included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if reason := problem(file, bracket, included):
                errors.append(f"src/{file}: error: includes {included}: {reason}")
    sys.exit("\n".join(errors) or 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
