"""Every line that the rules write into a life chronicle has a text of its own, with names that it can fill."""

import re

ARTS = ("礼", "乐", "射", "御", "书", "数")
EQUIPMENT = range(60003, 60021)
STORIES = (210251, 210252, 210253, 210261, 210262, 210271)
TOUR_OUTCOMES = ("小机遇", "中机遇", "大机遇", "坏机遇")

# For each type: the variants that are written, and the names that its entries carry beside the owner's.
TYPES = {
    "出生": ([0], []),
    "母亲诞子": ([0], ["child_name"]),
    "离世": (range(6), []),
    "抓周": ([0], ["fortune_pick_name", "trait_name"]),
    "赐冠": ([0], ["trait_name"]),
    "正配成婚": (range(3), ["partner_name"]),
    "纳妾": (range(4), ["partner_name"]),
    "好友": ([0, 1], ["target_name"]),
    "仇敌": ([0, 1], ["target_name"]),
    "伤势痊愈": ([0], ["trait_name"]),
    "收买": ([0], []),
    "暗侣": ([0, 1], ["target_name"]),
    "滴血认亲": ([0, 1], ["partner_name"]),
    "社交机缘": ([0], ["target_name"]),
    "社交嫌隙": ([0], ["target_name"]),
    "收养婴儿": ([0, 1], ["partner_name"]),
    "下毒": (range(3), ["target_name"]),
    "服用丹药": (range(8), []),
    "解毒": ([0], []),
    "性情": ([0], ["trait_name"]),
    "收留入府": ([0], []),
    "装备道具": ([0, *EQUIPMENT], []),
    "发小": ([0, 1], ["target_name"]),
    "金兰": ([0, 1], ["target_name"]),
    "外族精进": (range(7), []),
    "娃娃亲": ([0], ["target_name"]),
}


def check(content):
    check_bodies(content)
    check_tours(content)
    content.require_ids("TbRoleChronicleStory", STORIES)


def check_text(content, row, field, names):
    if not row[field]:
        content.fail(row, field, "the text is empty")
    for name in re.findall(r"\{(\w+)\}", row[field]):
        if name != "role_name" and name not in names:
            content.fail(row, field, f"such an entry cannot fill {{{name}}}")


def check_bodies(content):
    written = set()
    for row in content.rows("TbRoleChronicleBody"):
        if (row["Type"], row["Variant"]) in written:
            content.fail(row, "Variant", "this row would hide an earlier one of the same type and variant")
        written.add((row["Type"], row["Variant"]))
        if row["Type"] in TYPES:
            check_text(content, row, "Body", TYPES[row["Type"]][1])
        else:
            content.fail(row, "Type", "entries of this type take no text from this table")
    for type_, (variants, _) in TYPES.items():
        for variant in variants:
            if (type_, variant) not in written:
                content.fail_table("TbRoleChronicleBody", f"{type_} needs a text for variant {variant}")


def check_tours(content):
    tours = content.rows("TbRoleChronicleStudyTour")
    for tour in tours:
        check_text(content, tour, "Content", [])
        if tour["LinkAttr"] not in ARTS:
            content.fail(tour, "LinkAttr", "a tour changes one of the six arts")
    for outcome in TOUR_OUTCOMES:
        if not any(tour["SubType"] == outcome for tour in tours):
            content.fail_table("TbRoleChronicleStudyTour", f"no tour has the outcome {outcome}")
