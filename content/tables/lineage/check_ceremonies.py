"""Children can be born, every ceremony has an outcome, and every line of the news brief has words."""

import re

CAREER_SERIES = range(17, 20)

# For each type without a built-in text: its variants, and the names that its entries can fill.
BRIEFS = {
    "寿尽预警": ([0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18], ["role_name", "role_age", "count", "pill_names", "family_name",
                                                   "event_name"]),
    "自动解毒": ([0], ["role_name"]),
    "本族中毒": ([0, 1, 2, 3], ["role_name", "family_name"]),
    "重伤痊愈": ([0, 1], ["role_name", "trait_name"]),
    "伤重待医": ([0, 1, 2, 3], ["role_name"]),
    "人丁将满": ([0, 1, 2, 3, 4], ["count", "cap", "share", "young", "unwed", "times"]),
    "风寒待养": ([0, 1], ["role_name"]),
    "年兽将至": ([0, 1], ["count"]),
    "邻族委托": ([0], ["family_name"]),
    "委托逾期": ([0], ["family_name", "event_name"]),
    "朝廷订单逾期": ([0], ["role_name", "event_name"]),
    "世家订单作罢": ([0], ["family_name", "event_name"]),
    "世家订单将满": ([0, 1], ["family_name", "event_name", "where_sold"]),
    "朝廷订单将满": ([0, 1], ["event_name", "where_sold"]),
    "门第升降": ([0, 1], ["changes"]),
    "部曲遣散": ([0], ["changes"]),
    "供养降门第": ([0], ["changes"]),
    "朝廷订单下达": ([0, 1], ["event_name", "where_sold"]),
    "族长辞世": ([0], ["role_name", "count"]),
    "管家辞世": ([0], ["role_name", "count"]),
    "年终结算": ([0], ["count"]),
    "商运抵达": ([0], ["area_name"]),
    "邻族掏空私库": ([0, 1], ["family_name"]),
    "邻族移花接木": ([0, 1], ["family_name", "direction", "build_name"]),
    "府库亏空": ([0], []),
    "府库饿死": ([0], ["role_name"]),
    "谋划过期": ([0], ["family_name", "scheme_name"]),
    "谋划关键人殁": ([0], ["role_name", "family_name"]),
    "地契未用": ([0], []),
    "珍品可卖": ([0], []),
    "游商前来": ([0, 1], ["pill_names"]),
    "文举已启": ([0], []),
    "武举已启": ([0], []),
    "在朝岁进": ([0], ["influence"]),
    "家用口味升级": ([0], ["role_name", "trait_name", "old_trait_name"]),
    "外家静默成婚": ([0, 1], ["role_name"]),
    "商运超载损货": ([0], ["area_name", "lost_count"]),
    "商运途中遇险": ([0], ["area_name", "lost_count"]),
    "商运全损失败": ([0], ["area_name"]),
    "外家忠诚过低": ([0, 1, 2], ["branch_name"]),
    "谋划因战失败": ([0], ["family_name", "scheme_name"]),
}


# The types with built-in texts, and the names that a row replacing one can fill.
BUILT_IN_BRIEFS = {
    "流民前来": ["count"],
    "岁入告负": [],
    "府务按才任用": ["changes"],
    "仆家婚事离族": ["count"],
    "仆家婚事入族": ["count"],
    "仆家成年": ["count"],
    "仆家丧事": ["count"],
    "仆家散伙": ["branch_name"],
    "字辈将尽": [],
    "年兽浩劫": ["count", "main_count", "branch_count"],
}

# Only a theft that took a building knows where it lay and what stood there.
THEFT_WITH_BUILDING = ("邻族移花接木", 2)
BUILDING_NAMES = ("direction", "build_name")

BIRTHS = {"a boy": ["Male"], "a girl": ["Female"], "twins": None}
BLESSINGS = 20
PICK_GRID = 3


def check(content):
    check_births(content)
    content.require_ids("TbCappingCeremonyMain", [1])
    content.require_ids("TbFortunePickLock", range(1, 2 * PICK_GRID + 1))
    check_briefs(content)
    if len(content.rows("TbJoyfulConception")) < BLESSINGS:
        content.fail_table("TbJoyfulConception", f"a pregnancy draws one of at least {BLESSINGS} blessings")
    check_ascending(content, "TbCappingCeremonyMain", "NeedInfluence")
    check_ascending(content, "TbCappingCeremonyBounds", "AttrMinVal")
    check_ascending(content, "TbCrownGiftWeight", "Quality")
    check_picks(content)
    check_pick_locks(content)


