"""What the merchant, his haggling and the begging game expect of their tables."""

COPPER = 1
SELLABLE_TYPES = ("珍品", "方药")
BARGAIN_LEVELS = (1, 2, 3)
BEGGING_GAME = 1


def check(content):
    content.require_ids("TbRoamingMerchantRules", [1])
    content.require_ids("TbSmallGameMain", [BEGGING_GAME])
    for shelf in ("TbRoamingMerchantCopperShelf", "TbRoamingMerchantYuanbaoShelf"):
        if not any(row.Weight >= 1 for row in content.rows(shelf)):
            content.fail_table(shelf, "the merchant's shelf needs a row that can be drawn")
        for row in content.rows(shelf):
            item = content.get("TbItem", row.Id)
            if item is not None and (item.Price.ItemId != COPPER or item.Price.Count < 1):
                content.fail(row, "Id", "the merchant prices an item by its price in copper")
    for level in BARGAIN_LEVELS:
        if not any(row.Level == level for row in content.rows("TbRoamingMerchantBargain")):
            content.fail_table("TbRoamingMerchantBargain", f"a haggle of risk level {level} needs a saying")
    # The merchant values what he buys by its price, so goods without one would sell for nothing.
    for item in content.rows("TbItem"):
        if item.Type in SELLABLE_TYPES and (item.Price.ItemId != COPPER or item.Price.Count < 1):
            content.fail(item, "Price", "the merchant and the markets buy this at its price in copper")
