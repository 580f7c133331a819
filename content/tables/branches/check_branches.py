"""What the branch and household rules take for granted in their tables."""

ATTITUDE_COUNT = 4
POST_IDS = list(range(1, 13))
# The tutorial appoints a house servant and a butler in the first years.
POSTS_OPEN_FROM_THE_START = [1, 12]
NO_UPPER_BOUND = 999
AUTHORITY_NAMES = ["低", "中", "高"]
# The posts' texts quote their art and the three grades' figures: (art, Contribute, Contribute2).
POST_FIGURES = {
    2: ("御", [3, 4, 5], None),
    3: ("御", [3, 4, 5], [40, 50, 60]),
    4: ("射", [5, 10, 15], None),
    5: ("礼", [5, 7, 10], None),
    6: ("御", None, None),
    7: ("射", None, None),
    8: ("御", [100, 200, 300], None),
    9: ("射", [2, 5, 10], None),
    10: ("书", [10, 20, 30], None),
}
POST_MODES = {1: "阈值", 11: "阈值", 12: "提示"}


def check(content):
    if len({row["Attitude"] for row in content.rows("TbFactionAttitude")}) != ATTITUDE_COUNT:
        content.fail_table("TbFactionAttitude", "every attitude needs a row")
    content.require_ids("TbFactionAuthorityTier", [1, 2, 3])
    authority = content.rows("TbFactionAuthorityTier")
    if [row["Name"] for row in authority] != AUTHORITY_NAMES:
        content.fail_table("TbFactionAuthorityTier", f"the tiers are {AUTHORITY_NAMES}, in that order")
    for lower, tier in zip(authority, authority[1:]):
        if tier["MinRatio"] <= lower["MinRatio"]:
            content.fail(tier, "MinRatio", "must be above the tier before")

    upkeep_names = {row["Tier"]: row["Name"] for row in content.rows("TbFactionUpkeepTier")}
    if upkeep_names.get(0) != "常供" or upkeep_names[min(upkeep_names)] != "苛刻":
        content.fail_table("TbFactionUpkeepTier", "the texts call tier 0 常供 and the lowest 苛刻")
    if sorted(upkeep_names) != list(range(min(upkeep_names), max(upkeep_names) + 1)):
        content.fail_table("TbFactionUpkeepTier", "a step up or down must always reach a tier")

    # A richer table never earns less favour or standing than a leaner one at the same level: the branches screen
    # offers the fares as a ladder.
    fares = sorted(content.rows("TbFactionUpkeepFavor"), key=lambda row: (row["FamilyLevelId"], row["UpkeepTier"]))
    for leaner, richer in zip(fares, fares[1:]):
        if leaner["FamilyLevelId"] != richer["FamilyLevelId"]:
            continue
        for field in ("FavorDelta", "InfluenceDelta"):
            if richer[field] < leaner[field]:
                content.fail(richer, field, "is below that of the leaner fare at the same level")

    content.require_ids("TbInternalPost", POST_IDS)
    for post in content.rows("TbInternalPost"):
        check_post(content, post)


def check_post(content, post):
    def rows_of(table):
        return [row for row in content.rows(table) if row["PostId"] == post["Id"]]

    # A servant in the post draws its wage from the clan's purse each year; the post says so where it is filled. The
    # steward's tab takes no servants.
    wage = f"年俸{post['AnnualSalary']}文"
    if post["Category"] != "管家" and post["AnnualSalary"] > 0 and wage not in post["Desc"]:
        content.fail(post, "Desc", f"names the wage a servant draws in it ({wage})")

    seat_levels = [seat["UnlockFamilyLevelId"] for seat in rows_of("TbInternalPostSlot")]
    if not seat_levels or (post["Id"] in POSTS_OPEN_FROM_THE_START and min(seat_levels) > 1):
        content.fail(post, "Id", "has no seat, or none that opens in time")

    grades = rows_of("TbInternalPostContribute")
    check_post_figures(content, post, sorted(grades, key=lambda grade: grade["MaxAttr"]))
    if post["Mode"] != "提示" and not any(grade["MaxAttr"] >= NO_UPPER_BOUND for grade in grades):
        content.fail(post, "Id", "the ablest holders would contribute nothing")

    best = max((grade["Contribute"] for grade in grades), default=0)
    for target in rows_of("TbInternalPostTarget"):
        if target["TargetValue"] > best * sum(level <= target["FamilyLevelId"] for level in seat_levels):
            content.fail(target, "TargetValue", "cannot be met with the seats open at that level")


def check_post_figures(content, post, grades):
    mode = POST_MODES.get(post["Id"], "加成")
    if post["Mode"] != mode:
        content.fail(post, "Mode", f"must be {mode}")
    if post["Id"] not in POST_FIGURES:
        return
    art, figures, second_figures = POST_FIGURES[post["Id"]]
    if post["AttrType"] != art:
        content.fail(post, "AttrType", f"its text names {art}")
    for field, expected in (("Contribute", figures), ("Contribute2", second_figures)):
        if expected is not None and [grade.get(field, 0) for grade in grades] != expected:
            content.fail(post, "Id", f"its text quotes {field} {expected} for the grades")
