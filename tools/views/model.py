"""Works out, from the layouts, which view classes there are and what their members are."""

import collections
import dataclasses
import re

# Their children are made at run time, in any number.
DYNAMIC_TYPES = {"Component", "Repeater", "Loader"}
HOLDERS = {"Seed": ("UIBoxContainer", "ui/framework/boxes/ui_box_container.h"),
           "ScrollList": ("UIScrollView", "ui/framework/boxes/ui_scroll_view.h")}
BASE_HEADERS = {"UIBox": "ui/framework/boxes/ui_box.h", "UIView": "ui/framework/ui_view.h"}


def snake_case(name):
    # cmake/Views.cmake names the generated headers by the same two rules.
    name = re.sub(r"([A-Z]+)([A-Z][a-z])", r"\1_\2", name)
    return re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", name).lower()


def view_header(document):
    return f"views/{snake_case(document.name)}_view.h"


@dataclasses.dataclass
class Member:
    name: str
    widget: str  # The class of the node.
    key: str  # Empty for the view's own root.
    holder: str = ""  # What wraps the node, if anything does.


@dataclasses.dataclass
class View:
    name: str
    base: str
    nested: list = dataclasses.field(default_factory=list)
    members: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass
class Keyed:
    key: str
    document: object
    item: object
    origin: str  # "own", "component" (it joins the view unless ambiguous) or "foreign" (in a box or a tab).


class Library:
    """All layouts, and the C++ headers that may belong to them."""

    def __init__(self, documents, headers):
        self.documents = {}
        for document in documents:
            if other := self.documents.get(document.name):
                raise document.error(f"{other.path} has the same name")
            self.documents[document.name] = document
        self._headers = {header.rsplit("/", 1)[-1][:-2].replace("_", ""): header for header in headers}

    def header_of(self, class_name):
        return self._headers.get(class_name.lower())

    def lineage(self, document, item):
        """The item, then the root of each component that it derives from."""
        seen = set()
        while id(item) not in seen:
            seen.add(id(item))
            yield document, item
            if item.type in document.components:
                item = document.components[item.type]
            elif item.type in self.documents:
                document = self.documents[item.type]
                item = document.root

    def widget_of(self, document, item):
        return next((it.strings["widget"] for _, it in self.lineage(document, item) if "widget" in it.strings), "Node")

    def is_a(self, document, item, type_name):
        return any(it.type == type_name for _, it in self.lineage(document, item))

    def holder_kind(self, document, item):
        return next((kind for kind in HOLDERS if self.is_a(document, item, kind)), None)

    def widget_class(self, name, document):
        """The qualified class and its header."""
        header = self.header_of(name)
        if header is None:
            raise document.error(f"the widget {name} needs a header {snake_case(name)}.h under src/engine or src/ui")
        return (f"engine::{name}" if header.startswith("engine/") else name), header

    def widgets(self):
        found = {}
        for document in self.documents.values():
            for top in (document.root, *document.components.values()):
                for item in top.walk():
                    if name := item.strings.get("widget"):
                        found[name] = self.widget_class(name, document)
        return dict(sorted(found.items()))


def _number(item, name):
    try:
        return float(item.names[name])
    except (KeyError, ValueError):
        return None


def turns_over(item):
    """A half turn or a negative scale, which hand the renderer a picture upside down or mirrored."""
    angle = _number(item, "angle" if item.type == "Rotation" else "rotation")
    scales = [_number(item, name) for name in ("scale", "xScale", "yScale")]
    return (angle is not None and angle % 360 == 180) or any(scale is not None and scale < 0 for scale in scales)


