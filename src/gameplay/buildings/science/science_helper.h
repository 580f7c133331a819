#pragma once

#include <optional>
#include <string>
#include <vector>
#include "config/enums/research_effect_type.h"
#include "config/records/item_price.h"
#include "core/refusal.h"
#include "messages/fwd.h"

namespace qelmara::cfg {
struct ScienceResearch;
struct ScienceTree;
}  // namespace qelmara::cfg

namespace qelmara {

class Family;

// Read-only rules of research. Without a progress argument a query reads the player's; a null progress reads as
// nothing researched.
class ScienceHelper {
 public:
  using Progress = msg::ScienceResearchProgress;

  static constexpr int FamilyTechRootId = 1;
  static constexpr int GardenTechRootId = 101;

  static Progress CreateDefaultProgress();
  // Pads or trims the seats to their fixed number.
  static void EnsureResearcherSlots(Progress& progress);

  // ---- The tree
  static const cfg::ScienceTree* GetNodeCfg(int techId);
  static int GetEffectiveMaxLevel(const cfg::ScienceTree& row);
  static int GetLevelCost(const cfg::ScienceTree& row);
  static int GetNodeLevel(int techId);
  static int GetNodeLevel(const Progress* progress, int techId);
  static bool HasIncompleteTech(const Progress* progress = nullptr);
  // Each prerequisite needs one level, not all of them.
  static bool ArePrerequisitesMet(int techId);
  static bool ArePrerequisitesMet(const Progress* progress, int techId);
  static bool CanResearchMore(int techId);
  static bool CanResearchMore(const Progress* progress, int techId);
  static bool CanAffordResearch(int techId);
  static std::string FormatTechNotifyContent(const cfg::ScienceTree* row, bool includeCost);

  static bool IsResearcherSlotUnlocked(int seat);
  static bool IsResearcherSlotUnlocked(const Family* family, const Progress* progress, int seat);
  static bool IsScienceFeatureUnlocked();
  static std::optional<cfg::ItemPrice> GetResearcherUnlockPrice(int seat);
  // The highest row that the calligraphy value reaches; null when none.
  static const cfg::ScienceResearch* GetResearcherBonus(int calligraphy);
  static int CalcAnnualResearchPoints();
  static int CalcAnnualResearchPoints(const Family* family, const Progress* progress);

  static int GetPlotLimitFromResearch();
  static int GetRollMaxFromResearch();
  static int GetApLimitFromResearch();
  // Why the player may not put up a new one of the template, or nothing: research still to be done, or for an
  // industry node, a node the family has not opened either. Placing asks it through the map's new-build lock.
  static Refusal BuildLockRefusal(int buildId);
  // 0 when none.
  static int GetIndustryNodeIdUnlockedByTech(int techId);
  static int GetBuildTemplateIdUnlockedByTech(int techId);

  // ---- Red dots
  static bool IsResearcherSlotAppointableRedDot(int seat);
  static bool NeedShowResearcherAppointRedDot();
  static bool IsTechResearchableRedDot(int techId);
  static bool NeedShowFamilyTechResearchableRedDot();
  static bool NeedShowGardenTechResearchableRedDot();

 private:
  static bool IsNodeCompleted(int techId);
  static bool IsNodeCompleted(const Progress* progress, int techId);
  // Whether a completed tech unlocks the building template.
  static bool IsBuildUnlockedByResearch(int buildId);
  // True as well when no tech unlocks it.
  static bool IsBuildAvailableByResearch(int buildId);
  // The first tech that unlocks it and is not complete, else the first complete one; null when none does.
  static const cfg::ScienceTree* TryGetUnlockTechForBuild(int buildId);

  static const std::vector<int>& GetPrerequisiteIds(int techId);
  static std::string FormatTechEffectDesc(const cfg::ScienceTree* row);
  // ---- Researchers
  static int GetLevelGrantedResearcherSlots(const Family* family);
  static bool HasIdleAssignableResearcherMember(const Family* family);
  // ---- Effects read elsewhere
  static int SumLevelByEffect(const Progress* progress, cfg::ResearchEffectType effect);
  static bool NeedShowTechResearchableRedDotUnderRoot(int rootId);
};

}  // namespace qelmara
