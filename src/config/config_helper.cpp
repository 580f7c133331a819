/*
 * Looks an item up in its table and wraps its picture name in a rich text sprite tag.
 */
#include "config/config_helper.h"

#include "config/tables/tb_item.h"

namespace qelmara {
namespace {

// An Emoji of "coin" gives "<sprite name=coin>".
std::string TagOf(const cfg::Item& item) { return item.Emoji.empty() ? "" : "<sprite name=" + item.Emoji + ">"; }

}  // namespace

std::string ConfigHelper::EmojiTag(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  return item == nullptr ? "" : TagOf(*item);
}

}  // namespace qelmara
