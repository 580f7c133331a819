"""Every outcome of social training must reach the player as a petition that can be dealt with."""

BLESSING = "外家求祝福"
EVENT = "历练事件"


def check(content):
    petitions = {(row.Type, row.Variant): row for row in content.rows("TbButlerPetition")}
    for variant in (0, 1):
        if (BLESSING, variant) not in petitions:
            content.fail_table("TbButlerPetition", f"a blessing petition of variant {variant} is missing")
    for event in content.rows("TbSocialTrainEvent"):
        petition = petitions.get((event.RequestType, event.Variant))
        if petition is None:
            content.fail(event, "Variant", "no petition tells of this outcome")
        elif event.RequestType == EVENT and (petition.Action != "批示" or petition.SuddenGraphId <= 0):
            content.fail(petition, "Action", "an event outcome can only be approved with a graph")
    for row in content.rows("TbSocialTrainTypeWeight"):
        if row.Weight > 0 and not any(
            event.RequestType == row.RequestType and event.Weight > 0 for event in content.rows("TbSocialTrainEvent")
        ):
            content.fail(row, "RequestType", "the kind is drawn but has no outcome")
    if not any(slot.UnlockFamilyLevelId <= 1 for slot in content.rows("TbFocusTrainSlot")):
        content.fail_table("TbFocusTrainSlot", "a new clan needs one open seat")
