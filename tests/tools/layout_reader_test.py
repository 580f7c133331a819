"""The view generator refuses a layout that hands the renderer a picture turned over: layout_reader_test.py."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "views"))

import model  # noqa: E402
import qml  # noqa: E402


def refusal(body):
    """What the generator says of a layout with `body` in its root, or None if it takes it."""
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder, "SampleUI.qml")
        path.write_text(f"import QtQuick\nItem {{\n    component Bar: Item {{ }}\n{body}\n}}\n", encoding="utf-8")
        document = qml.Document(path)
        try:
            model.Header(model.Library([document], {}), document)
        except qml.LayoutError as error:
            return str(error).split("error: ")[1]
        return None


class TurnedOverTest(unittest.TestCase):
    def test_half_turns_and_negative_scales_are_found(self):
        cases = {
            "Bar { rotation: 180 }": "Bar",
            "Bar { rotation: -180 }": "Bar",
            "Item { Item { rotation: 540 } }": "Item",
            "Bar { scale: -1 }": "Bar",
            "Item { transform: Scale { xScale: -1 } }": "Scale",
            "Item { transform: Rotation { angle: 180 } }": "Rotation",
            # Quarter turns, mirrored pictures and bindings go another way through the renderer.
            "Bar { rotation: 90; scale: 0.5 }": None,
            "Bar { rotation: -90 }": None,
            "Bar { rotation: 180 * open }": None,
            "Bar { scale: -1 + grow }": None,
            "Item { mirror: true }": None,
        }
        for body, turned in cases.items():
            with self.subTest(body):
                said = refusal(body)
                self.assertEqual(said and said.split()[1], turned)

    def test_every_layout_of_the_game_stands_upright(self):
        layouts = pathlib.Path(__file__).resolve().parents[2] / "content" / "layouts"
        turned = [path.name for path in sorted(layouts.rglob("*.qml"))
                  if any(model.turns_over(item) for item in qml.Document(path).objects())]
        self.assertEqual(turned, [])


if __name__ == "__main__":
    unittest.main()
