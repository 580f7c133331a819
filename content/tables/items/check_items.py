"""What the bags, the prices and the inline icons expect of the item table."""

COPPER, YUANBAO = 1, 2
CURRENCIES = (COPPER, YUANBAO)
# Named by prices, rewards and the six arts; never held.
DISPLAY_ONLY = range(3, 12)
MEDICINES = range(50001, 50029)
SPECIALS = range(60001, 60021)
BAG_TYPES = ("物资", "珍品", "方药", "特殊")
# Trade counts a stack as one piece, so a stack of these must be a single piece.
SINGLE_PIECE_TYPES = ("珍品", "方药")
# The pills stack, so that an order's pills find room beside those in store and several of one pill sit in one cell.
# The merchant's sale takes such a stack whole and pays for each piece, and the pill picker takes one piece of it.
STACKING_SUBTYPE = "丹药"
MIN_TREASURES = 12
# The years that each longevity pill adds, as the pill interaction gives them; its words must say the same.
LONGEVITY_YEARS = {50026: 5, 50027: 10, 50028: 20}


def check(content):
    content.require_ids("TbItem", [*CURRENCIES, *DISPLAY_ONLY, *MEDICINES, *SPECIALS])
    for item in content.rows("TbItem"):
        check_item(content, item)
    if len([item for item in content.rows("TbItem") if item.Type == "珍品"]) < MIN_TREASURES:
        content.fail_table("TbItem", f"gifts and betrothals need at least {MIN_TREASURES} treasures")


def check_item(content, item):
    if item.Emoji != f"Emoji_{item.Id}":
        content.fail(item, "Emoji", f"texts name the inline icon Emoji_{item.Id}")
    if not (item.SpriteName and item.Desc):
        content.fail(item, "Desc", "an item needs its icon and a description")
    if item.Id in CURRENCIES and item.Type != "货币":
        content.fail(item, "Type", "copper and yuanbao are currencies")
    if item.Id in DISPLAY_ONLY and item.Type != "None":
        content.fail(item, "Type", "this item is only shown, and no bag may hold it")
    if item.Type in BAG_TYPES and item.MaxLimit < 1:
        content.fail(item, "MaxLimit", "a bag drops what has no room for one in a stack")
    if item.Type == "物资" and (item.Price.ItemId != COPPER or item.Price.Count < 1):
        content.fail(item, "Price", "a good has a price in copper, or an overflow sells for nothing")
    if item.Type == "方药" and item.SubType == STACKING_SUBTYPE:
        if item.MaxLimit < 10:
            content.fail(item, "MaxLimit", "a pill stacks, so that the store has room for an order's and one pill takes one cell")
    elif item.Type in SINGLE_PIECE_TYPES and item.MaxLimit != 1:
        content.fail(item, "MaxLimit", "a treasure or medicine is one to a stack")
    years = LONGEVITY_YEARS.get(item.Id)
    if years is not None and not (f"寿元+{years}" in item.SimpleDesc and f"寿元+{years}" in item.Desc):
        content.fail(item, "SimpleDesc", f"a longevity pill says the {years} years it adds")
