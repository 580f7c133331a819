#pragma once

#include <fmt/format.h>

#include "config/records/item_price.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/items/item_manager.h"

namespace qelmara {

// Pays a reward and says so in a tip.
inline void GiveAnnouncedReward(cfg::ItemPrice reward) {
  ItemManager::Instance().AddItem(reward.ItemId, reward.Count);
  ShowTips(fmt::format("获得 {} {}", reward.Count, EmojiHelper::GetEmoji(reward.ItemId)));
}

}  // namespace qelmara
