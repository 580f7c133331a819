#pragma once

#include <optional>

#include "config/enums/attr_type.h"

namespace qelmara {

// Giving someone a piece of equipment.
class EquipInteractionHandler {
 public:
  struct EquipEffect {
    cfg::AttrType Attr = cfg::AttrType::None;
    int Delta = 0;
  };

  // Nothing for an item that is no equipment.
  static std::optional<EquipEffect> TryGetEquipEffect(int templateId);
};

}  // namespace qelmara
