#pragma once

#include <string>
#include <string_view>
#include "base/ids.h"
#include "config/enums/attr_type.h"

namespace qelmara {

namespace cfg {
struct BuildingStewardTier;
}

// How good a steward is: the tier that their art falls in, and what it does to output.
class BuildStewardUtil {
 public:
  // Without a tier an industry node stands idle, while fields and workshops carry on.
  static constexpr float NoLeaderEfficiency = 0.0f;
  static constexpr float NoLeaderProductionEfficiency = 1.0f;

  // Null for nobody, and for an art beyond the top tier.
  static const cfg::BuildingStewardTier* GetTier(RoleId leaderId, cfg::AttrType art);

  static float GetProductionEfficiency(RoleId leaderId, cfg::AttrType art);
  static int GetEfficiencyPercent(RoleId leaderId, cfg::AttrType art);
  static int GetProductionEfficiencyPercent(RoleId leaderId, cfg::AttrType art);
  // Rounds up.
  static int ScaleOutput(int outputAtFull, float efficiency);

  static std::string FormatTierNameColored(const cfg::BuildingStewardTier* tier);
  // The efficiency line already tells the player all of it, so the screens get no further words.
  static std::string FormatOutputExplain(RoleId leaderId, cfg::AttrType art, int outputAtFull,
                                         std::string_view expectedLabel, std::string_view actualLabel);

 private:
  static const cfg::BuildingStewardTier* ResolveTierByAttr(int artValue);
  static float GetEfficiency(RoleId leaderId, cfg::AttrType art);

  // Empty for no tier.
  static std::string GetTierColor(const cfg::BuildingStewardTier* tier);
};

}  // namespace qelmara
