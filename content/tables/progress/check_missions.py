"""What the building missions take for granted in their tables."""

NAMED_TEMPLATES = [2001000, 2002000, 3001000, 3002000, 3010000, 3011000]


def check(content):
    content.require_ids("TbBuildMain", NAMED_TEMPLATES)
    for mission in content.rows("TbAchievenmentBuild"):
        if mission["AchievementType"] == "None":
            content.fail(mission, "AchievementType", "could never be done, and would stop the chain")
