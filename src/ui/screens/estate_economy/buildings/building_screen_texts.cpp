/*
 * Builds short pieces of text for the building screens from the arguments, the item table and the
 * item emoji, keeping no state between calls.
 */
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

std::string NextLevelYieldText(std::string_view what, int itemId, int nextLevel, int now, int next) {
  const std::string name = ItemNameOr(itemId, "");
  // A level that adds nothing says so: 12 to 12 reads 仍是12, while 12 to 15 reads 12 → 15（多3）.
  if (next <= now) return fmt::format("升至{}级后，{}{}仍是{}", nextLevel, what, name, now);
  return fmt::format("升至{}级后，{}{} {} → {}（多{}）", nextLevel, what, name, now, next, next - now);
}

}  // namespace qelmara
