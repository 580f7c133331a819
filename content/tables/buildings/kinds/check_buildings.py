"""What the building rules and the opening years expect of the economy."""

COPPER, RICE = 1, 10001
MANSION, SITE, MARKET, FARM, PADDY = 1001000, 4001000, 4003000, 2001000, 3001000
NAMED = [MANSION, SITE, MARKET, FARM, 2002000, 2003000, PADDY, 3002000, 3003000, 3010000, 3011000,
         *range(5001000, 5006001, 1000)]
TOP_LEVELS = {"产业节点": 5, "原料建筑": 10}
LEVEL_TABLES = {"产业节点": "TbBuildingIndustryNodeSingle", "原料建筑": "TbBuildingResourceSingle",
                "加工建筑": "TbBuildingProcessSingle"}
KIND_TABLES = {"产业节点": "TbBuildingIndustryNodeMain", "原料建筑": "TbBuildingResourceMain", "加工建筑": "TbBuildingProcessMain"}
PROCESSED_OFFSET = 10000
BUILT_ROUNDS = 100
INT_MAX = 2147483647
CLANS = 18


def check_levels(content, template):
    levels = [row for row in content.rows("TbBuilding") if row.MainId == template.Id]
    if not levels or [(row.Id, row.Lv) for row in levels] != [(template.Id + lv, lv) for lv in range(1, len(levels) + 1)]:
        content.fail(template, "Id", "needs TbBuilding rows from level 1 up, each keyed template + level")
    top = len(content.rows("TbFamilyLevel")) if template.Id == MANSION else TOP_LEVELS.get(template.BuildType, len(levels))
    if len(levels) != top:
        content.fail(template, "Id", f"needs {top} levels")
    if template.BuildType not in LEVEL_TABLES:
        return

    content.require_ids(KIND_TABLES[template.BuildType], [template.Id])
    content.require_ids(LEVEL_TABLES[template.BuildType], [level.Id for level in levels])
    for level in levels[1:]:
        row = content.get(LEVEL_TABLES[template.BuildType], level.Id)
        if row and (row.LvUpNeedConsume.ItemId != COPPER or row.LvUpNeedConsume.Count < 1):
            content.fail(row, "LvUpNeedConsume", "an upgrade costs copper")


def check_industry(content, node):
    raw = content.get("TbBuildingResourceMain", node.ResourceBuildId)
    workshop = content.get("TbBuildingProcessMain", node.ProcessBuildId)
    if not (raw and workshop and node.SpecialtyItemId):
        content.fail(node, "Id", "an industry has a raw building, a workshop and a specialty")
    elif (workshop.ConsumeItems, workshop.GainItems) != (raw.GainItems, raw.GainItems + PROCESSED_OFFSET):
        content.fail(workshop, "GainItems", "a workshop turns its industry's raw good into that id + 10000")
    elif content.get("TbItem", workshop.GainItems).Price.Count <= content.get("TbItem", raw.GainItems).Price.Count:
        content.fail(workshop, "GainItems", "must be worth more than what it is made of")
    else:
        check_workshop_keeps_up(content, node.ResourceBuildId, workshop.Id)


def check_workshop_keeps_up(content, raw_id, workshop_id):
    """A workshop works about what two raw buildings of its level yield, up to three at the levels where a staple's
    raw building adds only one unit a level; one that works far more turns a great estate's whole surplus into the
    dearer goods."""
    for level in content.rows("TbBuildingProcessSingle"):
        raw = content.get("TbBuildingResourceSingle", raw_id + level.Level)
        if level.MainId != workshop_id or not raw:
            continue
        if not 1.5 * raw.OutputPerYear <= level.OutputPerYear <= 3 * raw.OutputPerYear:
            content.fail(level, "OutputPerYear",
                         f"works 1.5 to 3 times what its raw building yields at level {level.Level} ({raw.OutputPerYear})")


def check_first_year(content):
    """Every founder can buy two plots and a paddy field, which feeds them that same year."""
    paddy, plot = content.get("TbBuildMain", PADDY), content.get("TbLandTile", 1)
    cost = paddy.BuildCost.Count + (2 * plot.Consume.NeedCount if plot else 0)
    for origin in content.rows("TbRoleGenOrigin"):
        if origin.AddMoney < cost:
            content.fail(origin, "AddMoney", f"two plots and a paddy field cost {cost}")
    if paddy.BuildTurn > 0 or content.get("TbBuildingResourceMain", PADDY).GainItems != RICE:
        content.fail(paddy, "BuildTurn", "the paddy field yields rice in the year it is laid out")


def check(content):
    content.require_ids("TbBuildMain", NAMED)
    for template in content.rows("TbBuildMain"):
        check_levels(content, template)
        if template.BuildTurn > (0 if template.BuildType == "水面基建" else BUILT_ROUNDS):
            content.fail(template, "BuildTurn", "a bridge stands at once, and a record made as built counts 100 turns")
    for node in content.rows("TbBuildingIndustryNodeMain"):
        check_industry(content, node)
    content.require_ids("TbBuildingMarketSingle", [row.Lv for row in content.rows("TbBuilding") if row.MainId == MARKET])

    if not 9999 < max(tier.AttrMax for tier in content.rows("TbBuildingStewardTier")) < INT_MAX:
        content.fail_table("TbBuildingStewardTier", "the top tier lies above every art value and below the largest int")
    if len(content.rows("TbBuildingIndustryNodePrefix")) < 5 * CLANS:
        content.fail_table("TbBuildingIndustryNodePrefix", "every clan needs names for five nodes")
    check_first_year(content)
