"""What the court and the examination take for granted in their tables."""

RANKS = list(range(1, 10))
DONATE_IDS = [1, 2, 3]


def check(content):
    for table in ("TbCourtRank", "TbCourtMain"):
        ranks = [row.Rank for row in content.rows(table)]
        if sorted(ranks) != RANKS:
            content.fail_table(table, "needs exactly one row for each rank from 1 to 9")
    content.require_ids("TbCourtDonate", DONATE_IDS)
    for donate in content.rows("TbCourtDonate"):
        if donate.AddProgress <= 0:
            content.fail(donate, "AddProgress", "a donation must push the task forward")
    ranks_with_tasks = {task.Rank for task in content.rows("TbCourtTask")}
    for rank in content.rows("TbCourtRank"):
        if rank.Rank > 1 and rank.Rank not in ranks_with_tasks:
            content.fail(rank, "Rank", "every rank below the first needs a task")
        if rank.Rank > 1 and (rank.NeedMerit < 1 or rank.NeedProgress < 1 or rank.AutoProgress < 1):
            content.fail(rank, "NeedMerit", "every rank below the first must lead upwards")
    for task in content.rows("TbCourtTask"):
        if not 2 <= task.Rank <= 9:
            content.fail(task, "Rank", "the first rank has no tasks")
    if not content.rows("TbKejuSponsor"):
        content.fail_table("TbKejuSponsor", "the readiness screen needs at least one sponsorship")
