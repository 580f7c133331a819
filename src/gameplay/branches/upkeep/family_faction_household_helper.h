#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

namespace cfg {
struct FactionUpkeepFavor;
struct FactionUpkeepTier;
}  // namespace cfg
class Family;

// What the branches' upkeep tiers consume and earn. No family means the player's.
class FamilyFactionHouseholdHelper {
 public:
  // Item id to count.
  using Demand = OrderedMap<int, int>;

  static constexpr int kDefaultUpkeepTier = 0;

  // Both fall back to the default tier. A level below 1 means the player's.
  static const cfg::FactionUpkeepTier* GetUpkeepTierCfg(int tier);

  static int GetUpkeepTier(int factionId, const Family* family = nullptr);
  static bool TrySetUpkeepTier(int factionId, int tier, Family* family = nullptr);
  static bool TrySetAllOuterUpkeepTier(int tier, Family* family = nullptr);
  // Nothing when the outer branches differ, or there are none.
  static std::optional<int> TryGetUniformOuterUpkeepTier(const Family* family = nullptr);
  // Whether the main house or an outer branch with living members is fed above the leanest fare, so that lowering a
  // fare would still spare something.
  static bool HasLowerFare(const Family* family = nullptr);

  // A servant branch demands nothing: it is fed in copper.
  static Demand GetFactionHouseholdDemand(int factionId, const Family* family = nullptr);
  static Demand GetFactionHouseholdDemand(int factionId, const Family* family, const RoleList& members,
                                          std::optional<int> tierOverride = std::nullopt);
  static Demand GetPlayerFamilyHouseholdDemand(const Family* family = nullptr);
  // For each tier, what the outer branches' demand would cost in copper.
  static OrderedMap<int, int> PreviewOuterHouseholdValuesByUpkeepTier(const Family* family = nullptr);

  static int GetUpkeepFavorDelta(int factionId, const Family* family = nullptr);
  // The favour that the branch's fare sets on each of its members while it stands, why, and the first fare up that
  // costs none; empty where it sets none.
  static std::string DescribeUpkeepFavor(int factionId, const Family* family = nullptr);
  static int GetMainHouseInfluenceDelta(const Family* family = nullptr);
  static void ApplyMainHouseInfluenceDelta(Family* family = nullptr);

  static std::string BuildHouseholdExplain(int factionId, const Family* family = nullptr);

 private:
  static std::vector<int> CollectOuterFactionIds(const Family* family = nullptr);

  static const cfg::FactionUpkeepFavor* GetUpkeepFavorCfg(int tier, int familyLevelId = 0);
  // The main house's fare, what it took from the clan's standing, and the fares that add to it.
  static std::string DescribeFareThatTookStanding(const Family* family, int delta);
  static float GetUpkeepHouseholdRate(int factionId, const Family* family = nullptr);
  // Rounds each count up.
  static Demand ScaleDemand(const Demand& demand, float rate);
  static void MergeInto(Demand& target, const Demand& source);
  static std::string FormatRate(float rate);
  static std::string BuildUpkeepRateTableLine();
  static std::string BuildAuthorityRateTableLine();
};

}  // namespace qelmara
