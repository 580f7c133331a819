"""Refugee households must be families that can be settled."""

GUIDE_HOUSEHOLD = 1
PLAIN_TASTES = [8014, 8015, 8016]


def check(content):
    content.require_ids("TbRefugeeHousehold", [GUIDE_HOUSEHOLD])
    content.require_ids("TbTrait", PLAIN_TASTES)

    slots = {slot.Id: slot for slot in content.rows("TbRefugeeMemberSlot")}
    # Roots are grown-ups, whatever their ages are drawn to be.
    if not any(
        slot.HouseholdId == GUIDE_HOUSEHOLD and slot.Gender == "Male" and not slot.FatherId and not slot.MotherId
        for slot in slots.values()
    ):
        content.fail_table("TbRefugeeMemberSlot", f"household {GUIDE_HOUSEHOLD} needs a grown man")
    for household in content.rows("TbRefugeeHousehold"):
        if not any(slot.HouseholdId == household.Id for slot in slots.values()):
            content.fail(household, "Id", "the household has no members")

    for slot in slots.values():
        for field in ("FatherId", "MotherId", "SpouseOfId"):
            relative = slots.get(getattr(slot, field))
            if relative and relative.HouseholdId != slot.HouseholdId:
                content.fail(slot, field, "the relative is of another household")
        if bool(slot.FatherId) != bool(slot.MotherId):
            content.fail(slot, "FatherId", "a child names both parents")
        spouse = slots.get(slot.SpouseOfId)
        if slot.SpouseOfId and (slot.FatherId or (spouse and spouse.SpouseOfId)):
            content.fail(slot, "SpouseOfId", "only the one who married in names a spouse")

    # A child's age is drawn only when the household settles, anywhere from a baby to past fifty.
    with_children = {slot.HouseholdId for slot in slots.values() if slot.FatherId}
    for household in content.rows("TbRefugeeHousehold"):
        if household.Id in with_children:
            for small in ("带着", "领着", "拖着", "孩子", "孩童", "幼", "稚", "襁褓"):
                if small in household.Desc:
                    content.fail(household, "Desc", f"a child may be grown when the household settles: {small}")

    # A new servant branch eats on tier 0, and the offer tells the player what that costs.
    start_tier = next((tier for tier in content.rows("TbFactionUpkeepTier") if tier.Tier == 0), None)
    if start_tier is None:
        content.fail_table("TbFactionUpkeepTier", "a new servant branch needs a tier 0")
    else:
        food = f"每年吃府上{start_tier.FoodCopper}文伙食（{start_tier.Name}）"
        for household in content.rows("TbRefugeeHousehold"):
            if food not in household.Desc:
                content.fail(household, "Desc", f"the offer must tell its yearly food: {food}")
