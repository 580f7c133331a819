#pragma once

#include <string>

#include "config/enums/role_chronicle_type.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct RoleChronicleBody;
}
class RoleBasic;

// Puts chronicle entries into words, with people under the names that they bear now.
class RoleChronicleUtils {
 public:
  // The age and the event. Empty when the entry has no text.
  static std::string FormatEntry(const msg::RoleChronicleEntry& entry, const RoleBasic& owner);
  // A sprite name.
  static std::string GetIconKey(cfg::RoleChronicleType type);
  // Variant 0 stands in for a variant without a row.
  static const cfg::RoleChronicleBody* GetBodyConfig(cfg::RoleChronicleType type, int variant);
  // How a dead person died, as a sentence of the chronicle; a plain one when the chronicle does not say.
  static std::string DescribeDeath(const RoleBasic& dead);
};

}  // namespace qelmara
