"""What the rules expect of flags, favour sources, duties, places and portrait colours."""

FLAGS = (1, 6, *range(10, 63))
PERMANENT_FLAGS = (10, 14, 59, 60, 61)
# Read by the next year's steps, which a duration of 1 would not outlast.
CARRIED_OVER_FLAGS = (12, 13, 15, 16, 17, 55)
AMBITION_LADDER = 1
AMBITION_FLAGS = (51, 52, 53)

CUSTOM_FAVORS = (3, 10, 13, 14, 15, 16, 24, 26, 27, 30, 31, 32, 36, 37, 46)
STORED_FAVORS = (1, 2, 7, 8, 11, 12, 17, 18, 19, 22, 28, 29, 33, 34, 35, 38, 39, 40, 41, 42, 43, 44)

DUTIES = range(1, 8)
PLACES = (2, 3)
COLOR_TABLES = ("TbRoleSkinColor", "TbRoleHairColor", "TbRoleEyeColor", "TbRoleMouthColor")
PRESET_COLORS = range(1, 8)
HSL_RANGES = {"H": range(0, 361), "S": range(0, 101), "L": range(-100, 101)}


def check(content):
    check_flags(content)
    check_ladders(content)
    check_favors(content)
    check_colors(content)
    content.require_ids("TbRoleDuty", DUTIES)
    content.require_ids("TbRolePlace", PLACES)


def check_flags(content):
    content.require_ids("TbRoleFlag", FLAGS)
    for flag in content.rows("TbRoleFlag"):
        if flag["Id"] in PERMANENT_FLAGS and flag["DurationTurns"] > 0:
            content.fail(flag, "DurationTurns", "this flag must never expire")
        if flag["Id"] in CARRIED_OVER_FLAGS and flag["DurationTurns"] == 1:
            content.fail(flag, "DurationTurns", "this flag must last into the next year")
        if flag["CanShow"] and not (flag["Name"] and flag["Desc"]):
            content.fail(flag, "Desc", "a flag that is shown needs a name and a description")


def check_ladders(content):
    ladders = {}
    for flag in sorted(content.rows("TbRoleFlag"), key=lambda flag: flag["LadderRank"]):
        if flag["LadderGroup"] > 0:
            rungs = ladders.setdefault(flag["LadderGroup"], [])
            rungs.append(flag["Id"])
            if flag["LadderRank"] != len(rungs):
                content.fail(flag, "LadderRank", "a ladder's ranks run from 1 without a gap")
    if tuple(ladders.get(AMBITION_LADDER, ())) != AMBITION_FLAGS:
        content.fail_table("TbRoleFlag", f"ladder {AMBITION_LADDER} must be the flags {AMBITION_FLAGS}, in that order")


def check_favors(content):
    content.require_ids("TbRoleFavor", CUSTOM_FAVORS + STORED_FAVORS)
    for source in content.rows("TbRoleFavor"):
        if (source["StackRule"] == "CUSTOM") != (source["Id"] in CUSTOM_FAVORS):
            content.fail(source, "StackRule", "CUSTOM is for exactly the sources that have a rule in the code")
        if source["StackRule"] == "None" and source["DurationTurns"] > 0:
            content.fail(source, "StackRule", "a timed source without a rule is never stored")


def check_colors(content):
    for table in COLOR_TABLES:
        content.require_ids(table, PRESET_COLORS)
        for color in content.rows(table):
            for part, allowed in HSL_RANGES.items():
                if color["Hsl"][part] not in allowed:
                    content.fail(color, f"Hsl.{part}", f"must be from {allowed[0]} to {allowed[-1]}")
