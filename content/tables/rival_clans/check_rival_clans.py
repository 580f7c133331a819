"""What the rival clans' rules take for granted in their tables."""

TIER_DOMAINS = {
    "TbFamilyClanGrace": (-100, 100),
    "TbFamilyClanInfiltration": (0, 100),
    "TbFamilyClanDecadence": (0, 100),
    "TbFamilyClanHarmony": (0, 100),
}
BEHAVIOR_COUNT = 13
ATMOSPHERE_BEHAVIORS = {"铺张浪费", "勾心斗角"}
ART_COUNT = 6
# A treasury's item costs ten grace for each whole thousand of its price, and a clan's grace toward the player stops here.
MOST_GRACE = 100
GRACE_PER_THOUSAND = 10


def check(content):
    for table, (lowest, highest) in TIER_DOMAINS.items():
        check_tiers(content, table, lowest, highest)

    behaviors = content.rows("TbFamilyClanBehavior")
    if len({row["Behavior"] for row in behaviors} - {"None"}) != BEHAVIOR_COUNT:
        content.fail_table("TbFamilyClanBehavior", f"needs a row for each of the {BEHAVIOR_COUNT} behaviours")
    for row in behaviors:
        if row["NeedTargetCheck"] == (row["Behavior"] in ATMOSPHERE_BEHAVIORS):
            content.fail(row, "NeedTargetCheck", "is false for the atmosphere behaviours, and for them only")
    check_traditions(content)
    check_treasury_pool(content)


def check_traditions(content):
    traditions = content.rows("TbFamilyTradition")
    if len({row["Attr"] for row in traditions}) != ART_COUNT:
        content.fail_table("TbFamilyTradition", f"needs a tradition for each of the {ART_COUNT} arts")
    for row in traditions:
        weights = row["BehaviorWeights"]
        if any(weight < 0 for weight in weights.values()) or not any(weights.values()):
            content.fail(row, "BehaviorWeights", "a clan of this tradition must do something, and no weight is negative")


def check_tiers(content, table, lowest, highest):
    start = lowest
    for tier in content.rows(table):
        if tier["Range"]["Min"] != start:
            content.fail(tier, "Range", f"must start at {start}, leaving no gap and no overlap")
        start = tier["Range"]["Max"] + 1
    if start != highest + 1:
        content.fail_table(table, f"the last tier must end at {highest}")


def check_treasury_pool(content):
    for row in content.rows("TbFamilyTreasuryPool"):
        item = content.get("TbItem", row["Id"])
        if item is None or row["Weight"] <= 0:
            continue
        cost = item["Price"]["Count"] // 1000 * GRACE_PER_THOUSAND
        if cost > MOST_GRACE:
            content.fail(row, "Id", f"costs {cost} grace, more than a clan can hold ({MOST_GRACE}): no one could redeem it")
