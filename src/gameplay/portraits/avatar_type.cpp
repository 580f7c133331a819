/*
 * Turns a layer into its text name and back through one table, whose order must follow the enum's
 * numbers because both directions treat the position as the value.
 */
#include "gameplay/portraits/avatar_type.h"

#include <algorithm>

namespace qelmara {
namespace {

constexpr std::array<std::string_view, 20> kNames = {
    "None",     "Head",          "Nose",         "Cloth",     "Body",     "Mouth",           "FrontHair",
    "BackHair", "LeftEyebrow",   "RightEyebrow", "LeftEye",   "RightEye", "LeftEyeball",     "RightEyeball",
    "Wrinkle",  "HairOrnaments", "FrontBangs",   "FrontHorn", "Tail",     "ForeheadOrnament"};

}  // namespace

std::string_view AvatarTypeExtension::GetName(AvatarType type) { return kNames.at(static_cast<std::size_t>(type)); }

AvatarType AvatarTypeExtension::GetAvatarType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  // An unknown name gives None, the same answer as the name None itself.
  return found == kNames.end() ? AvatarType::None : static_cast<AvatarType>(found - kNames.begin());
}

}  // namespace qelmara
