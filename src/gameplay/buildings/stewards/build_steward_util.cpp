/*
 * Turns a steward's attribute into a tier, and the tier into an efficiency, a percentage or
 * coloured text. The efficiency getters all go through GetTier and differ only in the value they
 * use when there is no tier.
 */
#include "gameplay/buildings/stewards/build_steward_util.h"

#include <fmt/format.h>
#include <limits>
#include "base/rounding.h"
#include "config/tables/tb_building_steward_tier.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

namespace {

constexpr int kFullEfficiencyBp = 10000;
constexpr char kBelowFullColor[] = "#B8A078";
constexpr char kFullColor[] = "#7FC97D";
constexpr char kAboveFullColor[] = "#E0B040";

// Tiers store efficiency in units where 10000 is full output: 8500 gives 0.85, which ToPercent
// shows as 85.
float EfficiencyOr(const cfg::BuildingStewardTier* tier, float withoutTier) {
  return tier != nullptr ? static_cast<float>(tier->EfficiencyBp) / kFullEfficiencyBp : withoutTier;
}

int ToPercent(float efficiency) { return RoundToInt(efficiency * 100.0f); }

}  // namespace

const cfg::BuildingStewardTier* BuildStewardUtil::GetTier(RoleId leaderId, cfg::AttrType art) {
  const RoleBasic* leader = leaderId != 0 ? RoleManager::Instance().GetRole(leaderId) : nullptr;
  if (leader == nullptr) return nullptr;
  // None and All do not name a single attribute, so the value counts as 0. Such a leader still
  // gets the tier that covers 0, rather than null.
  const bool isOneArt = art != cfg::AttrType::None && art != cfg::AttrType::All;
  return ResolveTierByAttr(isOneArt ? leader->GetAttr(art) : 0);
}

// Picks the tier with the smallest AttrMax that is not below the value, so the table needs no
// particular order. With limits of 30, 60 and 100, a value of 45 or 60 gets the 60 tier, 61 gets
// the 100 tier and 101 gets null.
const cfg::BuildingStewardTier* BuildStewardUtil::ResolveTierByAttr(int artValue) {
  const cfg::BuildingStewardTier* tightest = nullptr;
  int bound = std::numeric_limits<int>::max();
  for (const cfg::BuildingStewardTier& tier : Table<cfg::TbBuildingStewardTier>().DataList()) {
    if (tier.AttrMax >= artValue && tier.AttrMax < bound) {
      tightest = &tier;
      bound = tier.AttrMax;
    }
  }
  return tightest;
}

float BuildStewardUtil::GetEfficiency(RoleId leaderId, cfg::AttrType art) {
  return EfficiencyOr(GetTier(leaderId, art), NoLeaderEfficiency);
}

float BuildStewardUtil::GetProductionEfficiency(RoleId leaderId, cfg::AttrType art) {
  return EfficiencyOr(GetTier(leaderId, art), NoLeaderProductionEfficiency);
}

int BuildStewardUtil::GetEfficiencyPercent(RoleId leaderId, cfg::AttrType art) {
  return ToPercent(GetEfficiency(leaderId, art));
}

int BuildStewardUtil::GetProductionEfficiencyPercent(RoleId leaderId, cfg::AttrType art) {
  return ToPercent(GetProductionEfficiency(leaderId, art));
}

int BuildStewardUtil::ScaleOutput(int outputAtFull, float efficiency) {
  // Output below 1 or efficiency of zero or less gives nothing. Otherwise rounding up helps small
  // amounts: 7 at 0.5 is 3.5 and becomes 4.
  if (outputAtFull < 1 || efficiency <= 0) return 0;
  return CeilToInt(static_cast<float>(outputAtFull) * efficiency);
}

std::string BuildStewardUtil::GetTierColor(const cfg::BuildingStewardTier* tier) {
  if (tier == nullptr) return "";
  if (tier->EfficiencyBp < kFullEfficiencyBp) return kBelowFullColor;
  return tier->EfficiencyBp == kFullEfficiencyBp ? kFullColor : kAboveFullColor;
}

std::string BuildStewardUtil::FormatTierNameColored(const cfg::BuildingStewardTier* tier) {
  return tier != nullptr ? fmt::format("<color={}>{}</color>", GetTierColor(tier), tier->Name) : "";
}

std::string BuildStewardUtil::FormatOutputExplain(RoleId, cfg::AttrType, int, std::string_view, std::string_view) {
  return {};
}

}  // namespace qelmara
