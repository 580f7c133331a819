#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/marriage/matchmaking/marry_match_component.h"
#include "gameplay/marriage/matchmaking/match_marry_context.h"
#include "gameplay/marriage/procession/fetch_bride_run.h"
#include "gameplay/marriage/propose_marriage_deposit.h"
#include "gameplay/roles/role_types.h"
#include "messages/marry.h"

namespace qelmara {

// The player's marriage business between screens and years. Only the two counters are saved.
class MarryManager : public Singleton<MarryManager>, public ISave {
 public:
  void Save(msg::GameMainData& data) override;
  // Also forgets whatever was under way in the game before.
  void Load(msg::GameMainData& data) override;

  // ---- This year's matchmakings
  int GetMatchmakingTimesCurTurn() const;
  int GetMatchmakingMaxTimesCurTurn() const;
  // Negative when the limit has fallen below the uses already made.
  int GetLastMatchmakingTimesCurTurn() const { return GetMatchmakingMaxTimesCurTurn() - GetMatchmakingTimesCurTurn(); }
  void AddMatchmakingTimes() { SetMatchmakingTimes(GetMatchmakingTimesCurTurn() + 1); }
  void ResetMatchmakingTimes() { SetMatchmakingTimes(0); }

  // ---- Who wants a match
  std::vector<RoleId> GetUnmarriedList() const;
  bool IsMatchmakingRedDotRole(RoleId roleId) const;
  bool NeedShowMatchmakingRedDot() const;

  // ---- The matchmaking in progress
  MarryMatchComponent& matchMarryComponent() { return matchMarryComponent_; }
  MatchMarryContext& matchMarryContext() { return matchMarryContext_; }
  void ResetMatchMarryContext(RoleId roleId, bool isConcubineFlow) { matchMarryContext_ = {roleId, isConcubineFlow}; }

  // ---- The wedding that the wedding screen is about to hold
  MarriageForm pendingMarriageForm() const { return pendingMarriageForm_; }
  bool pendingPartnerIsExistingRole() const { return pendingPartnerIsExistingRole_; }
  void SetPendingMarriage(MarriageForm form, bool partnerIsExistingRole);
  void ClearPendingMarriage() { SetPendingMarriage(MarriageForm::None, false); }

  // ---- From an accepted proposal to the end of the procession
  const std::optional<ProposeMarriageDeposit>& proposeMarriageDeposit() const { return proposeMarriageDeposit_; }
  void SetProposeMarriageDeposit(ProposeMarriageDeposit deposit) { proposeMarriageDeposit_ = std::move(deposit); }
  void ClearProposeMarriageDeposit() { proposeMarriageDeposit_.reset(); }
  int fetchBrideAuspiciousRemain() const { return fetchBrideAuspiciousRemain_; }
  void ResetFetchBrideAuspiciousRemain(int value) { fetchBrideAuspiciousRemain_ = value; }
  void ModifyFetchBrideAuspiciousRemain(int delta) { fetchBrideAuspiciousRemain_ += delta; }
  FetchBrideRun& fetchBrideRun() { return fetchBrideRun_; }

 private:
  void SetMatchmakingTimes(int times);

  msg::MatchmakingInfo matchmakingInfo_;  // Uses counted in another turn read as none, so no yearly step is needed.
  MarryMatchComponent matchMarryComponent_;
  MatchMarryContext matchMarryContext_;
  MarriageForm pendingMarriageForm_ = MarriageForm::None;
  bool pendingPartnerIsExistingRole_ = false;
  std::optional<ProposeMarriageDeposit> proposeMarriageDeposit_;
  int fetchBrideAuspiciousRemain_ = 0;
  FetchBrideRun fetchBrideRun_;
};

}  // namespace qelmara
