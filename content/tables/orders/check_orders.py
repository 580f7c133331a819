"""What the industry orders expect."""

RICE = 10001
PADDY_SURPLUS = 3  # what a level-1 paddy field spares each year once the household has eaten
EARLY = 3


def check(content):
    orders = content.rows("TbTbIndustryOrder")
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
            if count < 1:
                content.fail(row, "Requirements", "asks for at least one of each")
            treasure = content.get("TbItem", item)
            if treasure and treasure.MaxLimit == 1 and count > 1:
                content.fail(row, "Requirements", "a treasure does not stack; ask for one")
        # A lapsed court order wounds a member, so the first ones must be within a new estate's reach.
        if row.IssuerType == "朝廷" and row.MinTurn <= EARLY:
            if set(row.Requirements) != {RICE} or row.Requirements[RICE] > PADDY_SURPLUS * row.DeadlineTurns:
                content.fail(row, "Requirements", "an early court order asks only for rice that one paddy field spares")
