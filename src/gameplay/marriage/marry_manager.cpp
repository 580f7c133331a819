/*
 * Keeps the player's matchmaking count, the match under way and the state of a pending wedding,
 * and tells which family members still want a match. The count carries the turn it was made in,
 * and reads compare that with the current turn. The list of unmarried members and the red dot
 * share one test of who is free, then each narrows it in its own way.
 */
#include "gameplay/marriage/marry_manager.h"

#include <algorithm>

#include "base/ranges.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

// Older members of the main house are overdue for a match.
constexpr int kRedDotAboveAge = 20;

// The membership test is false for null and must come first, because role->id() is read after it.
bool IsFreeMember(const RoleBasic* role) {
  return MarryFlowUtils::IsMyFamilyMember(role) && !RoleProtocol::HasChildhoodBetrothal(role->id());
}

}  // namespace

void MarryManager::Save(msg::GameMainData& data) {
  *data.mutable_marry_module()->mutable_matchmaking_info() = matchmakingInfo_;
  *data.mutable_marry_module()->mutable_match_marry_info() = matchMarryComponent_.matchMarryInfo();
}

void MarryManager::Load(msg::GameMainData& data) {
  matchmakingInfo_ = data.marry_module().matchmaking_info();
  matchMarryComponent_.ForceUpdate(data.marry_module().match_marry_info());
  // Everything from here on is absent from the save, so it is cleared lest a wedding or procession
  // of the previous game carry over.
  matchMarryContext_ = {};
  ClearPendingMarriage();
  ClearProposeMarriageDeposit();
  ResetFetchBrideAuspiciousRemain(0);
  fetchBrideRun_ = {};
}

int MarryManager::GetMatchmakingTimesCurTurn() const {
  // Three uses stamped in turn 7 read as 0 in turn 8, and the first AddMatchmakingTimes there
  // stores 1.
  return matchmakingInfo_.turn_id() == CurrentTurn() ? matchmakingInfo_.times() : 0;
}

int MarryManager::GetMatchmakingMaxTimesCurTurn() const {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr ? MarryUtils::GetMatchmakingTimesByInfluence(family->influence()) : 0;
}

void MarryManager::SetMatchmakingTimes(int times) {
  // The stamp and the count must be written together, or the count would be read against the wrong
  // turn.
  matchmakingInfo_.set_turn_id(CurrentTurn());
  matchmakingInfo_.set_times(times);
}

std::vector<RoleId> MarryManager::GetUnmarriedList() const {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return {};
  return Filter(family->livingRoleList(), [](RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    return IsFreeMember(role) && role->CanPrimaryMarry() && !FamilyFactionHelper::IsServantHouseMember(role);
  });
}

bool MarryManager::IsMatchmakingRedDotRole(RoleId roleId) const {
  const RoleBasic* role = RoleManager::Instance().GetAliveRole(roleId);
  // IsFreeMember also rejects null, which makes the later reads of role possible.
  if (!IsFreeMember(role) || role->isMarry() || !FamilyFactionHelper::IsMainHouseMember(role)) return false;
  // The leader qualifies at any age; others not at 20 but from 21.
  return MarryFlowUtils::IsFamilyLeader(role) || role->yearAge() > kRedDotAboveAge;
}

bool MarryManager::NeedShowMatchmakingRedDot() const {
  const Family* family = FamilyManager::Instance().myFamily();
  // The uses left can be negative, as with a limit of 2 after 3 uses, hence the test for more than
  // 0.
  return family != nullptr && GetLastMatchmakingTimesCurTurn() > 0 &&
         std::ranges::any_of(family->livingRoleList(), [this](RoleId id) { return IsMatchmakingRedDotRole(id); });
}

void MarryManager::SetPendingMarriage(MarriageForm form, bool partnerIsExistingRole) {
  pendingMarriageForm_ = form;
  pendingPartnerIsExistingRole_ = partnerIsExistingRole;
}

}  // namespace qelmara
