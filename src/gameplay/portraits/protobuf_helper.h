#pragma once

#include "gameplay/portraits/skin_color_type.h"
#include "messages/fwd.h"

namespace qelmara {

// Gives a portrait's enumerations in their saved form.
class ProtobufHelper {
 public:
  static msg::AvatarCreateColorType ToMsgColorType(SkinColorType colorType);
};

}  // namespace qelmara
