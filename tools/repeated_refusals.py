"""Lists the refusal texts that src/ writes in more than one place: repeated_refusals.py [ROOT].

A refusal is worded once, in the query of the rule that refuses; a screen asks that query instead of repeating the
rule's text. A text counts as a refusal when one of its places refuses with it: `Refuse(...)`, a `return` of the text
alone (or of `ShowTips` with it, or of either side of a `?:`), or a constant, variable or method whose name says it is
a tip or a reason. Only texts with a Chinese
character and four characters or more count, so that the words that longer texts are put together from do not;
a text counts once per line.
"""

import collections
import pathlib
import re
import sys

LITERAL = re.compile(r'"((?:\\.|[^"\\\n])*)"')
CHINESE = re.compile(r"[\u3400-\u9fff]")
REFUSING = re.compile(r'\bRefuse\s*\(|\breturn\s+(?:ShowTips\s*\(\s*)?(?:[^;"]*\?\s*)?"[^"]*"\s*(?::\s*[^;]*)?\)?;'
                      r'|\b\w*(?:Tip|Reason|Refusal|tip|reason)\w*\s*(?:\(\)[^"]*\{|=|\[\])[^"]*"')


def lines(path):
    """Yields (number, line) with the comments blanked."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group()), path.read_text(encoding="utf-8"), flags=re.S)
    for number, line in enumerate(text.splitlines(), 1):
        yield number, re.sub(r'//(?=(?:[^"]*"[^"]*")*[^"]*$).*', "", line)


def main(root):
    root = pathlib.Path(root)
    places, refusing = collections.defaultdict(list), set()
    for path in sorted(p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp")):
        for number, line in lines(path):
            texts = {m.group(1) for m in LITERAL.finditer(line) if CHINESE.search(m.group(1)) and len(m.group(1)) >= 4}
            for text in texts:
                places[text].append(f"{path.relative_to(root)}:{number}")
                if REFUSING.search(line):
                    refusing.add(text)
    repeated = [(text, where) for text, where in places.items() if text in refusing and len(where) > 1]
    for text, where in sorted(repeated, key=lambda item: item[1][0]):
        print(f"{text}\n  " + "\n  ".join(where))
    return 1 if repeated else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1]))
