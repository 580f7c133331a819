#pragma once

#include <string>

#include "config/enums/attr_type.h"

namespace qelmara {

// Inline icon tags for rich text. An item without a row gives the empty text.
class EmojiHelper {
 public:
  static std::string GetEmoji(int itemId);
  static std::string GetEmoji(cfg::AttrType attr);
};

}  // namespace qelmara
