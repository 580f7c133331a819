"""Every outcome of social training must reach the player as a petition that can be dealt with."""

BLESSING = "外家求祝福"
EVENT = "历练事件"
# A year out in the world with nothing worth a letter home: the kind has no outcome, so no petition is written.
QUIET = "None"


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
    for event in content.rows("TbSocialTrainEvent"):
        if event.RequestType == QUIET:
            content.fail(event, "RequestType", "a quiet year writes no letter, so it has no outcome")
    for row in content.rows("TbSocialTrainTypeWeight"):
        if row.RequestType == QUIET:
            continue
        if row.Weight > 0 and not any(
            event.RequestType == row.RequestType and event.Weight > 0 for event in content.rows("TbSocialTrainEvent")
        ):
            content.fail(row, "RequestType", "the kind is drawn but has no outcome")
        elif row.Weight > 0 and not any(
            event.RequestType == row.RequestType and event.Weight > 0 and event.MaxAge == 0 and event.NeedValue == 0
            for event in content.rows("TbSocialTrainEvent")
        ):
            content.fail(row, "RequestType", "the kind has no outcome for a member of any age and any arts")
    if not any(slot.UnlockFamilyLevelId <= 1 for slot in content.rows("TbFocusTrainSlot")):
        content.fail_table("TbFocusTrainSlot", "a new clan needs one open seat")
    check_letter_copper(content)


# Every member out in the world has a year's outcome, so what a year out pays on average, letter or none, is multiplied
# by the clan's hundreds: a few copper a year out is a thousand a year for a great house.
MOST_COPPER_PER_LETTER = 8


def check_letter_copper(content):
    kinds = [row for row in content.rows("TbSocialTrainTypeWeight") if row.Weight > 0]
    total = sum(row.Weight for row in kinds)
    if total < 1:
        return
    per_letter = 0.0
    for kind in kinds:
        sign = {"历练获金钱": 1, "历练失金钱": -1}.get(kind.RequestType)
        outcomes = [e for e in content.rows("TbSocialTrainEvent") if e.RequestType == kind.RequestType and e.Weight > 0]
        weight = sum(e.Weight for e in outcomes)
        if sign is None or weight < 1:
            continue
        mean = sum(e.Weight * e.CopperDelta for e in outcomes) / weight
        per_letter += sign * kind.Weight / total * mean
    if not 0 <= per_letter <= MOST_COPPER_PER_LETTER:
        content.fail_table(
            "TbSocialTrainTypeWeight",
            f"a year out pays {per_letter:.1f} copper on average; keep it between 0 and {MOST_COPPER_PER_LETTER}",
        )
