"""What the research tree and its screen expect."""

from collections import deque

ROOTS = {1: "家族", 101: "景观"}
COLUMNS = 3


def layout(content, root):
    """The screen's walk: depth and column of every node reached from the root."""
    placed = {root: (0, -1)}
    queue = deque([root])
    while queue:
        node = content.get("TbScienceTree", queue.popleft())
        for position, child in enumerate(node.To if node else []):
            if child in placed or content.get("TbScienceTree", child) is None:
                continue
            depth, column = placed[node.Id]
            placed[child] = (depth + 1, min(position, COLUMNS - 1) if node.Id == root else column)
            queue.append(child)
    return placed


def check(content):
    content.require_ids("TbScienceTree", list(ROOTS))
    reached = {}
    for root, tab in ROOTS.items():
        row = content.get("TbScienceTree", root)
        if row is None:
            continue
        if len(row.To) > COLUMNS:
            content.fail(row, "To", f"a root has at most {COLUMNS} children, one for each column")
        spots = {}
        for node_id, spot in layout(content, root).items():
            node = content.get("TbScienceTree", node_id)
            reached[node_id] = root
            if node.TabType != tab:
                content.fail(node, "TabType", f"a node under root {root} belongs to the tab {tab}")
            if spot in spots:
                content.fail(node, "To", f"lands on the spot of node {spots[spot]}")
            spots[spot] = node_id
    buildings = {build.Name for build in content.rows("TbBuildMain")}
    for node in content.rows("TbScienceTree"):
        if node.Id not in reached:
            content.fail(node, "Id", "no root leads to this node")
        if node.MaxLevel < 1 or node.CostPerLevel < 0:
            content.fail(node, "MaxLevel", "a node has a level and a price")
        if node.EffectType == "建筑" and node.Nane not in buildings:
            content.fail(node, "Nane", "a building tech is named after the building that it unlocks")
    if not any(row.NeedMinAttr <= 0 for row in content.rows("TbScienceResearch")):
        content.fail_table("TbScienceResearch", "every researcher earns some points")
