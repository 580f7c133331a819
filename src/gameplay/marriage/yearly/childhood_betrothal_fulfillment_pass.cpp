/*
 * Goes through the living roles and settles each childhood promise that both sides still hold. A
 * pair may wait until grown, lose the promise, marry at once or be put to the player. Marrying at
 * once clears the promise through CompletePrimaryMarriage, while asking the player leaves it
 * standing, so the same pair can come up again on a later run.
 */
#include "gameplay/marriage/yearly/childhood_betrothal_fulfillment_pass.h"

#include <algorithm>
#include <unordered_set>

#include "base/diagnostics/log.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {
namespace {

constexpr int kOldPromiseGraphId = 21003;

// Both orders of the two ids count as the same pair, which keeps a second event from being raised
// while the first is still active.
bool HasPendingSuddenForPair(RoleId a, RoleId b) {
  const auto active = GameEventManager::Instance().GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN);
  return std::ranges::any_of(active, [&](const GameEventInstance* event) {
    if (event->GraphId() != kOldPromiseGraphId) return false;
    return (event->RoleId1() == a && event->RoleId2() == b) || (event->RoleId1() == b && event->RoleId2() == a);
  });
}

void AskPlayer(const RoleBasic& mine, const RoleBasic& other) {
  if (HasPendingSuddenForPair(mine.id(), other.id())) return;
  GameEventActivationContext context;
  context.RoleId1 = mine.id();
  context.RoleId2 = other.id();
  context.FamilyId1 = other.familyId();
  if (GameEventManager::Instance().TryActivate(kOldPromiseGraphId, context) == nullptr) {
    LogWarning("[ChildhoodBetrothal] 激活催亲旧约失败: my={}, other={}", mine.id(), other.id());
  }
}

void CompleteTakeWife(RoleBasic& a, RoleBasic& b) {
  // The man goes first. This relies on TryFulfillPair having ruled out two roles of the same sex.
  MarryProtocol::CompletePrimaryMarriage(a.isMale() ? a : b, a.isMale() ? b : a, MarriageForm::TakeWife);
}

void TryFulfillPair(RoleBasic& a, RoleBasic& b) {
  // Being too young is no reason to drop the promise; it stays for a later year.
  if (!a.isAdult() || !b.isAdult()) return;
  if (a.isMale() == b.isMale() || !a.CanPrimaryMarry() || !b.CanPrimaryMarry()) {
    return RoleProtocol::ClearChildhoodBetrothal(a.id());
  }
  const bool aIsMine = MarryFlowUtils::IsMyFamilyMember(&a);
  // Equal answers mean both belong to the player's family or neither does, so there is nobody to
  // ask.
  if (aIsMine == MarryFlowUtils::IsMyFamilyMember(&b)) return CompleteTakeWife(a, b);
  AskPlayer(aIsMine ? a : b, aIsMine ? b : a);
}

}  // namespace

void ChildhoodBetrothalFulfillmentPass::Run() {
  RoleManager& roles = RoleManager::Instance();
  std::unordered_set<RoleId> handled;
  for (RoleBasic* role : roles.CollectAllAliveRoles()) {
    if (handled.contains(role->id()) || !RoleProtocol::HasChildhoodBetrothal(role->id())) continue;
    RoleBasic* betrothed = roles.GetAliveRole(RoleProtocol::GetChildhoodBetrothalPartnerId(role->id()));
    // A promise must be held from both sides by living roles; a one-sided one is dropped.
    if (betrothed == nullptr || RoleProtocol::GetChildhoodBetrothalPartnerId(betrothed->id()) != role->id()) {
      RoleProtocol::ClearChildhoodBetrothal(role->id());
      continue;
    }
    // Only the partner needs marking, as the loop has already reached this role. Without it, a
    // pair left waiting or asked about would be handled twice.
    handled.insert(betrothed->id());
    TryFulfillPair(*role, *betrothed);
  }
}

}  // namespace qelmara
