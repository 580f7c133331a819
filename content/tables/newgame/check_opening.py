"""What the opening story takes for granted in its tables."""

OPENING = "游戏开局_1_"
# The rows whose entry sets a new-game choice.
CHOICES = [OPENING + str(n) for n in (3, 4, 5, 6, 7, 8, 11, 12)]
# The talk runs before any world exists, or while the last one still lingers in memory.
WORLD_WORDS = ["{Main_Role}", "{Main_Gender}", "{MY_FAMILY_NAME}"]


def check(content):
    content.require_ids("TbNpcDialog", [OPENING + "1"] + CHOICES)
    content.require_ids("TbRoleGenOrigin", [1, 2, 3])
    content.require_ids("TbRoleGenAttr", [1, 2, 3])
    for row in content.rows("TbNpcDialog"):
        if not row.Id.startswith(OPENING):
            continue
        if row.Id in CHOICES:
            for field in ("Title", "Content"):
                if not row[field]:
                    content.fail(row, field, "a choice needs words on its button and an answer after it")
        if row.OverrideNpc == "Main_Role":
            content.fail(row, "OverrideNpc", "the founder does not exist yet")
        for word in WORLD_WORDS:
            if word in row.Content:
                content.fail(row, "Content", f"{word} would name someone of another game")
