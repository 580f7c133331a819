def check(content):
    # The code names these rows.
    content.require_ids("TbRoleInteraction", list(range(1, 27)))
    content.require_ids("TbMatchmakingTemplate", [1, 4])
    content.require_ids("TbConcubineMain", [1, 2, 3])
    content.require_ids("TbNpcDialog", ["驱逐_去问当家", "驱逐_小孩哭", "请你离开_1_1"])
    content.require_ids("TbRoleChronicleStory", [210261, 210262])

    # A wedding and a matchmaker are always within reach of a penniless player.
    if not any(tier.Consunme.Count == 0 for tier in content.rows("TbMarryTier")):
        content.fail_table("TbMarryTier", "one wedding tier must be free")
    if not any(maker.Price.Count == 0 for maker in content.rows("TbMatchmakerMain")):
        content.fail_table("TbMatchmakerMain", "one matchmaker must be free")

    # The road event's popup has no way out but its options.
    events = {}
    for option in content.rows("TbFetchBride"):
        events.setdefault(option.EventId, []).append(option)
    for event_id, options in events.items():
        if not any(option.Consume.Count <= 0 or option.Consume.ItemId <= 0 for option in options):
            content.fail(options[0], "Consume", f"road event {event_id} needs an option without a price")

    tiers = [tier.Id for tier in content.rows("TbMarryTier")]
    pairs = {(reward.FamilyLevel, reward.TierId) for reward in content.rows("TbMarryReward")}
    for level in content.rows("TbFamilyLevel"):
        for tier in tiers:
            if (level.Id, tier) not in pairs:
                content.fail(level, "Id", f"no wedding reward for tier {tier} at this level")

    # The wedding, matchmaker and divination screens show each row's picture.
    for table in ("TbMarryTier", "TbMatchmakerMain", "TbProposeMarriage"):
        for row in content.rows(table):
            if not row.ResName:
                content.fail(row, "ResName", "needs a picture")
