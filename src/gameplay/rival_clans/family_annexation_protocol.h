#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "core/refusal.h"

namespace qelmara {

class BuildBasic;
class Family;
class RoleBasic;
struct TheClanMergeUIParam;

// Folds one clan into another: its living members, land, buildings, node types and servants pass to the receiver,
// and the absorbed clan is sealed as destroyed.
class FamilyAnnexationProtocol {
 public:
  // A clan annexed as a scheme reward must hold fewer cells than this.
  static constexpr int SmallClanMaxLandCount = 4;

  // The counts are what the annexation brings, measured before it runs.
  struct Result {
    bool succeeded = false;
    Refusal refusal;
    int MemberCount = 0;
    int LandCount = 0;
    int IndustryCount = 0;
  };

  static Result TryAnnex(FamilyId absorbedFamilyId, FamilyId receiverFamilyId, bool showMergeUi,
                         bool validateSchemeAcceptCond, std::optional<int> keepActiveSchemeId,
                         const RoleBasic* heirChildForUi);
  // Why the player may not annex the clan as a scheme reward.
  static Refusal AnnexAcceptRefusal(const Family* target);

 private:
  static const RoleBasic* PickEldestLivingChild(const RoleBasic* leader);
  static std::vector<RoleBasic*> CollectAllAliveMembers(const Family* family);
  // Placed by the world's data or of a kind that belongs to nobody: it outlives its owner.
  static bool IsPersistentWorldBuild(BuildUnitId unitId);

  static bool WouldExceedPlotLimitAfterMerge(const Family* receiver, const Family* absorbed);
  static int CountLandToMerge(const Family* receiver, const Family* absorbed);
  static Result BuildPreviewResult(const Family* absorbed, const Family* receiver);
  static TheClanMergeUIParam CreateClanMergeSnapshot(const Family* absorbed, const Family* receiver,
                                                     bool isPlayerAbsorbed, const RoleBasic* heirChild);
  static void PerformAnnexation(Family* absorbed, Family* receiver);
  static int CountAnnexedIndustryNodes(const Family* family);
  static int CountAnnexedBuilds(const Family* family);
  static bool IsFamilyMansionBuild(const BuildBasic* build, const Family* family);
  static void CleanupSchemesBeforeAnnexation(FamilyId targetFamilyId, std::optional<int> keepActiveSchemeId);
  static void MergeEstate(Family& absorbed, Family& receiver);
  static void DestroyAbsorbedFamilyMansion(Family& family);
  static void DestroyAbsorbedRemainingBuilds(Family& family);
  static void DestroyAbsorbedBuild(BuildBasic* build, Family& owner);
  static void SealDestroyedFamily(Family& family);
  static void RefreshMapAfterAnnexation(FamilyId absorbedFamilyId);
};

}  // namespace qelmara
