"""Lists the public methods under src/ that nothing outside tests calls: uncalled_methods.py [ROOT].

The callers that count are src/, the test support (fixtures, the scripted player, the tap driver), the long-play and
picture programs and the benchmarks; the tests themselves do not.

A method counts as called when its name appears anywhere in src/ other than its own declaration and definitions, so a
name shared with another method hides it; overrides, constructors and operators are left out, since they are reached
through their base or the language.
"""

import pathlib
import re
import sys

DECLARATION = re.compile(r"^\s+(?:static\s+|virtual\s+|inline\s+|constexpr\s+|explicit\s+|\[\[nodiscard\]\]\s+)*"
                         r"(?:[\w:<>,*&\s]+?[\s*&>])(\w+)\s*\((.*)$")
ACCESS = re.compile(r"^\s*(public|protected|private)\s*:")
# Called by the language itself.
LANGUAGE = {"get_return_object", "initial_suspend", "final_suspend", "return_void", "return_value", "unhandled_exception",
            "await_ready", "await_suspend", "await_resume", "begin", "end", "size", "swap", "hash"}
CLASS = re.compile(r"^(?:\s*)(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)(?:\s+final)?(?:\s*:[^{;]*)?\s*\{\s*$")


def strip(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group()), text, flags=re.S)
    return re.sub(r'"(\\.|[^"\\\n])*"', '""', text)


def public_methods(header):
    """Yields (class, method, line) for the public methods that a header declares."""
    stack = []  # (class name or None, access, depth at which its body starts)
    depth = 0
    for number, line in enumerate(strip(header.read_text(encoding="utf-8")).splitlines(), 1):
        opened = CLASS.match(line)
        if opened:
            access = "public" if re.match(r"\s*struct\b", line) else "private"
            stack.append([opened.group(1), access, depth + 1])
        elif stack and (access := ACCESS.match(line)) and depth == stack[-1][2]:
            stack[-1][1] = access.group(1)
        elif stack and depth == stack[-1][2] and stack[-1][1] == "public":
            found = DECLARATION.match(line)
            if found:
                name, rest = found.groups()
                if (name != stack[-1][0] and name not in LANGUAGE and not name.startswith("operator") and "override" not in rest
                        and "= delete" not in rest and "= default" not in rest and "virtual" not in line):
                    yield stack[-1][0], name, number
        depth += line.count("{") - line.count("}")
        while stack and depth < stack[-1][2]:
            stack.pop()


CALLERS = ("src", "tests/support", "tests/sim", "tests/shots", "tests/tapper", "bench", "tools")
# Test tooling that must live beside the engine's internals: input made by code, which only the tap driver and the tests send.
TOOLING = ("src/engine/input/simulated_input.h",)


def main(root):
    root = pathlib.Path(root)
    files = sorted(path for folder in CALLERS for path in (root / folder).rglob("*") if path.suffix in (".h", ".cpp", ".j2"))
    texts = {path: strip(path.read_text(encoding="utf-8")) for path in files}
    words, definitions = {}, {}
    for text in texts.values():
        for word in re.findall(r"\b\w+\b", text):
            words[word] = words.get(word, 0) + 1
        # A definition starts its line, after its return type.
        for qualified in re.findall(r"^(?!return\b)[^\s=(][^=(]*?\b(\w+::\w+)\s*\(", text, flags=re.M):
            definitions[qualified] = definitions.get(qualified, 0) + 1
    uncalled = []
    headers = (path for path in files if path.suffix == ".h" and path.is_relative_to(root / "src"))
    for header in (path for path in headers if str(path.relative_to(root)) not in TOOLING):
        for class_name, name, number in public_methods(header):
            # The declaration, and the definition as Class::name, are no calls.
            if words.get(name, 0) - 1 - definitions.get(f"{class_name}::{name}", 0) <= 0:
                uncalled.append(f"{header.relative_to(root)}:{number}: {class_name}::{name}")
    print("\n".join(uncalled))
    return 1 if uncalled else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1]))
