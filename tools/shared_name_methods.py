"""Asks the compiler who calls the public methods whose name another class shares, which uncalled_methods.py cannot tell.

    shared_name_methods.py mark           marks each such method [[deprecated]] in the headers under src/
    ninja -C build -k 0 > build.log       every use, tests' too, is then reported with its place
    shared_name_methods.py report build.log
    shared_name_methods.py unmark         takes the marks out again

The report names the methods that nothing uses outside tests (remove them) and those that only their own class uses
(make them private). Overrides, which their base reaches, and Qt slots, which are connected by name, are not marked.
A call inside a template that is never instantiated is not seen, so compile the whole tree after each removal.
"""

import collections
import pathlib
import re
import sys

import uncalled_methods as u

ROOT = pathlib.Path(__file__).resolve().parents[1]
MARK = re.compile(r'\[\[deprecated\("probe (\S+)"\)\]\] ')
USE = re.compile(r'^(\S+?):(\d+):\d+: (?:error|warning): .*deprecated: probe (\S+)')


def declaration(lines, index):
    """The declaration that starts at lines[index], up to its body or its semicolon."""
    text = ""
    for line in lines[index:]:
        text += re.sub(r"//.*", "", line) + " "
        if "{" in line or line.rstrip().endswith(";"):
            break
    return text.split("{")[0]


def candidates():
    methods = [(header, cls, name, number) for header in sorted(ROOT.glob("src/**/*.h"))
               if str(header.relative_to(ROOT)) not in u.TOOLING for cls, name, number in u.public_methods(header)]
    classes = collections.defaultdict(set)
    for _, cls, name, _ in methods:
        classes[name].add(cls)
    return [method for method in methods if len(classes[method[2]]) > 1]


def mark():
    by_header = collections.defaultdict(list)
    for header, cls, name, number in candidates():
        by_header[header].append((number, f"{cls}::{name}"))
    for header, marks in by_header.items():
        lines = header.read_text(encoding="utf-8").split("\n")
        for number, key in marks:
            line = lines[number - 1]
            if re.search(r"\b(override|virtual|final)\b", declaration(lines, number - 1)) or "Q_" in line:
                continue
            indent = len(line) - len(line.lstrip())
            lines[number - 1] = f'{line[:indent]}[[deprecated("probe {key}")]] {line[indent:]}'
        header.write_text("\n".join(lines), encoding="utf-8")


def unmark():
    for header in ROOT.glob("src/**/*.h"):
        text = header.read_text(encoding="utf-8")
        if MARK.search(text):
            header.write_text(MARK.sub("", text), encoding="utf-8")


def report(log):
    marked = set()
    for header in ROOT.glob("src/**/*.h"):
        marked.update(MARK.findall(header.read_text(encoding="utf-8")))
    if not marked:
        sys.exit("nothing is marked: report before unmark")
    files = sorted(path for folder in u.CALLERS for path in (ROOT / folder).rglob("*") if path.suffix in (".h", ".cpp"))
    texts = {path: u.strip(path.read_text(encoding="utf-8")) for path in files}
    starts = {}
    for path, text in texts.items():
        starts[path] = [0]
        for line in text.splitlines(keepends=True):
            starts[path].append(starts[path][-1] + len(line))
    spans = u.own_spans(texts)
    outside, inside = set(), set()
    for line in pathlib.Path(log).read_text(encoding="utf-8", errors="replace").splitlines():
        found = USE.match(line)
        if not found:
            continue
        path, number, key = pathlib.Path(found.group(1)).resolve(), int(found.group(2)), found.group(3)
        if path not in texts:
            if ROOT / "tests" not in path.parents:
                outside.add(key)  # generated code
            continue  # a test
        offset = starts[path][min(number, len(starts[path])) - 1]
        own = spans.get(key.partition("::")[0], [])
        (inside if any(span[0] == path and span[1] <= offset < span[2] for span in own) else outside).add(key)
    for key in sorted(marked - outside - inside):
        print(f"uncalled: {key}")
    for key in sorted(inside - outside):
        print(f"own class only: {key}")


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "mark":
        mark()
    elif command == "unmark":
        unmark()
    elif command == "report" and len(sys.argv) == 3:
        report(sys.argv[2])
    else:
        sys.exit(__doc__)
