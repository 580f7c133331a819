"""What the branch and household rules take for granted in their tables."""

ATTITUDE_COUNT = 4
POST_IDS = list(range(1, 13))
# The tutorial appoints a house servant and a butler in the first years.
POSTS_OPEN_FROM_THE_START = [1, 12]
NO_UPPER_BOUND = 999


def check(content):
    if len({row["Attitude"] for row in content.rows("TbFactionAttitude")}) != ATTITUDE_COUNT:
        content.fail_table("TbFactionAttitude", "every attitude needs a row")
    content.require_ids("TbFactionAuthorityTier", [1, 2, 3])

    upkeep_names = {row["Tier"]: row["Name"] for row in content.rows("TbFactionUpkeepTier")}
    if upkeep_names.get(0) != "常供" or upkeep_names[min(upkeep_names)] != "苛刻":
        content.fail_table("TbFactionUpkeepTier", "the texts call tier 0 常供 and the lowest 苛刻")

    content.require_ids("TbInternalPost", POST_IDS)
    for post in content.rows("TbInternalPost"):
        check_post(content, post)


def check_post(content, post):
    def rows_of(table):
        return [row for row in content.rows(table) if row["PostId"] == post["Id"]]

    seat_levels = [seat["UnlockFamilyLevelId"] for seat in rows_of("TbInternalPostSlot")]
    if not seat_levels or (post["Id"] in POSTS_OPEN_FROM_THE_START and min(seat_levels) > 1):
        content.fail(post, "Id", "has no seat, or none that opens in time")

    grades = rows_of("TbInternalPostContribute")
    if post["Mode"] != "提示" and not any(grade["MaxAttr"] >= NO_UPPER_BOUND for grade in grades):
        content.fail(post, "Id", "the ablest holders would contribute nothing")

    best = max((grade["Contribute"] for grade in grades), default=0)
    for target in rows_of("TbInternalPostTarget"):
        if target["TargetValue"] > best * sum(level <= target["FamilyLevelId"] for level in seat_levels):
            content.fail(target, "TargetValue", "cannot be met with the seats open at that level")
