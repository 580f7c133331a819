"""What the rules expect of traits, arts, bloodlines, templates, generation names and social seeds."""

import re

ARTS = ("礼", "乐", "射", "御", "书", "数")
ART_FIELDS = ("Rites", "Art", "Archery", "Charioteering", "Calligraphy", "Math")
NAMED_TRAITS = (8001, 8002, 8006, 8007, 8008, 8010, 8012, 8013, 8032, 8033)
DEADLY_TRAITS = (8006, 8026, 8032)
STARTER_EDUCATION = (5102, 5107, 5112, 5117, 5122, 5127)
STAPLE_TASTES = (8014, 8015, 8016)
CAREER_SERIES = (17, 18, 19)
HEREDITARY_SERIES = (101, 102, 103)
PROCESSED_OFFSET = 10000
GOODS_IDS = range(10001, 30000)
ORNAMENTS_BY_LAYER = {17: 2, 18: 1, 19: 1}
SEED_FLAG_BY_TRACK = {"情谊": 12, "嫌隙": 13}
LINGERING_OUTCOMES = ("无事", "升温")
ADULT_AGE = 16
# Enough of each side that two children of one house seldom share a nature.
TEMPERAMENTS_PER_SIDE = 12
# What is inherited spreads through every line in a few generations, and its fertility with it: a larger bonus makes
# the world's births run away within a century or two.
MAX_HEREDITARY_FERTILITY = 0.15


def check(content):
    check_named_traits(content)
    check_schooling(content)
    check_temperaments(content)
    check_tastes(content)
    check_bloodlines(content)
    check_starting_points(content)
    check_generation_names(content)
    check_social_seeds(content)
    check_social_ferments(content)


def matching(content, table, **fields):
    return [row for row in content.rows(table) if all(row[name] == value for name, value in fields.items())]


def require_one_trait(content, **fields):
    count = len(matching(content, "TbTrait", **fields))
    if count != 1:
        content.fail_table("TbTrait", f"{count} rows have {fields}; the game needs exactly one")


def check_named_traits(content):
    content.require_ids("TbTrait", NAMED_TRAITS)
    for trait_id in STARTER_EDUCATION:
        require_one_trait(content, Id=trait_id, TraitType="教育特质")
    for series in HEREDITARY_SERIES:
        for level in range(1, 4):
            require_one_trait(content, TraitType="遗传特质", Series=series, Level=level)
    for trait in content.rows("TbTrait"):
        if trait["HealthDelta"] < 0 and trait["Id"] not in DEADLY_TRAITS:
            content.fail(trait, "HealthDelta", "a loss of health kills at least 1 in 100 a year")
        if trait["TraitType"] == "遗传特质" and trait["FertilityRate"] > MAX_HEREDITARY_FERTILITY:
            content.fail(trait, "FertilityRate", "an inherited gift adds at most 15% fertility")


def check_schooling(content):
    # Exactly one row for an art and level also means that no career row shadows it.
    schools = [{"AttrType": art} for art in ARTS] + [{"Series": series} for series in CAREER_SERIES]
    for school in schools:
        require_one_trait(content, TraitType="学前特质", Level=1, **school)
        for level in range(1, 6):
            require_one_trait(content, TraitType="教育特质", Level=level, **school)
    for series, art in enumerate(ARTS, 1):
        for trait in matching(content, "TbTrait", TraitType="教育特质", AttrType=art):
            if trait["Series"] != series:
                content.fail(trait, "Series", f"education in {art} is series {series}")
    for series in CAREER_SERIES:
        for trait in matching(content, "TbTrait", TraitType="学前特质", Series=series):
            if not trait["BindAttrExpRate"]:
                content.fail(trait, "BindAttrExpRate", "the crowning judges its guests by these arts")


def check_temperaments(content):
    for side in ("正面特质", "负面特质"):
        if len(matching(content, "TbTrait", TraitType=side)) < TEMPERAMENTS_PER_SIDE:
            content.fail_table("TbTrait", f"there are fewer than {TEMPERAMENTS_PER_SIDE} of {side}")
    for trait in content.rows("TbTrait"):
        for other in filter(None, (content.get("TbTrait", other_id) for other_id in trait["Mutex"])):
            if trait["Id"] not in other["Mutex"]:
                content.fail(other, "Mutex", f"must name {trait['Id']} in return")


def check_tastes(content):
    for trait_id in STAPLE_TASTES:
        require_one_trait(content, Id=trait_id, TraitType="家用特质", Level=1)
    for plain in matching(content, "TbTrait", TraitType="家用特质", Level=1):
        wanted = next(iter(plain["HouseholdItems"]), 0) + PROCESSED_OFFSET
        refined = matching(content, "TbTrait", TraitType="家用特质", Level=2, Series=plain["Series"])
        if plain["Series"] < 1 or not any(wanted in trait["HouseholdItems"] for trait in refined):
            content.fail(plain, "HouseholdItems", f"level 2 of the same series must want item {wanted}")

    # As with any reference, a part of a table that has no rows at all is not held against its users.
    if any(item["Id"] in GOODS_IDS for item in content.rows("TbItem")):
        for trait in content.rows("TbTrait"):
            content.require_ids("TbItem", trait["HouseholdItems"])


