#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "messages/role.h"

namespace qelmara {

// A portrait and its custom colours as a line of text, for the clipboard.
class AvatarExchangeCode {
 public:
  static std::string Export(const msg::RoleAvatar& avatar);
  // Takes the code's custom colours into the presets. A code that is refused stores nothing.
  static std::optional<msg::RoleAvatar> Import(std::string_view code);
};

}  // namespace qelmara
