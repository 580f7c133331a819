"""What the family schemes take for granted in their tables and in the quizzes' dialogue rows."""

QUIZZES = ("恩义字谜_", "渗透急转弯_")
QUIZ_SIZE = 5
MAX_QUESTIONS = 30
HARM_KINDS = {"击伤仇敌", "诛灭仇敌", "杀死暗侣", "重伤朋友", "杀死朋友", "重伤手足", "杀死手足", "杀死父亲", "杀死族长",
              "杀死女配偶暗侣", "杀死男配偶暗侣"}


def check(content):
    check_schemes(content)
    check_quests(content)
    for prefix in QUIZZES:
        check_quiz(content, prefix)


def check_schemes(content):
    steps = content.rows("TbFamilySchemeStep")
    quests = content.rows("TbFamilySchemeQuest")
    for scheme in content.rows("TbFamilyScheme"):
        if scheme["Line"] == "None" or scheme["OfferType"] == "None" or scheme["Difficulty"] == "None":
            content.fail(scheme, "Line", "an offered scheme needs a line, a way of being offered and a difficulty")
        group = [step for step in steps if step["GroupId"] == scheme["StepGroupId"]]
        if not group:
            content.fail(scheme, "StepGroupId", "names no steps")
        orders = [step["Order"] for step in group]
        if len(set(orders)) != len(orders):
            content.fail(scheme, "StepGroupId", "has two steps of the same order")
        if not scheme["RewardId"]:
            content.fail(scheme, "RewardId", "a scheme must reward its end")
    for step in steps:
        pool = [quest for quest in quests if quest["PoolId"] == step["QuestPoolId"]]
        # Without a quest that anybody may take, a key role who passes no filter leaves the step for ever undone.
        if not any(not quest["RolePickFilters"] for quest in pool):
            content.fail(step, "QuestPoolId", "needs a quest without role filters, for any key role")
        if step["RoleResolve"] == "None" and any(quest["RolePickFilters"] for quest in pool):
            content.fail(step, "RoleResolve", "a step without a key role can draw only quests without filters")


def check_quests(content):
    levels = {level["Id"] for level in content.rows("TbFamilyLevel")}
    for quest in content.rows("TbFamilySchemeQuest"):
        kind = quest["QuestKind"]
        if kind == "关系" and quest["MinFavor"] < 1:
            content.fail(quest, "MinFavor", "a favour quest needs a favour to reach")
        if kind == "捐钱" and (not quest["FamilyLevelCopper"] or min(quest["FamilyLevelCopper"].values()) < 1):
            content.fail(quest, "FamilyLevelCopper", "a donation needs a positive price")
        # The price is read again at submission, and a clan can fall or rise a level in between.
        if kind == "捐钱" and not levels <= set(quest["FamilyLevelCopper"]):
            content.fail(quest, "FamilyLevelCopper", "a donation needs a price for every family level")
        if kind == "交物" and (quest["SubmitItemKind"] != "随机珍品" or quest["BuildUnitResolve"] != "随机名胜"):
            content.fail(quest, "SubmitItemKind", "an item quest finds a random treasure at a random scenic site")
        if kind == "None":
            content.fail(quest, "QuestKind", "a quest needs a kind")
        if quest["Weight"] < 0:
            content.fail(quest, "Weight", "weights are not negative")


def check_quiz(content, prefix):
    content.require_ids("TbNpcDialog", [f"{prefix}开场", f"{prefix}结尾_低", f"{prefix}结尾_中", f"{prefix}结尾_高"])
    questions = [content.get("TbNpcDialog", f"{prefix}{n:02}") for n in range(1, MAX_QUESTIONS + 1)]
    questions = [question for question in questions if question is not None]
    if len(questions) < QUIZ_SIZE:
        content.fail_table("TbNpcDialog", f"{prefix} needs at least {QUIZ_SIZE} questions")
    for question in questions:
        answers = question["JumpArray"]
        right = [answer for answer in answers if answer.endswith("_OK")]
        if len(right) != 1 or len(answers) < 2:
            content.fail(question, "JumpArray", "needs one right answer, ending in _OK, and wrong ones holding _BAD")
        for answer in answers:
            row = content.get("TbNpcDialog", answer)
            if row is not None and (not row["Title"] or not row["Content"] or not (answer.endswith("_OK") or "_BAD" in answer)):
                content.fail(row, "Title", "an answer needs the words of its choice and a reply, and its id says whether it is right")
