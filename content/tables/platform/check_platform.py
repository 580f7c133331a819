def check(content):
    content.require_ids("TbRankMain", range(1, 12))
    content.require_ids("TbVipLevel", [0])
