/*
 * Finds the item that stands for an attribute and returns the tag text ConfigHelper gives for that
 * item.
 */
#include "core/text/emoji_helper.h"

#include "config/config_helper.h"
#include "core/global_defines.h"

namespace qelmara {

std::string EmojiHelper::GetEmoji(int itemId) { return ConfigHelper::EmojiTag(itemId); }

std::string EmojiHelper::GetEmoji(cfg::AttrType attr) {
  if (attr < cfg::AttrType::礼 || attr > cfg::AttrType::书) return GetEmoji(GlobalDefines::item_数_ID);
  // Relies on the item ids following the order of the enum from 礼 on: the value 礼 + 2 maps to
  // item_礼_ID + 2.
  return GetEmoji(GlobalDefines::item_礼_ID + static_cast<int>(attr) - static_cast<int>(cfg::AttrType::礼));
}

}  // namespace qelmara
