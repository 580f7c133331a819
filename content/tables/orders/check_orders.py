"""What the industry orders expect."""

BASIC = "基础产业"
# Years of one market season: an order open that long sees the markets restocked once.
SEASON_YEARS = 3
# From the second generation a house has the purse to buy what its estate does not grow.
GROWN_HOUSE_YEAR = 19


def check(content):
    orders = content.rows("TbTbIndustryOrder")
    nodes = content.rows("TbBuildingIndustryNodeMain")
    basic_specialties = {node.SpecialtyItemId for node in nodes if node.NodeType == BASIC}
    # The year's raw and processed goods are eaten or sold at the year's end and never reach the storehouse; what a
    # clan keeps is the specialties that nodes grow, and the markets stock those of the nodes their areas hold.
    area_nodes = {node_id for area in content.rows("TbTradeArea") for node_id in area.IndustryNodeIdList}
    kept = {node.SpecialtyItemId for node in nodes if node.SpecialtyItemId}
    stocked = {node.SpecialtyItemId for node in nodes if node.SpecialtyItemId and node.Id in area_nodes}
    for issuer in ("朝廷", "世家"):
        if not any(row.IssuerType == issuer and row.MinTurn <= 1 for row in orders):
            content.fail_table("TbTbIndustryOrder", f"some order of the {issuer} can be placed in the first year")
    for row in orders:
        if row.IssuerType not in ("朝廷", "世家") or not row.Requirements:
            content.fail(row, "Requirements", "an order comes from the court or a clan and asks for goods")
        if row.DeadlineTurns < 1 or row.MinTurn < 1 or 0 < row.MaxTurn < row.MinTurn:
            content.fail(row, "DeadlineTurns", "an order can be placed in some year and gives time to deliver")
        if row.IssuerType == "朝廷" and row.RewardInfluence < 1:
            content.fail(row, "RewardInfluence", "the court pays in influence")
        for item, count in row.Requirements.items():
            if item not in kept:
                content.fail(row, "Requirements", f"asks for {item}, which never reaches the storehouse")
            elif item not in stocked:
                content.fail(row, "Requirements", f"asks for {item}, which no market stocks")
            if count < 1:
                content.fail(row, "Requirements", "asks for at least one of each")
            treasure = content.get("TbItem", item)
            if treasure and treasure.MaxLimit == 1 and count > 1:
                content.fail(row, "Requirements", "a treasure does not stack; ask for one")
            # The order's line shows a good by its icon alone, so its words name the good.
            if treasure and treasure.Name not in row.Desc:
                content.fail(row, "Desc", f"names the {treasure.Name} that the order asks for")
        if row.DeadlineTurns < SEASON_YEARS:
            content.fail(row, "DeadlineTurns", f"stays open {SEASON_YEARS} years, so that the markets restock once")
        # A lapsed court order wounds a member, and produce is sold at the year's end, so a young house is asked only
        # for what its own basic nodes make and keep; a grown one also for the family specialties the markets stock.
        if row.IssuerType == "朝廷" and row.MinTurn < GROWN_HOUSE_YEAR:
            if not set(row.Requirements) <= basic_specialties:
                content.fail(row, "Requirements", f"a court order before year {GROWN_HOUSE_YEAR} asks only for the "
                             "specialties of the basic industries")
    check_young_house(content, orders, nodes, basic_specialties)


# The land-registration task starts in the second year and runs three, and the tax guide it starts tells the player
# that the court's order asks for one of the farmstead's specialty and shows a market that sells it.
TAX_GUIDE_YEAR = 2
GUIDE_LAST_YEAR = 5
# The years in which a young house meets all three specialties of the court.
YOUNG_HOUSE_YEARS = range(GUIDE_LAST_YEAR + 1, 16)
FARMSTEAD = 2001000
SPECIALTY_POINTS = 100


def years_to_first_specialty(content, node_id):
    """Years from laying out a node to handing in its first specialty, with the least steward: it stands after its
    build years, grows at its first level's rate from the next year's end, and the specialty is collected the year
    after it is granted."""
    build = content.get("TbBuildMain", node_id)
    level = content.get("TbBuildingIndustryNodeSingle", node_id + 1)
    tiers = content.rows("TbBuildingStewardTier")
    if build is None or level is None or not tiers:
        return 0
    least = min(tiers, key=lambda tier: tier.AttrMax)
    per_year = level.SpecialtyProgressPerYear + least.SpecialtyProgress
    if per_year < 1:
        return 0
    return build.BuildTurn + -(-SPECIALTY_POINTS // per_year) + 1


def check_young_house(content, orders, nodes, basic_specialties):
    farm = next((node.SpecialtyItemId for node in nodes if node.Id == FARMSTEAD), 0)
    court = [row for row in orders if row.IssuerType == "朝廷"]
    node_of = {node.SpecialtyItemId: node.Id for node in nodes if node.NodeType == BASIC}

    # A lapsed court order wounds a member: the first lets a house that lays out its farmstead in the tax guide's year
    # hand in its first rice, and a fish or ham order that only a young house meets lets it raise what is asked on a
    # node laid out the year the order comes; its later rice orders find the farmstead growing. An order that asks for
    # two goods is a grown house's.
    first = TAX_GUIDE_YEAR - 1 + years_to_first_specialty(content, FARMSTEAD)
    for row in court:
        if row.MinTurn <= 1 and row.DeadlineTurns < first:
            content.fail(row, "DeadlineTurns", f"a first-year court order stays open {first} years, so that a "
                         "farmstead laid out in the tax guide's year hands in its first rice")
        if row.MinTurn <= 1 or not 0 < row.MaxTurn <= YOUNG_HOUSE_YEARS[-1] or len(row.Requirements) != 1:
            continue
        (item,) = row.Requirements
        if item == farm:
            continue
        needed = years_to_first_specialty(content, node_of.get(item, 0))
        if row.DeadlineTurns < needed:
            content.fail(row, "DeadlineTurns", f"a young house's order stays open {needed} years, so that a node "
                         "laid out when it comes hands in its first specialty")

    def placed_in(year):
        return [row for row in court if row.MinTurn <= year and (row.MaxTurn < 1 or row.MaxTurn >= year)]

    for year in range(1, GUIDE_LAST_YEAR + 1):
        for row in placed_in(year):
            if row.Requirements != {farm: 1}:
                content.fail(row, "Requirements", f"a court order of year {year} asks for one of the farmstead's "
                             "specialty, as the tax guide tells")
    for year in YOUNG_HOUSE_YEARS:
        asked = {item for row in placed_in(year) for item in row.Requirements}
        if not basic_specialties <= asked:
            content.fail_table("TbTbIndustryOrder", f"the court's orders of year {year} ask for each basic specialty")
