// The text that explains a branch's household demand to the player.

#include "base/ranges.h"
#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_faction_authority_tier.h"
#include "config/tables/tb_faction_upkeep_favor.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"

namespace qelmara {
namespace {

constexpr char kItemSeparator[] = "｜";
// Authority is listed beside the upkeep, but does not scale the demand.
constexpr float kAuthorityHouseholdRate = 1.0f;

// Turns a ratio into a whole percent: 0.25 becomes 25.
int Percent(float ratio) { return RoundToInt(ratio * 100.0f); }

// The lowest tier, with a threshold of 0 or less, is described by where the next one begins: a
// next threshold of 0.25 gives "（不足25%）". A tier starting at 0.25 itself gives "（25%起）". A
// threshold that rounds to 0 percent gets no suffix unless the first case applies.
std::string ThresholdSuffix(const cfg::FactionAuthorityTier& tier, const cfg::FactionAuthorityTier* next) {
  if (next != nullptr && tier.MinRatio <= 0) return fmt::format("（不足{0}%）", Percent(next->MinRatio));
  const int percent = Percent(tier.MinRatio);
  return percent > 0 ? fmt::format("（{0}%起）", percent) : "";
}

}  // namespace

std::string FamilyFactionHouseholdHelper::BuildHouseholdExplain(int factionId, const Family* family) {
  const auto* upkeep = GetUpkeepTierCfg(GetUpkeepTier(factionId, family));
  // A missing row and a row with an empty name share the same fallback.
  const std::string upkeepName = upkeep != nullptr && !upkeep->Name.empty() ? upkeep->Name : "常供";
  const std::string upkeepRate = FormatRate(GetUpkeepHouseholdRate(factionId, family));
  const float ratio = FamilyFactionAuthorityHelper::GetAuthorityRatio(factionId, family);
  const auto* authority = FamilyFactionAuthorityHelper::GetAuthorityTierCfg(ratio);

  // The total multiplier repeats the upkeep rate alone. That holds because kAuthorityHouseholdRate
  // is 1; with another value the total line would have to include it.
  const std::vector<std::string> lines{
      "家用 = 族人特质需求合计 × 供养档系数",
      "",
      "【当前】",
      fmt::format("供养档：{0}（系数 ×{1}，好感{2:+}）", upkeepName, upkeepRate,
                  GetUpkeepFavorDelta(factionId, family)),
      fmt::format("权柄：{0}% · {1}（系数 ×{2}）", Percent(ratio), authority != nullptr ? authority->Name : "低",
                  FormatRate(kAuthorityHouseholdRate)),
      "合计倍率：×" + upkeepRate,
      "",
      "【供养档】",
      BuildUpkeepRateTableLine(),
      "",
      "【权柄档】",
      BuildAuthorityRateTableLine(),
  };
  return Join(lines, "\n") + "\n";
}

// Drops at most one trailing zero, so one decimal always remains: 1.00 becomes 1.0, 1.50 becomes
// 1.5, and 1.25 stays.
std::string FamilyFactionHouseholdHelper::FormatRate(float rate) {
  std::string text = fmt::format("{:.2f}", rate);
  if (text.ends_with('0')) text.pop_back();
  return text;
}

std::string FamilyFactionHouseholdHelper::BuildUpkeepRateTableLine() {
  // The rows are copied into a local vector, so sorting leaves the config table's own order alone.
  std::vector<cfg::FactionUpkeepTier> tiers = Table<cfg::TbFactionUpkeepTier>().DataList();
  SortBy(tiers, &cfg::FactionUpkeepTier::Tier);

  std::vector<std::string> items;
  for (const cfg::FactionUpkeepTier& tier : tiers) {
    // A tier without a favor row is listed with +0, as the format prints a sign for zero too.
    const auto* favor = GetUpkeepFavorCfg(tier.Tier);
    items.push_back(fmt::format("{0} ×{1} 好感{2:+}", tier.Name, FormatRate(tier.HouseholdRate),
                                favor != nullptr ? favor->FavorDelta : 0));
  }
  return Join(items, kItemSeparator);
}

std::string FamilyFactionHouseholdHelper::BuildAuthorityRateTableLine() {
  std::vector<cfg::FactionAuthorityTier> tiers = Table<cfg::TbFactionAuthorityTier>().DataList();
  // ThresholdSuffix needs ascending thresholds, since it takes the following element as the next
  // tier up. Thresholds 0, 0.25 and 0.75 read as below 25%, from 25% and from 75%.
  SortBy(tiers, &cfg::FactionAuthorityTier::MinRatio);

  std::vector<std::string> items;
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const auto* next = i + 1 < tiers.size() ? &tiers[i + 1] : nullptr;
    items.push_back(tiers[i].Name + ThresholdSuffix(tiers[i], next) + "×" + FormatRate(tiers[i].HouseholdRate));
  }
  return Join(items, kItemSeparator);
}

}  // namespace qelmara
