"""What the calendar festivals expect."""

FIRST_YEAR_GOODS = {10001, 10002}  # what the first paddy field and fish pond yield


def check(content):
    festivals = content.rows("TbTbCalendarFestival")
    for row in festivals:
        if row.Weight < 1 or row.TypeCoef < 1 or not row.BaseItems:
            content.fail(row, "BaseItems", "a festival is drawn by weight and asks for some goods")
        if row.MinTurn < 1 or 0 < row.MaxTurn < row.MinTurn:
            content.fail(row, "MinTurn", "a festival can fall in some year from the first on")
        if row.MinTurn <= 2 and not set(row.BaseItems) <= FIRST_YEAR_GOODS:
            content.fail(row, "BaseItems", "a festival of the first years asks only for what a new estate yields")
    if festivals and not any(row.MinTurn <= 1 for row in festivals):
        content.fail_table("TbTbCalendarFestival", "some festival can fall in the first year")
