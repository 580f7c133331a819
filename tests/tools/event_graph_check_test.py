"""The build's check of the event graphs names the file and node of each kind of mistake: event_graph_check_test.py TOOL."""

import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = sys.argv.pop(1) if len(sys.argv) > 1 else "qelmara-event-check"


def graph(graph_id, *nodes):
    entry = {"id": "entry", "type": "Entry", "title": "燕归檐下", "links": {"options": ["keep"]}}
    keep = {"id": "keep", "type": "Option", "optionId": 1, "optionTitle": "任其筑巢", "links": {"output": "end"}}
    return {"graphId": graph_id, "graphName": "燕归", "lifecycle": "Sudden", "triggerMode": "ManualOnly",
            "nodes": [entry, keep, {"id": "end", "type": "End"}, *nodes]}


def check(graphs):
    """Graphs by their file's path under the folder, or by their id."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in graphs.items():
            path = pathlib.Path(folder, str(name) if "/" in str(name) else f"{name}.json")
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(json.dumps(text, ensure_ascii=False), encoding="utf-8")
        done = subprocess.run([TOOL, folder], capture_output=True, text=True, check=False)
        return done.returncode, done.stderr


class EventGraphCheckTest(unittest.TestCase):
    def test_a_sound_graph_passes(self):
        self.assertEqual(check({7: graph(7)}), (0, ""))

    def test_graphs_in_the_folders_of_their_kind_are_read(self):
        code, errors = check({"polled/7.json": graph(7), "started/people/8.json": graph(8, {"id": "gift", "type": "Endd"})})
        self.assertEqual(code, 1)
        self.assertIn('started/people/8.json: error: 节点 gift 的类型 "Endd" 不存在', errors)
        self.assertNotIn("7.json", errors)

    def test_one_id_in_two_folders_fails(self):
        code, errors = check({"polled/7.json": graph(7), "tasks/7.json": graph(7)})
        self.assertEqual(code, 1)
        self.assertIn("tasks/7.json: error: 图号 7 已见于", errors)

    def test_each_mistake_names_its_file_and_node(self):
        broken = graph(8)
        broken["nodes"][2]["type"] = "Endd"
        port = graph(9)
        port["nodes"][1]["links"] = {"outptu": "end"}
        link = graph(10)
        link["nodes"][1]["links"] = {"output": "ghost"}
        text = graph(11)
        text["nodes"][0]["title"] = "[RoleId9]来访"
        clan = graph(16)
        clan["nodes"][0]["narrativeText"] = "半夜里[Family1Name]家后院着了火"
        cases = {8: (broken, '8.json: error: 节点 end 的类型 "Endd" 不存在'),
                 9: (port, "9.json: error: 节点 keep 没有端口 outptu"),
                 10: (link, "10.json: error: keep.output 连向的节点 ghost 不存在"),
                 11: (text, "11.json: error: 节点 entry 的字段 title 的占位符 [RoleId9] 无人填写"),
                 12: (graph(12, {"id": "gift", "type": "ModifyItem", "itemId": 987654}),
                      "12.json: error: 节点 gift 的字段 itemId: TbItem 没有 987654"),
                 13: (graph(14), "13.json: error: 图号 14 与文件名不合"),
                 15: (graph(15, {"id": "silk", "type": "QueryBuild", "buildIds": [3005000, 3005999]}),
                      "15.json: error: 节点 silk 的字段 buildIds: TbBuildMain 没有 3005999"),
                 16: (clan, "16.json: error: 节点 entry 的字段 narrativeText 的 [Family1Name]家 重出「家」字")}
        for graph_id, (content, expected) in cases.items():
            with self.subTest(graph_id):
                code, errors = check({graph_id: content})
                self.assertEqual(code, 1)
                self.assertIn(expected, errors)


if __name__ == "__main__":
    unittest.main()
