"""Every event graph that a row names must be there to start, and every option of a task must be startable."""

import json

GRAPH_FIELDS = {
    "TbButlerPetition": "SuddenGraphId",
    "TbFamilySchemeQuest": "BubbleGameTaskId",
    "TbOuterFactionIntrigueEvent": "GraphId",
}


def check(content):
    for table, field in GRAPH_FIELDS.items():
        for row in content.rows(table):
            graph_id = getattr(row, field)
            if graph_id > 0 and (problem := content.graph_problem(graph_id)):
                content.fail(row, field, problem)
    check_task_options(content)


def check_task_options(content):
    """A task's preparation starts an option only with someone assigned to it."""
    for path in sorted((content.folder / "events").glob("*.json")):
        try:
            graph = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError):
            continue  # the game's own load says why
        if not isinstance(graph, dict) or graph.get("lifecycle") != "Task":
            continue
        for node in graph.get("nodes", []):
            if isinstance(node, dict) and node.get("type") == "Option" and node.get("roleSlotCount", 0) < 1:
                content.fail_table("events", f"{path.name}: option {node.get('id')} has no seat for a member")
