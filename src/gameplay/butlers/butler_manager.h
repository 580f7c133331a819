#pragma once

#include <optional>
#include <vector>

#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "messages/economy/butler.h"

namespace qelmara {

namespace cfg {
struct ButlerPetition;
}
class RoleBasic;

// The butler's office: this year's petitions, the three rosters of the clan's youth, the caravan and the refugee
// teams that wait. The lists hold copies, never the records of the save root.
class ButlerManager : public Singleton<ButlerManager>, public ISave, public IGameTurn {
 public:
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;
  void GameTurnEnd() override;
  void GameTurnStart() override;

  // ---- Read-only views
  const std::vector<msg::ButlerRequest>& requestList() const { return requestList_; }
  const std::vector<msg::FocusTrainEntry>& focusTrainEntries() const { return focusTrainEntries_; }
  const std::vector<RoleId>& socialTrainRoleIds() const { return socialTrainRoleIds_; }
  const std::vector<RoleId>& homeRestRoleIds() const { return homeRestRoleIds_; }
  int refugeeTeamCount() const { return refugeeTeamCount_; }
  const std::optional<msg::AutoTradeTrip>& autoTradeTrip() const { return autoTradeTrip_; }
  const msg::AutoTradeTrip* autoTradeTripOrNull() const { return autoTradeTrip_ ? &*autoTradeTrip_ : nullptr; }
  AutoTradeComponent& autoTrade() { return autoTrade_; }
  const AutoTradeComponent& autoTrade() const { return autoTrade_; }
  const std::vector<msg::HandPick>& handPicks() const { return handPicks_; }

  // ---- For ButlerProtocol only
  std::vector<msg::ButlerRequest>& GetRequestListForProtocol() { return requestList_; }
  std::vector<msg::FocusTrainEntry>& GetFocusTrainListForProtocol() { return focusTrainEntries_; }
  std::vector<RoleId>& GetSocialTrainListForProtocol() { return socialTrainRoleIds_; }
  std::vector<RoleId>& GetHomeRestListForProtocol() { return homeRestRoleIds_; }
  std::optional<msg::AutoTradeTrip>& GetAutoTradeTripForProtocol() { return autoTradeTrip_; }
  void SetAutoTradeTripForProtocol(std::optional<msg::AutoTradeTrip> trip) { autoTradeTrip_ = std::move(trip); }
  void SetRefugeeTeamCountForProtocol(int count) { refugeeTeamCount_ = count < 0 ? 0 : count; }
  std::vector<msg::HandPick>& GetHandPicksForProtocol() { return handPicks_; }

  // ---- Petitions
  static const cfg::ButlerPetition* GetPetitionConfig(const msg::ButlerRequest* request);
  static RoleId GetRequestRoleId(const msg::ButlerRequest* request);
  int FindOuterMarriageIndex(RoleId roleId) const;
  bool HasOuterMarriageBless(RoleId roleId) const { return FindOuterMarriageIndex(roleId) >= 0; }
  int CountUnexecuted() const;
  // A petition to read that is not done yet.
  bool HasUnreadPetitions() const;
  bool NeedShowRequestRedDot() const;

  // ---- Focus training
  int FindFocusTrainIndex(RoleId roleId) const;
  bool IsInFocusTrain(RoleId roleId) const { return FindFocusTrainIndex(roleId) >= 0; }
  const msg::FocusTrainEntry* GetFocusTrainEntry(RoleId roleId) const;
  void PruneInvalidFocusTrain();

  bool IsInSocialTrain(RoleId roleId) const { return FindSocialTrainIndex(roleId) >= 0; }
  // May be sent without displacing anything.
  bool IsEligibleSocialTrainIdle(const RoleBasic* role) const;
  void PruneInvalidSocialTrain();

  // ---- Home rest
  bool IsInHomeRest(RoleId roleId) const { return FindHomeRestIndex(roleId) >= 0; }
  void PruneInvalidHomeRest();
  // This year's copper, after pruning.
  int GetHomeRestTotalAnnualCost();

  // ---- The caravan
  // On its way with more than it can carry.
  bool HasOverloadedAutoTradeInTransit() const;
  bool NeedShowAutoTradeClaimRedDot() const { return HasUnclaimedAutoTrade(); }
  bool NeedShowAutoTradeDepartRedDot() const;
  bool NeedShowAppointTradeLeaderRedDot() const;

  // ---- The household tab
  bool NeedShowVacantDutyRedDot() const;
  bool NeedShowHouseholdRedDot() const;

 private:
  // ---- Social training
  int FindSocialTrainIndex(RoleId roleId) const;
  // A member's place in the list is the slot that prices it.
  int FindHomeRestIndex(RoleId roleId) const;
  bool HasUnclaimedAutoTrade() const;
  std::vector<msg::ButlerRequest> requestList_;
  std::vector<msg::FocusTrainEntry> focusTrainEntries_;
  std::vector<RoleId> socialTrainRoleIds_;
  std::vector<RoleId> homeRestRoleIds_;
  std::optional<msg::AutoTradeTrip> autoTradeTrip_;
  int refugeeTeamCount_ = 0;
  std::vector<msg::HandPick> handPicks_;
  AutoTradeComponent autoTrade_;
};

}  // namespace qelmara
