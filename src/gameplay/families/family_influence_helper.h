#pragma once

namespace qelmara {

namespace cfg {
struct FamilyInfluence;
struct FamilyLevel;
}  // namespace cfg

// The ladder of family levels, in table order, and the influence tiers within each level.
class FamilyInfluenceHelper {
 public:
  static const cfg::FamilyLevel* GetFirstLevelCfg();
  // The first level stands in for an unknown one.
  static const cfg::FamilyLevel* GetLevelCfg(int familyLevelId);
  // 0 at the top of the ladder.
  static int GetNextFamilyLevelId(int currentLevelId);

  static const cfg::FamilyInfluence* GetFirstTierOfLevel(int levelId);
  // The highest tier reached, and the first one for an influence below them all.
  static const cfg::FamilyInfluence* GetInfluenceTierCfg(int familyLevelId, int influence);
  // The tier to aim for, which may be the first of the next level.
  static const cfg::FamilyInfluence* GetNextInfluenceTierCfg(int familyLevelId, int influence);
  // Influence stops where the next level begins.
  static int GetInfluenceCap(int familyLevelId);
  static bool CanBreakthrough(int familyLevelId, int influence);
};

}  // namespace qelmara
