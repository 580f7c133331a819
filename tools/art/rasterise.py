"""Turns content/art into PNG files and lists them in pictures.txt.

A source is an SVG file, or a script draw_*.py whose pictures() yields (path without extension, SVG text).
Only pictures whose SVG changed are drawn again, and drawn ones are kept in the user's cache folder, which
every build folder shares.
"""

import concurrent.futures
import hashlib
import importlib.util
import json
import os
import pathlib
import shutil
import subprocess
import sys

CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache", "qelmara-build", "art")


def run_script(script):
    sys.path.insert(0, str(script.parent))
    loader = importlib.util.spec_from_file_location(script.stem, script)
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    return [(path.removesuffix(".png") + ".png", svg) for path, svg in module.pictures()]


def collect(art_dir):
    pictures = [(file.relative_to(art_dir).with_suffix(".png").as_posix(), file.read_text(encoding="utf-8"))
                for file in sorted(art_dir.rglob("*.svg"))]
    # A process for each script, so that scripts in different folders may have modules of the same name.
    with concurrent.futures.ProcessPoolExecutor(max_tasks_per_child=1) as pool:
        for drawn in pool.map(run_script, sorted(art_dir.rglob("draw_*.py"))):
            pictures += drawn
    by_path = {}
    for path, svg in pictures:
        if path in by_path:
            sys.exit(f"error: two sources draw {path}")
        by_path[path] = svg
    return by_path


def draw(svg, digest, target):
    cached = CACHE / f"{digest}.png"
    if not cached.exists():
        result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
        if result.returncode:
            sys.exit(f"error: cannot draw {target.name}: {result.stderr.decode().strip()}")
        partial = CACHE / f"{digest}.{os.getpid()}.{id(target)}"
        partial.write_bytes(result.stdout)
        partial.replace(cached)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)


def main(art_dir, assets_dir, state_file):
    pictures = collect(art_dir)
    digests = {path: hashlib.sha256(svg.encode()).hexdigest() for path, svg in pictures.items()}
    before = json.loads(state_file.read_text()) if state_file.exists() else {}
    CACHE.mkdir(parents=True, exist_ok=True)
    stale = [path for path in pictures if before.get(path) != digests[path] or not (assets_dir / path).exists()]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda path: draw(pictures[path], digests[path], assets_dir / path), stale))
    for path in before.keys() - pictures.keys():
        (assets_dir / path).unlink(missing_ok=True)
    state_file.write_text(json.dumps(digests))
    (assets_dir / "pictures.txt").write_text("".join(f"{path}\n" for path in sorted(pictures)), encoding="utf-8")


if __name__ == "__main__":
    main(*map(pathlib.Path, sys.argv[1:]))
