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
