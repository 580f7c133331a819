#include "gameplay/rival_clans/family_chronicle_utils.h"

namespace qelmara {

std::string FamilyChronicleUtils::GetDirectionLabel(msg::ChronicleDirection direction) {
  switch (direction) {
    case msg::ChronicleDirection::East:
      return "东面";
    case msg::ChronicleDirection::West:
      return "西面";
    case msg::ChronicleDirection::North:
      return "北面";
    case msg::ChronicleDirection::South:
      return "南面";
    case msg::ChronicleDirection::NorthEast:
      return "东北";
    case msg::ChronicleDirection::NorthWest:
      return "西北";
    case msg::ChronicleDirection::SouthEast:
      return "东南";
    case msg::ChronicleDirection::SouthWest:
      return "西南";
    default:
      return {};
  }
}

}  // namespace qelmara