def check_bloodlines(content):
    content.require_ids("TbRoleBloodline", range(1, 7))
    for row in content.rows("TbRoleBloodline"):
        if not re.fullmatch("#[0-9A-Fa-f]{6}", row["ColorHtml"]):
            content.fail(row, "ColorHtml", "must be #RRGGBB")
        if not (row["SmallIcon"] and row["TexPath"]):
            content.fail(row, "TexPath", "a bloodline needs its icon and its picture")
        if row["AvatarIndex"] > ORNAMENTS_BY_LAYER.get(row["AvatarType"], 0):
            content.fail(row, "AvatarIndex", "the portraits have no such ornament")
        if row["FertilityRate"] > MAX_HEREDITARY_FERTILITY:
            content.fail(row, "FertilityRate", "a bloodline is inherited, so it adds at most 15% fertility")
    if not matching(content, "TbRoleBloodline", IsObtainedRandomly=True):
        content.fail_table("TbRoleBloodline", "a completed blessing has no bloodline to grant")


def check_starting_points(content):
    for art in ARTS:
        if len(matching(content, "TbRoleAttr", Type=art)) != 1:
            content.fail_table("TbRoleAttr", f"{art} needs exactly one row")
    content.require_ids("TbRoleGenOrigin", range(1, 4))
    content.require_ids("TbRoleGenAttr", range(1, 4))
    content.require_ids("TbRolePropertyTemplate", [*range(1, 24), 100])
    for row in content.rows("TbRolePropertyTemplate"):
        for field in ART_FIELDS:
            if row[f"{field}Type"] == "None":
                content.fail(row, f"{field}Type", "every art needs a tier")


def check_generation_names(content):
    rows = content.rows("TbGenerationName")
    if len(rows) < 2:
        content.fail_table("TbGenerationName", "a book that runs out needs another couplet")
    for row in rows:
        if len(row["Chars"]) != 10 or len(set(row["Chars"])) != 10 or any(len(char) != 1 for char in row["Chars"]):
            content.fail(row, "Chars", "must be ten different single characters")


def require_chronicle_text(content, row, prefix):
    # A missing variant falls back to variant 0, which tells another story.
    if not matching(content, "TbRoleChronicleBody", Type=row[f"{prefix}Type"], Variant=row[f"{prefix}Variant"]):
        content.fail(row, f"{prefix}Variant", "the chronicle has no text for it")


def check_social_seeds(content):
    for seed in content.rows("TbNpcSocialSeed"):
        require_chronicle_text(content, seed, "Chronicle")
        if seed["FlagId"] != SEED_FLAG_BY_TRACK[seed["Track"]]:
            content.fail(seed, "FlagId", "must be the flag of its track, or the seed never ferments")
        if not (seed["PoolSameFamily"] or seed["PoolNeighborFamily"]):
            content.fail(seed, "PoolSameFamily", "the seed has nowhere to look for a partner")
    if not matching(content, "TbNpcSocialSeed", Id=4, Name="月下私语"):
        content.fail_table("TbNpcSocialSeed", "the shrine favours seed 4, 月下私语")


def check_social_ferments(content):
    for track in SEED_FLAG_BY_TRACK:
        if not matching(content, "TbNpcSocialSeed", Track=track, Enabled=True):
            content.fail_table("TbNpcSocialSeed", f"the track {track} has no seed")
        if not matching(content, "TbNpcSocialFerment", SeedId=0, Track=track, Enabled=True):
            content.fail_table("TbNpcSocialFerment", f"the track {track} has no fallback under seed 0")
    if not matching(content, "TbNpcSocialFerment", Outcome="结发小", Enabled=True):
        content.fail_table("TbNpcSocialFerment", "nothing makes childhood friends")

    for row in content.rows("TbNpcSocialFerment"):
        seed = content.get("TbNpcSocialSeed", row["SeedId"])
        if row["SeedId"] and (seed is None or seed["Track"] != row["Track"]):
            content.fail(row, "SeedId", "must name a seed of the same track")
        if row["WriteMidChronicle"]:
            require_chronicle_text(content, row, "MidChronicle")
        if row["ClearFlag"] == (row["Outcome"] in LINGERING_OUTCOMES):
            content.fail(row, "ClearFlag", "must be set exactly when the outcome ends the matter")
        if row["Outcome"] == "结发小" and not (seed and 0 < seed["AgeMin"] <= seed["AgeMax"] < ADULT_AGE):
            content.fail(row, "SeedId", "needs a seed with explicit ages of childhood")
        if row["Outcome"] == "暗侣" and not (row["ForbidCloseKin"] and seed and not 0 < seed["AgeMin"] < ADULT_AGE):
            content.fail(row, "Outcome", "is only for adults who are not close kin")
