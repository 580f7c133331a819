/*
 * Words prices and rewards as an amount followed by the item's sprite tag, found through the
 * item's id.
 */
#include "config/records/item_price.h"

#include <fmt/format.h>

#include "config/config_helper.h"
#include "config/tables/tb_item.h"

namespace qelmara::cfg {

std::string ItemPrice::GetText() const {
  // A count of zero reads as free and shows no picture.
  return Count == 0 ? "免费" : fmt::format("{} {}", Count, ConfigHelper::EmojiTag(ItemId));
}

std::string ItemPrice::GetReward() const {
  const Item* item = Table<TbItem>().GetOrDefault(ItemId);
  // An unknown item leaves just the amount and a space, since name and tag are both empty.
  return fmt::format("{}{} {}", Count, item == nullptr ? "" : item->Name, ConfigHelper::EmojiTag(ItemId));
}

IdCount::operator ItemPrice() const { return {Id, Count}; }

}  // namespace qelmara::cfg
