"""Children can be born, every ceremony has an outcome, and every line of the news brief has words."""

import re

CAREER_SERIES = range(17, 20)

# For each type without a built-in text: its variants, and the names that its entries can fill.
BRIEFS = {
    "寿尽预警": ([0], ["role_name"]),
    "自动解毒": ([0], ["role_name"]),
    "本族中毒": ([0], ["role_name"]),
    "重伤痊愈": ([0], ["role_name", "trait_name"]),
    "邻族掏空私库": ([0, 1], ["family_name"]),
    "邻族移花接木": ([0, 1], ["family_name", "direction", "build_name"]),
    "府库亏空": ([0], []),
    "府库饿死": ([0], ["role_name"]),
    "谋划过期": ([0], ["family_name", "scheme_name"]),
    "谋划关键人殁": ([0], ["role_name", "family_name"]),
    "地契未用": ([0], []),
    "珍品可卖": ([0], []),
    "游商前来": ([0], []),
    "文举已启": ([0], []),
    "武举已启": ([0], []),
    "在朝岁进": ([0], ["influence"]),
    "家用口味升级": ([0], ["role_name", "trait_name", "old_trait_name"]),
    "外家静默成婚": ([0, 1], ["role_name"]),
    "商运超载损货": ([0], ["area_name", "lost_count"]),
    "商运途中遇险": ([0], ["area_name", "lost_count"]),
    "商运全损失败": ([0], ["area_name"]),
    "外家忠诚过低": ([0], ["branch_name"]),
    "谋划因战失败": ([0], ["family_name", "scheme_name"]),
}


def check(content):
    content.require_ids("TbBirthCategory", [1])
    content.require_ids("TbCappingCeremonyMain", [1])
    content.require_ids("TbFortunePickLock", range(1, 7))
    check_briefs(content)
    check_ascending(content, "TbCappingCeremonyBounds", "AttrMinVal")
    check_ascending(content, "TbCrownGiftWeight", "Quality")
    check_picks(content)


def check_briefs(content):
    rows = [row for row in content.rows("TbJoyfulBrief") if row["Type"] in BRIEFS]
    for row in rows:
        for name in re.findall(r"\{(\w+)\}", row["Body"]):
            if name not in BRIEFS[row["Type"]][1]:
                content.fail(row, "Body", f"such an entry cannot fill {{{name}}}")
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
