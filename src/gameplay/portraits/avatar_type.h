#pragma once

#include <array>
#include <string_view>

namespace qelmara {

// The layers of a portrait. Left and right are the figure's own.
enum class AvatarType {
  None = 0,
  Head = 1,
  Nose = 2,
  Cloth = 3,
  Body = 4,
  Mouth = 5,
  FrontHair = 6,
  BackHair = 7,
  LeftEyebrow = 8,
  RightEyebrow = 9,
  LeftEye = 10,
  RightEye = 11,
  LeftEyeball = 12,
  RightEyeball = 13,
  Wrinkle = 14,
  HairOrnaments = 15,
  FrontBangs = 16,
  FrontHorn = 17,
  Tail = 18,
  ForeheadOrnament = 19,
};

// The parts that the editor offers. Each has the number of the layer that lists its styles.
enum class AvatarSkin { Head = 1, Nose = 2, Cloth = 4, Mouth = 5, Hair = 6, Eyebrow = 8, Eye = 10 };

// The names and groups of the layers.
class AvatarTypeExtension {
 public:
  // These follow the hair style; all but the ornaments take the hair colour too.
  static constexpr std::array HairBindTypes = {AvatarType::FrontHair, AvatarType::BackHair, AvatarType::FrontBangs,
                                               AvatarType::HairOrnaments};
  static constexpr std::array HairHSLTypes = {AvatarType::FrontHair, AvatarType::BackHair, AvatarType::FrontBangs};

  // As the textures' file names spell it.
  static std::string_view GetName(AvatarType type);
  static AvatarType GetAvatarType(std::string_view name);
};

}  // namespace qelmara
