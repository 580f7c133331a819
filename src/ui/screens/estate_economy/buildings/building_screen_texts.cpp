#include "ui/screens/estate_economy/buildings/building_screen_texts.h"

#include <fmt/format.h>

#include "config/tables/tb_item.h"
#include "core/text/emoji_helper.h"

namespace qelmara {

std::string ItemNameOr(int itemId, std::string_view fallback) {
  const cfg::Item* item = itemId > 0 ? Table<cfg::TbItem>().GetOrDefault(itemId) : nullptr;
  return item != nullptr ? item->Name : std::string(fallback);
}

std::string UpgradeCostText(const cfg::ItemPrice& cost) {
  return fmt::format("{} {}", cost.Count, EmojiHelper::GetEmoji(cost.ItemId));
}

}  // namespace qelmara
