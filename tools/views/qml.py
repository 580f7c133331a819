"""Reads as much of a QML file as the view generator needs: the tree of objects and their simple bindings."""

import dataclasses
import re

TOKEN = re.compile(
    r"""\s+|//[^\n]*|/\*.*?\*/
      |(?P<token>"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*'|`(?:\\.|[^`\\])*`|[\w.$]+|.)""",
    re.S | re.X)


NUMBER = re.compile(r"\d+(?:\.\d*)?")
OPERATORS = ("+", "-", "*", "/", "%", "?", "(", "{", "[", ".")


class LayoutError(Exception):
    pass


@dataclasses.dataclass
class Object:
    type: str
    # Property name to value, for values that are one string literal or one name.
    strings: dict = dataclasses.field(default_factory=dict)
    names: dict = dataclasses.field(default_factory=dict)
    children: list = dataclasses.field(default_factory=list)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


class Document:
    def __init__(self, path):
        self.path = path
        self.name = path.stem
        self.text = path.read_text(encoding="utf-8")
        self.components = {}  # The inline ones.
        self._tokens = [match["token"] for match in TOKEN.finditer(self.text) if match["token"]]
        self._at = 0
        top = self._read_body(Object(""), until=None)
        if len(top.children) != 1:
            raise self.error("a layout has exactly one root object")
        self.root = top.children[0]

    def objects(self):
        """Every object of the file, those of its inline components included."""
        yield from self.root.walk()
        for component in self.components.values():
            yield from component.walk()

    def error(self, message):
        return LayoutError(f"{self.path}: error: {message}")

    def _peek(self, offset=0):
        index = self._at + offset
        return self._tokens[index] if 0 <= index < len(self._tokens) else None

    def _take(self):
        if self._peek() is None:
            raise self.error("a brace is not closed")
        self._at += 1
        return self._peek(-1)

    def _read_body(self, target, until):
        while self._peek() != until:
            token = self._take()
            if token == "{":
                self._skip_block()
            elif self._peek() == "{" and token.split(".")[-1][:1].isupper() and self._peek(-2) != "enum":
                self._read_object(token, target)
            elif self._peek() == ":" and self._peek(1):
                self._read_binding(token, target)
        return target

    def _read_object(self, type_name, parent):
        inline_name = self._peek(-3) if self._peek(-4) == "component" else None
        self._take()
        child = self._read_body(Object(type_name), until="}")
        self._take()
        if inline_name:
            self.components[inline_name] = child
        else:
            parent.children.append(child)

    def _read_binding(self, name, target):
        value = self._peek(1)
        # A number counts only when it stands alone, a minus sign included.
        if value == "-" and NUMBER.fullmatch(self._peek(2) or ""):
            if self._peek(3) not in OPERATORS:
                target.names[name] = f"-{self._peek(2)}"
            return
        if NUMBER.fullmatch(value) and self._peek(2) in OPERATORS:
            return
        if self._peek(2) in ("+", "?", "(", "{", "["):
            return
        if value[0] in "\"'":
            target.strings[name] = value[1:-1]
        else:
            target.names[name] = value

    def _skip_block(self):
        depth = 1
        while depth:
            depth += {"{": 1, "}": -1}.get(self._take(), 0)
