/*
 * Translates colour types case by case into the message's enumeration, so the two need not share
 * their numbers.
 */
#include "gameplay/portraits/protobuf_helper.h"

#include "messages/avatar_create.h"

namespace qelmara {

msg::AvatarCreateColorType ProtobufHelper::ToMsgColorType(SkinColorType colorType) {
  switch (colorType) {
    case SkinColorType::SkinColor:
      return AvatarCreate::COLOR_SKIN;
    case SkinColorType::HairColor:
      return AvatarCreate::COLOR_HAIR;
    case SkinColorType::EyeColor:
      return AvatarCreate::COLOR_EYE;
    case SkinColorType::MouthColor:
      return AvatarCreate::COLOR_MOUTH;
  }
  // Only a value without a case above gets here.
  return AvatarCreate::COLOR_NONE;
}

}  // namespace qelmara
