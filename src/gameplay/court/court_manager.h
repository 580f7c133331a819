#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/court/court.h"

namespace qelmara {

namespace cfg {
struct CourtRank;
struct CourtTask;
struct CourtDonate;
}  // namespace cfg

enum class OfficialType { None = 0, Civil = 1, Military = 2 };

// The officials at court: one record for each person in office, with rank, merit and the task at hand.
class CourtManager : public Singleton<CourtManager>, public IGameTurn, public ISave {
 public:
  static constexpr int DonateIdSmallCopper = 1;
  static constexpr int DonateIdLargeCopper = 2;
  static constexpr int DonateIdYuanbao = 3;

  bool IsFeatureEnabled() const { return true; }

  // The rank is clamped to 1 to 9. False when the person already holds office.
  bool AddOfficial(RoleId roleId, OfficialType type, int rank);
  bool ResignOfficial(RoleId roleId);
  bool IsOfficial(RoleId roleId) const;
  msg::OfficialInfo* GetOfficialInfo(RoleId roleId);
  const msg::OfficialInfo* GetOfficialInfo(RoleId roleId) const;

  // Family 0 is the player's in all of these.
  // Merit first, then progress, then the smaller role id.
  std::vector<const msg::OfficialInfo*> GetFamilyOfficialsByRank(int rank, FamilyId familyId = 0) const;
  int GetFamilyTotalInfluencePerYear(FamilyId familyId = 0) const;
  bool HasFamilyOfficial(FamilyId familyId = 0) const;
  int GetFamilySpySuccessRateSum(FamilyId familyId = 0) const;

  static std::string GetRankTitleByRank(int rank);
  static const cfg::CourtTask* GetTaskConfig(int taskId);
  static const cfg::CourtDonate* GetDonateConfig(int donateId);
  static int GetNeedMerit(int rank);
  static int GetNeedProgress(int rank);
  static int GetAutoProgress(int rank);

  bool IsTaskCompleted(RoleId roleId) const;
  bool CanDonate(RoleId roleId) const;
  // Adds the donation's progress and gives the task's flattery line for it. Charges nothing.
  bool TryDonate(RoleId roleId, int donateId, std::string& flatterText);
  bool CanOfficialDonateForRedDot(RoleId roleId) const;
  bool AnyFamilyOfficialCanDonateForRedDot() const;
  // A new rank starts afresh: no merit, a new task.
  bool TrySetOfficialRank(RoleId roleId, int rank);

  void GameTurnEnd() override;
  void GameTurnStart() override;
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

 private:
  static int GetInfluencePerYearByRank(int rank);
  static const cfg::CourtRank* GetRankConfig(int rank);
  static std::string GetFlatterText(int taskId, int donateId);
  static void AssignRandomTask(msg::OfficialInfo& info, int excludeTaskId);
  static bool IsTaskFull(const msg::OfficialInfo& info);
  static void AddTaskProgress(msg::OfficialInfo& info, int amount);
  bool BelongsTo(const msg::OfficialInfo& info, FamilyId familyId, bool aliveOnly) const;

  OrderedMap<RoleId, msg::OfficialInfo> officialMap_;
};

}  // namespace qelmara
