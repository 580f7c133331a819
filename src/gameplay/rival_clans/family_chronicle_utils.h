#pragma once

#include <string>

#include "messages/family.h"

namespace qelmara {

// Puts a rival clan's chronicle into words.
class FamilyChronicleUtils {
 public:
  static std::string GetDirectionLabel(msg::ChronicleDirection direction);
};

}  // namespace qelmara
