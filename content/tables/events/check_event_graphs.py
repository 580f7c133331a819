"""Every event graph that a row names must be there to start."""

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