def check_briefs(content):
    for row in content.rows("TbJoyfulBrief"):
        names = BRIEFS[row["Type"]][1] if row["Type"] in BRIEFS else BUILT_IN_BRIEFS.get(row["Type"], [])
        if (row["Type"], row["Variant"]) != THEFT_WITH_BUILDING:
            names = [name for name in names if name not in BUILDING_NAMES]
        else:
            names = ["family_name", *BUILDING_NAMES]
        for name in re.findall(r"\{(\w+)\}", row["Body"]):
            if name not in names:
                content.fail(row, "Body", f"such an entry cannot fill {{{name}}}")
    rows = [row for row in content.rows("TbJoyfulBrief") if row["Type"] in BRIEFS]
    written = {(row["Type"], row["Variant"]) for row in rows if row["Body"]}
    for type_, (variants, _) in BRIEFS.items():
        for variant in variants:
            if (type_, variant) not in written:
                content.fail_table("TbJoyfulBrief", f"{type_} needs a text for variant {variant}")


def check_ascending(content, table, field):
    rows = content.rows(table)
    for before, row in zip(rows, rows[1:]):
        if row[field] <= before[field]:
            content.fail(row, field, "the rows must ascend")


def check_picks(content):
    traits = {trait["Id"]: trait for trait in content.rows("TbTrait")}
    for pick in content.rows("TbFortunePick"):
        school = traits.get(pick["AddTrait"])
        if school is None or school["TraitType"] != "学前特质":
            content.fail(pick, "AddTrait", "a pick gives a pre-school trait")
            continue
        link = "Series" if school["Series"] in CAREER_SERIES else "AttrType"
        levels = {t["Level"] for t in traits.values() if t["TraitType"] == "教育特质" and t[link] == school[link]}
        for weight in content.rows("TbCrownGiftWeight"):
            if weight["Quality"] not in levels:
                content.fail(weight, "Quality", f"{school['Name']} has no education trait of this quality")


def check_births(content):
    births = [birth for birth in content.rows("TbBirthCategory") if birth["Weight"] > 0]
    for birth in content.rows("TbBirthCategory"):
        if not birth["GenderList"] or any(gender not in ("Male", "Female") for gender in birth["GenderList"]):
            content.fail(birth, "GenderList", "each baby is a boy or a girl")
    for kind, genders in BIRTHS.items():
        if not any(birth["GenderList"] == genders or (genders is None and len(birth["GenderList"]) == 2)
                   for birth in births):
            content.fail_table("TbBirthCategory", f"no birth of some weight brings {kind}")


def check_pick_locks(content):
    picks = content.rows("TbFortunePick")
    if len(picks) != PICK_GRID * PICK_GRID:
        content.fail_table("TbFortunePick", f"the picks fill a grid of {PICK_GRID} by {PICK_GRID}")
        return
    # The screen lays pick p at place p of the grid, and the six locks beside its rows, then its columns.
    for place, pick in enumerate(picks, start=1):
        if pick["Id"] != place:
            content.fail(pick, "Id", f"the pick at place {place} of the grid must have the id {place}")
        if not pick["ResPath"]:
            content.fail(pick, "ResPath", "a pick is laid out as a picture")
    for place, lock in enumerate(content.rows("TbFortunePickLock"), start=1):
        if lock["Id"] != place:
            content.fail(lock, "Id", f"the lock at place {place} must have the id {place}")
    grid = [[pick["Id"] for pick in picks[row * PICK_GRID:(row + 1) * PICK_GRID]] for row in range(PICK_GRID)]
    lines = grid + [list(column) for column in zip(*grid)]
    for lock_id, line in enumerate(lines, start=1):
        lock = content.get("TbFortunePickLock", lock_id)
        if lock is not None and sorted(lock["LockIdList"]) != sorted(line):
            line_kind = "row" if lock_id <= PICK_GRID else "column"
            content.fail(lock, "LockIdList", f"lock {lock_id} must keep the picks {line}, a {line_kind} of the grid")
