"""Tests of the content check and of the binary form that it writes."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "tables"))

from content import Content
from encoding import compact, encode
from schema import List, Schema

SCHEMA = """
enums: {Kind: None 甜水=5}
tables:
  TbWell:
    fields: Id int, Kind Kind, Icon picture, Next int@TbWell[], Yield int@TbFish=>float
  TbFish:
    fields: Id int
"""


def load(rows, checker="def check(content): pass"):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in {"schema/farm.yaml": SCHEMA, "farm/TbWell.yaml": rows, "farm/check.py": checker}.items():
            path = pathlib.Path(folder, "tables", name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        schema = Schema(pathlib.Path(folder, "tables", "schema"))
        content = Content(schema, folder, ["Icons/well.png"])
        content.check()
        return schema, content


class TableToolsTest(unittest.TestCase):
    def test_a_mistake_names_file_row_and_field(self):
        mistakes = {"Id": "{Id: 1}", "Kind": "{Id: 2, Kind: 苦水}", "Depth": "{Id: 2, Depth: 3}",
                    "Next": "{Id: 2, Next: [7]}", "Icon": "{Id: 2, Icon: pond}", "Yield": "{Id: 2, Yield: {1: much}}"}
        for field, row in mistakes.items():
            with self.subTest(field):
                [error] = load(f"- {{Id: 1}}\n- {row}")[1].errors
                self.assertRegex(error, f"TbWell.yaml:2: error: row 2.*field {field}:")

    def test_a_feature_adds_its_own_rules(self):
        [error] = load("- {Id: 1}", "def check(content): content.require_ids('TbWell', [1, 2])")[1].errors
        self.assertIn("key 2", error)

    def test_a_named_event_graph_must_be_a_file_of_that_graph_with_an_entry(self):
        graphs = {7: '{"graphId": 7, "nodes": [{"id": "entry", "type": "Entry"}]}', 8: '{"graphId": 9, "nodes": []}',
                  10: '{"graphId": 10, "nodes": [{"id": "end", "type": "End"}]}', 11: "{graphId: 11"}
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "tables", "schema").mkdir(parents=True)
            pathlib.Path(folder, "tables", "schema", "farm.yaml").write_text(SCHEMA, encoding="utf-8")
            pathlib.Path(folder, "events").mkdir()
            for graph, text in graphs.items():
                pathlib.Path(folder, "events", f"{graph}.json").write_text(text, encoding="utf-8")
            content = Content(Schema(pathlib.Path(folder, "tables", "schema")), folder, [])
            problems = {graph: content.graph_problem(graph) for graph in (7, 8, 10, 11, 12)}
        self.assertIsNone(problems[7])
        self.assertIn("names another graph", problems[8])
        self.assertIn("has no entry", problems[10])
        self.assertIn("is not JSON", problems[11])
        self.assertIn("there is no event graph 12", problems[12])

    def test_a_table_of_constants_has_one_row_that_gives_every_constant(self):
        schema = "tables:\n  TbTuning:\n    constants: Tuning\n    fields: Ap int, Price ItemPrice, Odds float\n"
        schema += "records:\n  ItemPrice:\n    fields: ItemId int, Count int\n"
        cases = {"- {Ap: 5, Price: [2, 10], Odds: 0.5}": [],
                 "- {Ap: 5, Odds: 0.5}": ["TbTuning.yaml:1: error: row 1 (key 5), field Price: a constant needs a value"],
                 "- {Ap: 5, Price: [2, 10], Odds: 0.5}\n- {Ap: 6}": ["exactly one row, not 2"],
                 "": ["exactly one row, not 0"]}
        for rows, expected in cases.items():
            with self.subTest(rows), tempfile.TemporaryDirectory() as folder:
                for name, text in {"schema/tuning.yaml": schema, "general/TbTuning.yaml": rows}.items():
                    path = pathlib.Path(folder, "tables", name)
                    path.parent.mkdir(parents=True, exist_ok=True)
                    path.write_text(text, encoding="utf-8")
                content = Content(Schema(pathlib.Path(folder, "tables", "schema")), folder, [])
                content.check()
                self.assertEqual(len(content.errors), len(expected), content.errors)
                for error, text in zip(content.errors, expected):
                    self.assertIn(text, error)

    def test_rows_are_written_in_field_order(self):
        schema, content = load("- {Yield: {3: 1.5}, Next: [300], Icon: well, Kind: 甜水, Id: 300}")
        self.assertEqual(content.errors, [])
        self.assertEqual(encode(List(schema.tables["TbWell"].row), content.rows("TbWell")),
                         b"\x01\x81\x2c\x05\x04well\x01\x81\x2c\x01\x03\x00\x00\xc0\x3f")

    def test_compact_integers(self):
        for value, kind, expected in [(127, "int", "7f"), (0x4000, "int", "c04000"), (1 << 28, "int", "f010000000"),
                                      (-1, "int", "f0ffffffff"), (0x700000001, "long", "f700000001"),
                                      (1 << 55, "long", "fe80000000000000"), (-2, "long", "ff" * 8 + "fe")]:
            self.assertEqual(compact(value, kind).hex(), expected)


if __name__ == "__main__":
    unittest.main()
