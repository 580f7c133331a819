/*
 * Carries out the player's matchmaking commands: each checks its conditions or takes its price
 * first, and changes the manager's state after that. Both ways of starting end in
 * BeginMatchmaking, which spends a use, replaces the shared context and announces the start.
 */
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

void BeginMatchmaking(RoleId roleId, bool isConcubineFlow) {
  MarryManager::Instance().AddMatchmakingTimes();
  MarryManager::Instance().ResetMatchMarryContext(roleId, isConcubineFlow);
  // Published last, so that listeners find the new context and count in place.
  Publish(MarryEvent{MarryEvent::EventType::StartMatch});
}

}  // namespace

// Does not look at the uses left; StartCommonerMatchmaking does so before calling. The family id
// is checked here but not passed on.
bool MarryProtocol::StartMatchmaking(RoleId roleId, FamilyId targetNpcFamilyId) {
  if (RoleManager::Instance().GetAliveRole(roleId) == nullptr) return false;
  if (targetNpcFamilyId != 0 && FamilyManager::Instance().GetFamily(targetNpcFamilyId) == nullptr) return false;
  BeginMatchmaking(roleId, /*isConcubineFlow=*/false);
  return true;
}

bool MarryProtocol::StartConcubineMatchmaking(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return false;
  if (!role->CanTakeConcubine()) return Refuse(CannotTakeConcubineTip);
  if (!role->HasEmptyConcubineSlot()) return Refuse(ConcubineSlotsFullTip);
  if (!MarryFlowUtils::IsMyFamilyMember(role)) return Refuse("仅能为本族成员纳侧室");
  if (MarryManager::Instance().GetLastMatchmakingTimesCurTurn() <= 0) return Refuse(NoMatchmakingLeftTip);
  BeginMatchmaking(roleId, /*isConcubineFlow=*/true);
  return true;
}

bool MarryProtocol::ResetMatchmaking() {
  if (!ItemProtocol::TryPay(GlobalDefines::重置说媒次数)) return false;
  MarryManager::Instance().ResetMatchmakingTimes();
  Publish(MarryEvent{MarryEvent::EventType::ResetMatchmaking});
  return true;
}

// Takes the price and nothing more; SpouseSelection::Redraw draws the new list once this returns
// true.
bool MarryProtocol::ResetMatchMarry() { return ItemProtocol::TryPay(GlobalDefines::切换说媒对象); }

}  // namespace qelmara
