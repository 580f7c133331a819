/*
 * Binds the shared popup template to the grace table. Everything it adds is static, since the
 * template calls it through Self and keeps the only state, the clan id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/tb_family_grace_interact.h"
#include "ui/screens/clan/rival_clans/family_clan_interact_ui.h"

namespace qelmara {

// The id is that of the clan whose grace is spent.
struct FamilyGraceInteractUIParam {
  std::int64_t familyId = 0;
};

// The favours a rival clan grants for its goodwill.
class FamilyGraceInteractUI : public FamilyClanInteractUI<FamilyGraceInteractUI, cfg::FamilyGraceInteract> {
 public:
  static const std::vector<cfg::FamilyGraceInteract>& Rows();
  static const FamilyClanInteractActions& Actions();
  static void FillHeader(FamilyGraceInteractUIView& view, const Family& clan);
  // The description passes through unchanged; the template calls this hook for each row, so it has
  // to exist.
  static std::string FormatEffect(const std::string& desc) { return desc; }
  static std::string FormatCost(const cfg::FamilyGraceInteract& row);
  // Infiltration, then grace.
  static std::pair<int, int> Costs(const cfg::FamilyGraceInteract& row) { return {0, row.ConsumeGrace}; }
};

}  // namespace qelmara
