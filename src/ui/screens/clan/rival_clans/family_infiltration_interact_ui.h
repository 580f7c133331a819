#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/tb_family_infiltration_interact.h"
#include "ui/screens/clan/rival_clans/family_clan_interact_ui.h"

namespace qelmara {

struct FamilyInfiltrationInteractUIParam {
  std::int64_t familyId = 0;
};

// What the player's hidden hold inside a rival clan lets it do there.
class FamilyInfiltrationInteractUI
    : public FamilyClanInteractUI<FamilyInfiltrationInteractUI, cfg::FamilyInfiltrationInteract> {
 public:
  static const std::vector<cfg::FamilyInfiltrationInteract>& Rows();
  static const FamilyClanInteractActions& Actions();
  static void FillHeader(FamilyInfiltrationInteractUIView& view, const Family& clan);
  // The pretext for war stands out.
  static std::string FormatEffect(const std::string& desc);
  static std::string FormatCost(const cfg::FamilyInfiltrationInteract& row);
  static std::pair<int, int> Costs(const cfg::FamilyInfiltrationInteract& row) { return {row.ConsumeInfiltration, 0}; }
};

}  // namespace qelmara