class Header:
    """The views of one layout file."""

    def __init__(self, library, document):
        self.library = library
        self.document = document
        self.includes = set()
        # UILink.Top would be taken, silently, for Item's transform origin of that name.
        if document.root.names.get("layerType", "").startswith("UILink."):
            raise document.error("layers are written LayerType.Pop, not UILink.Pop")
        if turned := next((item for item in document.objects() if turns_over(item)), None):
            raise document.error(f"a {turned.type} is turned over; the software renderer can draw a picture turned "
                                 "over past the edge of the window, so mirror its content instead")
        self.views = [self._view(f"{name}View", "UIBox", document, root)
                      for name, root in document.components.items() if name.endswith("Box")]
        if document.name.endswith("Box"):
            self.views.append(self._view(f"{document.name}View", "UIBox", document, document.root))
        elif library.is_a(document, document.root, "UILink") and document.name != "UITab":
            screen = document.name.removesuffix("UI") + "UI"
            self.views.append(self._view(f"{screen}View", "UIView", document, document.root))

    def _view(self, name, base, document, root):
        is_derived = base not in ("UIBox", "UIView")
        if not is_derived:
            self.includes.add(BASE_HEADERS[base])
        view = View(name, base)
        widget = self._widget(document, root)
        view.members += [Member(alias, widget, "") for alias in ("root", root.strings.get("objectName")) if alias]
        for keyed in self._usable(self._keys(document, root, "own", enter_box=not is_derived)):
            view.members.append(self._member(view, keyed))
        return view

    def _keys(self, document, item, origin, enter_box=False):
        """Every key under the item, including those inside the components that it is made of."""
        if item.type in DYNAMIC_TYPES or self.library.holder_kind(document, item):
            return
        for depth, (source, part) in enumerate(self.library.lineage(document, item)):
            if depth > 0 and origin == "own":
                origin = "component"
            yield from self._aliased_keys(source, part, origin)
            for child in part.children:
                if key := child.strings.get("objectName"):
                    yield Keyed(key, source, child, origin)
                yield from self._keys(source, child, origin)
            if not enter_box and (part.type.endswith("Box") or self.library.is_a(source, part, "UITab")):
                origin = "foreign"

    def _aliased_keys(self, document, item, origin):
        """Keys given from outside, as in `closeButton.objectName: "btnpClose"`."""
        for name, key in item.strings.items():
            if not name.endswith(".objectName"):
                continue
            alias = name.removesuffix(".objectName")
            target = self._alias_target(document, item, alias)
            if target is None:
                raise document.error(f"{alias} is not an alias of an item")
            yield Keyed(key, *target, origin)

    def _alias_target(self, document, item, alias):
        """The item behind an alias, which may name another alias, as in `titleLabel: plaque.label`."""
        for source, part in self.library.lineage(document, item):
            item_id, _, inner_alias = part.names.get(alias, "").partition(".")
            for inner in part.walk():
                if inner.names.get("id") == item_id:
                    return self._alias_target(source, inner, inner_alias) if inner_alias else (source, inner)
        return None

    def _usable(self, keys):
        by_key = collections.defaultdict(list)
        for keyed in keys:
            by_key[keyed.key].append(keyed)
        for key, uses in by_key.items():
            own = [use for use in uses if use.origin == "own"]
            if not key.isidentifier():
                raise uses[0].document.error(f"the key '{key}' is no identifier")
            if len(own) > 1:
                raise own[0].document.error(f"the key '{key}' is used twice")
            if own or (len(uses) == 1 and uses[0].origin == "component"):
                yield (own or uses)[0]

    def _widget(self, document, item):
        name, header = self.library.widget_class(self.library.widget_of(document, item), document)
        self.includes.add(header)
        return name

    def _member(self, view, keyed):
        document, item = keyed.document, keyed.item
        member = Member(keyed.key, self._widget(document, item), keyed.key)
        if kind := self.library.holder_kind(document, item):
            holder, header = HOLDERS[kind]
            self.includes.add(header)
            member.holder = f"{holder}<{self._template_box(view, keyed)}>"
        elif box := self._box_class(document, item):
            self.includes.add("ui/framework/boxes/ui_box.h")
            member.holder = f"PlacedBox<{box}>"
        return member

    def _box_class(self, document, item):
        """The class of a named box: the one written by hand if there is one, else its view."""
        if not item.type.endswith("Box"):
            return None
        if item.type in document.components:
            if document is not self.document:
                self.includes.add(view_header(document))
            return f"{item.type}View"
        if item.type not in self.library.documents:
            return None
        header = self.library.header_of(item.type)
        self.includes.add(header or view_header(self.library.documents[item.type]))
        return item.type if header else f"{item.type}View"

    def _template_box(self, view, keyed):
        if len(keyed.item.children) != 1:
            raise keyed.document.error(f"'{keyed.key}' must hold exactly one template")
        document, template = keyed.document, keyed.item.children[0]
        box = self._box_class(document, template)
        if box and not any("objectName" in item.strings for item in template.walk()):
            return box
        view.nested.append(self._view(f"{keyed.key}Box", box or "UIBox", document, template))
        return view.nested[-1].name
