"""Lists the public methods under src/ that nothing outside tests calls: uncalled_methods.py [--own-class] [ROOT].

The callers that count are src/, the test support (fixtures, the scripted player, the tap driver), the long-play and
picture programs and the benchmarks; the tests themselves do not.

A method counts as called when its name appears anywhere in src/ other than its own declaration and definitions, so a
name shared with another method hides it; overrides, constructors and operators are left out, since they are reached
through their base or the language.

With --with-own-class (as the ctest runs it) it also fails on each public method that nothing outside its own class
calls, unless own_class_methods.txt still lists it, and on a line there that no longer applies.

With --own-class it lists instead the public methods that nothing outside their own class calls, tests aside: a use
inside the class's body or inside the body of one of its members' definitions does not count, nor does a declaration
or a definition of any method of that name, an override's or a virtual's declaration included. Such a method can be
private. A call of the same name on another class still hides it.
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
                if (name != stack[-1][0] and name not in LANGUAGE and not name.endswith("_") and not name.startswith("operator") and "override" not in rest
                        and "= delete" not in rest and "= default" not in rest and "virtual" not in line):
                    yield stack[-1][0], name, number
        depth += line.count("{") - line.count("}")
        while stack and depth < stack[-1][2]:
            stack.pop()


CALLERS = ("src", "tests/support", "tests/sim", "tests/shots", "tests/tapper", "bench", "tools")
# Test tooling that must live beside the engine's internals: input made by code, which only the tap driver and the tests send.
TOOLING = ("src/engine/input/simulated_input.h",)


CLASS_HEAD = re.compile(r"^[ \t]*(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)(?:\s+final)?(?:\s*:[^{;]*)?\s*\{", re.M)
# A definition starts its line: its return type, then Class::name and its parameters, then its body or initialisers.
DEFINITION_HEAD = re.compile(r"^(?!return\b)[^\s=(#][^=(;]*?\b(\w+)::(~?\w+)\s*\(", re.M)


def closing(text, start):
    """The index just past the brace that closes the one at text[start]."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return index + 1
    return len(text)


def own_spans(texts):
    """Maps each class name to the (file, start, end) spans of its body and of its members' definitions."""
    spans = {}
    for path, text in texts.items():
        for found in CLASS_HEAD.finditer(text):
            spans.setdefault(found.group(1), []).append((path, found.start(), closing(text, found.end() - 1)))
        for found in DEFINITION_HEAD.finditer(text):
            # The body is the first brace after the parameters, unless a semicolon ends a declaration first.
            depth, index = 0, found.end() - 1
            while index < len(text):
                depth += (text[index] == "(") - (text[index] == ")")
                if depth == 0 and text[index] in "{;":
                    break
                index += 1
            if index < len(text) and text[index] == "{":
                spans.setdefault(found.group(1), []).append((path, found.start(), closing(text, index)))
    return spans


def own_class(root, files, texts):
    """The public methods that only their own class (and tests) use."""
    spans = own_spans(texts)
    uses = {}  # name -> [(file, offset)] of every use that is no declaration or definition
    for path, text in texts.items():
        heads = {found.start(2) for found in DEFINITION_HEAD.finditer(text)}
        # The declarations of overrides and virtuals name a method without using one.
        heads |= {found.start(1) for found in re.finditer(r"(\w+)\s*\([^;{]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override|final)\b", text)}
        heads |= {found.start(1) for found in re.finditer(r"\bvirtual\b[^;{(]*?\b(\w+)\s*\(", text)}
        for found in re.finditer(r"\b\w+\b", text):
            if found.start() not in heads:
                uses.setdefault(found.group(), []).append((path, found.start()))
    listed = []
    headers = (path for path in files if path.suffix == ".h" and path.is_relative_to(root / "src"))
    for header in (path for path in headers if str(path.relative_to(root)) not in TOOLING):
        starts = [0]
        for line in texts[header].splitlines(keepends=True):
            starts.append(starts[-1] + len(line))
        for class_name, name, number in public_methods(header):
            own = [(header, starts[number - 1], starts[number])] + spans.get(class_name, [])
            inside = (any(span[0] == path and span[1] <= offset < span[2] for span in own) for path, offset in uses.get(name, []))
            if all(inside):
                listed.append(f"{header.relative_to(root)}:{number}: {class_name}::{name}")
    return listed


# The methods that only their own class and tests use, still public until their tests read what the player sees.
KNOWN_OWN_CLASS = pathlib.Path(__file__).with_name("own_class_methods.txt")


def known_own_class():
    lines = KNOWN_OWN_CLASS.read_text(encoding="utf-8").splitlines() if KNOWN_OWN_CLASS.is_file() else []
    return {line.strip() for line in lines if line.strip() and not line.startswith("#")}


def check_own_class(listed):
    """Fails on a method that only its own class uses unless it is known, and on a known one that no longer is."""
    known = known_own_class()
    found = {line.partition(": ")[2]: line for line in listed}
    faults = [f"{line} (make it private)" for name, line in found.items() if name not in known]
    faults += [f"{KNOWN_OWN_CLASS.name}: {name} is no longer public for its own class alone: strike it off"
               for name in sorted(known - found.keys())]
    return faults


def main(root, only_own_class=False, with_own_class=False):
    root = pathlib.Path(root)
    files = sorted(path for folder in CALLERS for path in (root / folder).rglob("*") if path.suffix in (".h", ".cpp", ".j2"))
    texts = {path: strip(path.read_text(encoding="utf-8")) for path in files}
    if only_own_class:
        listed = own_class(root, files, texts)
        print("\n".join(listed))
        return 1 if listed else 0
    faults = check_own_class(own_class(root, files, texts)) if with_own_class else []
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
    listed = uncalled + faults
    print("\n".join(listed))
    return 1 if listed else 0


if __name__ == "__main__":
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith("--")]
    default_root = pathlib.Path(__file__).resolve().parents[1]
    sys.exit(main(arguments[0] if arguments else default_root, "--own-class" in sys.argv[1:],
                  "--with-own-class" in sys.argv[1:]))
