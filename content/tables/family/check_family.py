"""What the clan rules take for granted in their tables."""

LEVEL_IDS = list(range(1, 8))
TAX_IDS = [1, 2, 3]
ART_COUNT = 6
# The screens have this many places for each.
MAX_CONCUBINES = 3
MAX_RESEARCHERS = 3
# The mansion and room for a first industry.
MIN_FIRST_PLOT_LIMIT = 3
# Clans stop bearing children at their household cap; past about a thousand living a clan fills its screens and slows
# every year.
MAX_HOUSEHOLD = 1000
LEVEL_NAMES = {1: "布衣", 7: "门阀"}
# What a clan may have or do grows with its rank and never shrinks, and each level grants some of it.
RISING_COUNTS = ("KejuLimit", "InitialTileCount", "BasicIndustryCount", "AnnualBudget", "TreasurySlotCount",
                 "ArmyTroopCap", "MaxConcubineCount", "MaxResearchCount", "MaxServantHouseholdCount", "NpcHouseholdCap",
                 "PlayerHouseholdCap")
RISING = RISING_COUNTS + ("RollDifficultyFactor", "NpcAttrGrowProb", "NpcAttrEquipProb")
WHOLE_FIGURE_MEN = {21, 23, 25, 27}
WHOLE_FIGURE_WOMEN = {22, 24, 26, 28}


def check(content):
    check_levels(content)
    check_influence(content)
    check_offices(content)
    check_clan_looks(content)
    content.require_ids("TbFamilyAnnualTax", TAX_IDS)
    content.require_ids("TbFamilyEnshrineGod", [1, 2, 3])
    content.require_ids("TbFamilyEnshrineSpecial", [101, 102, 103])
    if len({job["AttrType"] for job in content.rows("TbFamilyWorkJob")}) != ART_COUNT:
        content.fail_table("TbFamilyWorkJob", "every art needs a job")


def check_levels(content):
    levels = content.rows("TbFamilyLevel")
    if [level["Id"] for level in levels] != LEVEL_IDS:
        content.fail_table("TbFamilyLevel", f"the levels must be {LEVEL_IDS}, in that order")
    for level in levels:
        if LEVEL_NAMES.get(level["Id"], level["Name"]) != level["Name"]:
            content.fail(level, "Name", f"must be {LEVEL_NAMES[level['Id']]}")
        for field in RISING_COUNTS:
            if level[field] < 1:
                content.fail(level, field, "every level grants at least one")
        if level["MaxConcubineCount"] > MAX_CONCUBINES:
            content.fail(level, "MaxConcubineCount", f"at most {MAX_CONCUBINES}")
        if level["MaxResearchCount"] > MAX_RESEARCHERS:
            content.fail(level, "MaxResearchCount", f"at most {MAX_RESEARCHERS}")
        if level["MaxServantHouseholdCount"] < 1:
            content.fail(level, "MaxServantHouseholdCount", "every level may keep a servant household")
        for field in ("NpcHouseholdCap", "PlayerHouseholdCap"):
            if level[field] > MAX_HOUSEHOLD:
                content.fail(level, field, f"at most {MAX_HOUSEHOLD}")
        if level["SchemeDifficulty"] == "None":
            content.fail(level, "SchemeDifficulty", "a clan of this level would offer no scheme")
    for lower, level in zip(levels, levels[1:]):
        for field in RISING:
            if level[field] < lower[field]:
                content.fail(level, field, "must not be below the level before")
        # A clan of higher standing is not paid less for a member who marries out.
        for field in ("BridePrice", "CommonBridePrice"):
            if level[field].Count < lower[field].Count:
                content.fail(level, field, "must not be below the level before")
        # The year's news tells a full main house that a higher level makes room for more.
        if level["PlayerHouseholdCap"] <= lower["PlayerHouseholdCap"]:
            content.fail(level, "PlayerHouseholdCap", "must be above the level before")


def check_influence(content):
    tiers = content.rows("TbFamilyInfluence")
    for level_id in set(LEVEL_IDS) - {tier["LevelId"] for tier in tiers}:
        content.fail_table("TbFamilyInfluence", f"level {level_id} has no tier")
    if tiers and tiers[0]["OwnPlotLimit"] < MIN_FIRST_PLOT_LIMIT:
        content.fail(tiers[0], "OwnPlotLimit", f"at least {MIN_FIRST_PLOT_LIMIT}")
    for lower, tier in zip(tiers, tiers[1:]):
        if tier["Influence"] <= lower["Influence"]:
            content.fail(tier, "Influence", "must be above the row before")
        for field in ("LevelId", "OwnPlotLimit"):
            if tier[field] < lower[field]:
                content.fail(tier, field, "must not be below the row before")


def check_offices(content):
    offices = content.rows("TbFamilyOffice")
    for field in ("OfficeType", "AttrType"):
        if len({office[field] for office in offices}) != ART_COUNT:
            content.fail_table("TbFamilyOffice", f"needs {ART_COUNT} offices, each with its own {field}")
    for office in offices:
        steps = [step for step in content.rows("TbFamilyOfficeBonus") if step["OfficeType"] == office["OfficeType"]]
        if not steps:
            content.fail(office, "OfficeType", "has no bonus step")
        for lower, step in zip(steps, steps[1:]):
            for field in ("Level", "NeedMinAttr", "AddValue"):
                if step[field] <= lower[field]:
                    content.fail(step, field, "must be above the step before")


def check_clan_looks(content):
    clan_count = len(content.rows("TbFamilySpawnPoint"))
    colors = content.rows("TbFamilyBorderColor")
    if len(colors) <= clan_count:
        content.fail_table("TbFamilyBorderColor", f"needs more colours than the {clan_count} clans")
    for before, color in zip(colors, colors[1:]):
        if color["Show"] and not before["Show"]:
            content.fail(color, "Show", "the player's choice is a position, so the visible colours come first")

    avatars = content.rows("TbFamilyAvatar")
    if len(avatars) < clan_count - 1:
        content.fail_table("TbFamilyAvatar", f"needs a row for each of the {clan_count - 1} rival clans")
    for avatar in avatars:
        faces = avatar["AvatarIndex"]
        if faces["Male"] not in WHOLE_FIGURE_MEN or faces["Female"] not in WHOLE_FIGURE_WOMEN:
            content.fail(avatar, "AvatarIndex", "must name a man's and a woman's whole-figure face set")
