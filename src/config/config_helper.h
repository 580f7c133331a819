#pragma once

#include <string>

namespace qelmara {

namespace cfg {
struct Item;
}

// How items read in rich text.
class ConfigHelper {
 public:
  // The inline picture alone; empty for an unknown item or one without a picture.
  static std::string EmojiTag(int itemId);
};

}  // namespace qelmara
