"""What the school, the scenic sites, their tours and their exploration expect."""

TEACHER_SEATS, STUDENT_SEATS, TOP_STAR = 3, 9, 5
# Nine experience make a point, and officers sit in the school of their art every year of their lives: a school that
# teaches more than eight experience a teacher, 24 a year, lifts a lifelong student past a hundred.
MOST_EXPERIENCE_A_YEAR = 24
ARTS = ["礼", "乐", "射", "御", "书", "数"]


def top_level(content, template_id):
    return len([row for row in content.rows("TbBuilding") if row.MainId == template_id])


def check_ladder(content, table, key, top):
    """Rows for every level from 1 to the top, in order."""
    levels = [getattr(row, key) for row in content.rows(table)]
    if levels != list(range(1, top + 1)):
        content.fail_table(table, f"needs one row for each level from 1 to {top}, in order")


def check_schools(content):
    schools = [row for row in content.rows("TbBuildMain") if row.BuildType == "学堂"]
    content.require_ids("TbBuildingSchoolMain", [school.Id for school in schools])
    taught = sorted(row.AttrType for row in content.rows("TbBuildingSchoolMain"))
    if taught != sorted(ARTS):
        content.fail_table("TbBuildingSchoolMain", "needs one school for each of the six arts")
    if schools:
        check_ladder(content, "TbBuildingSchoolSingle", "Level", max(top_level(content, s.Id) for s in schools))
    for row in content.rows("TbBuildingSchoolSingle"):
        if not (0 < row.TeacherSlot <= TEACHER_SEATS and 0 < row.StudentCapacity <= STUDENT_SEATS):
            content.fail(row, "TeacherSlot", f"a level seats 1 to {TEACHER_SEATS} teachers and 1 to {STUDENT_SEATS} students")
        if row.Level > 1 and row.LvUpNeedConsume.Count < 1:
            content.fail(row, "LvUpNeedConsume", "reaching a level has a price")
    check_ladder(content, "TbSchoolTeachStar", "Star", len(content.rows("TbSchoolTeachStar")))
    if not 0 < len(content.rows("TbSchoolTeachStar")) <= TOP_STAR:
        content.fail_table("TbSchoolTeachStar", f"stars run from 1 to at most {TOP_STAR}")
    if not any(row.NeedMinAttr <= 0 for row in content.rows("TbSchoolTeachBase")):
        content.fail_table("TbSchoolTeachBase", "every teacher teaches something")
    check_fullest_school(content)


def check_fullest_school(content):
    """Three masters at the top star teach at most 24 experience a year."""
    teach = max((row.BaseTeach for row in content.rows("TbSchoolTeachBase")), default=0)
    efficiency = max((row.Efficiency for row in content.rows("TbSchoolTeachStar")), default=0)
    yearly = TEACHER_SEATS * -(-teach * efficiency // 100)
    if yearly > MOST_EXPERIENCE_A_YEAR:
        content.fail_table("TbSchoolTeachBase", f"a full school teaches {yearly} experience a year, above "
                           f"{MOST_EXPERIENCE_A_YEAR}: a lifelong student's art runs without bound")


def check_sites(content):
    sites = [row for row in content.rows("TbBuildMain") if row.BuildType == "名胜古迹"]
    content.require_ids("TbHistoricScenicLevelMain", [site.Id for site in sites])
    for site in sites:
        check_ladder(content, "TbHistoricScenicLevelSingle", "Level", top_level(content, site.Id))
    for row in content.rows("TbHistoricScenicLevelMain"):
        node = content.get("TbBuildMain", row.DefaultBindIndustryNode)
        if node is None or node.BuildType != "产业节点":
            content.fail(row, "DefaultBindIndustryNode", "a site lends its fame to a kind of industry node")
    levels = content.rows("TbHistoricScenicLevelSingle")
    for row in levels[:-1]:
        if row.LvUpNeedConsume.Count < 1:
            content.fail(row, "LvUpNeedConsume", "leaving a level below the top has a price")
    study = content.rows("TbHistoricScenicStudySingle")
    check_ladder(content, "TbHistoricScenicStudySingle", "Level", len(study))
    for row in study:
        if row.StudyTourCapacity < 1 or (row is not study[-1] and row.LvUpNeedConsume.Count < 1):
            content.fail(row, "StudyTourCapacity", "each restore level takes a member, and all but the top have a price")


def check_exploration(content):
    rewards = content.rows("TbHistoricScenicExploreReward")
    if sum(max(row.Weight, 0) for row in rewards) < 1:
        content.fail_table("TbHistoricScenicExploreReward", "exploring must find something")
    for row in rewards:
        if row.Weight < 1 or row.Reward.Count < 1:
            content.fail(row, "Weight", "a reward has a weight and a count")
    if not content.rows("TbHistoricScenicExploreFlavor"):
        content.fail_table("TbHistoricScenicExploreFlavor", "the reward popup opens with a flavour line")


def check(content):
    check_schools(content)
    check_sites(content)
    check_exploration(content)
