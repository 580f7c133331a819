/*
 * Decides whether a clan member may be paired with a chosen person and opens the flow that
 * follows. Both entry points resolve the ids, ask a refusal function for the first reason against
 * the match, and stop there if one comes back. The interaction is completed before the picker
 * closes, so a failure at that step leaves the picker open. A proposal to someone of the player's
 * own clan skips the interaction and goes straight to the wedding.
 */
#include "gameplay/marriage/proposal/marriage_pick_rules.h"

#include <utility>

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Both free to be wed, and of different sex: the pickers' lists can be widened past their own query.
bool CanWed(const RoleBasic& a, const RoleBasic& b) {
  return a.CanPrimaryMarry() && b.CanPrimaryMarry() && a.isMale() != b.isMale();
}

// Applies the same check to both sides; when both have a reason, that of the first argument is
// given.
Refusal BetrothalRefusal(const RoleBasic* a, const RoleBasic* b) {
  for (const RoleBasic* side : {a, b}) {
    if (Refusal refusal = RoleInteractionComponent::ChildhoodBetrothalRefusal(side, 0)) return refusal;
  }
  return std::nullopt;
}

constexpr char kOwnMemberLeaves[] = "（你的族员脱离家族）";

}  // namespace

// In an uxorilocal match the man moves, otherwise the woman. The player's member is of the other
// sex than the target, so a male target without uxorilocal form means that the player's woman
// leaves.
std::string MarriagePickRules::FormTip(const RoleBasic& target, MarriageForm form) {
  const bool uxorilocal = form == MarriageForm::Uxorilocal;
  if (target.isMale()) return uxorilocal ? "（男方加入你的家族）" : kOwnMemberLeaves;
  return uxorilocal ? kOwnMemberLeaves : "（女方加入你的家族）";
}

// The null checks come first because CanWed dereferences both. The form matters only to the last
// check, on clan leaders.
Refusal MarriagePickRules::ProposeRefusal(const RoleBasic* member, const RoleBasic* target, MarriageForm form) {
  if (member == nullptr) return "请先选择提亲角色";
  if (target == nullptr || !CanWed(*member, *target)) return MarryProtocol::CannotWedTip;
  if (Refusal refusal = BetrothalRefusal(member, target)) return refusal;
  if (GenealogyRules::IsCloseKinForbidden(member, target)) return GenealogyRules::CloseKinForbiddenTip;
  return MarryFlowUtils::FamilyLeaderSubordinateRefusal(member, target, form);
}

bool MarriagePickRules::Propose(RoleId memberId, RoleId targetId, MarriageForm form, const Action& closePicker) {
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  if (const Refusal refusal = ProposeRefusal(member, target, form)) return Refuse(*refusal);

  // Within one clan nobody has to be won over, so there is no offer to make and no bride price.
  if (MarryFlowUtils::IsMyFamilyMember(target)) {
    Invoke(closePicker);
    MarryProtocol::PrepareAndOpenMarryUI(memberId, targetId, form);
    return true;
  }
  if (MarryFlowUtils::WillMyMemberLeaveFamily(member, target, form)) {
    // Returning true here means only that the question was put. The callback runs after this
    // function has returned, so it captures the ids and a copy of closePicker, not the pointers or
    // the reference.
    NotifyManager::Instance().Notify(
        "提示", MarryProtocol::BuildLeaveFamilyConfirmContent(*member, target),
        [memberId, targetId, form, closePicker] {
          // Completed on confirmation and not when the question appears, so backing out uses
          // nothing up.
          if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::ProposeMarriage)) {
            return;
          }
          AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
          Invoke(closePicker);
          RoleManager& roles = RoleManager::Instance();
          // The roles are looked up afresh, as time has passed since the checks. The wedding
          // screen is handed over as the continuation of the bride price.
          MarryProtocol::GrantBridePrice(roles.GetRole(memberId), roles.GetRole(targetId), [memberId, targetId, form] {
            MarryProtocol::PrepareAndOpenMarryUI(memberId, targetId, form);
          });
        });
    return true;
  }
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::ProposeMarriage)) return false;
  Invoke(closePicker);
  MarriagePresenter().ShowProposeMarriageUI(memberId, targetId, form);
  return true;
}

// The flag only chooses the wording of the first tip. The master's own obstacles are reported
// before those of the target.
Refusal MarriagePickRules::ConcubineRefusal(const RoleBasic* master, const RoleBasic* target, bool isTakingConcubine) {
  if (master == nullptr) return isTakingConcubine ? "请先选择纳妾角色" : "请先选择纳侍角色";
  if (!master->CanTakeConcubine()) return MarryProtocol::CannotTakeConcubineTip;
  if (!master->HasEmptyConcubineSlot()) return MarryProtocol::ConcubineSlotsFullTip;
  if (Refusal refusal = RoleInteractionComponent::ChildhoodBetrothalRefusal(master, 0)) return refusal;
  if (GenealogyRules::IsCloseKinForbidden(master, target)) return GenealogyRules::CloseKinForbiddenTip;
  // A side partner must be an unmarried person of the other sex, from a clan that is not giving up its head.
  if (target == nullptr || target->isDead() || !target->CanPrimaryMarry() || master->isMale() == target->isMale()) {
    return MarryProtocol::CannotWedTip;
  }
  if (target->family() == nullptr) return "此人无族可依，无从议纳";
  if (MarryFlowUtils::IsFamilyLeader(target)) return "对方为族长，不可纳为侧室";
  return std::nullopt;
}

bool MarriagePickRules::TakeConcubine(RoleId masterId, RoleId targetId, int interactionId, const Action& closePicker) {
  const RoleBasic* master = RoleManager::Instance().GetRole(masterId);
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  // The target's sex tells a concubine from a male side partner, and so selects both the tip and
  // the screen's mode.
  const bool isTakingConcubine = target != nullptr && !target->isMale();
  if (const Refusal refusal = ConcubineRefusal(master, target, isTakingConcubine)) return Refuse(*refusal);
  // The id comes from the caller, since the two kinds of side partner have separate interactions.
  if (!RoleInteractions().TryCompleteInteraction(targetId, interactionId)) return false;
  Invoke(closePicker);
  MarriagePresenter().ShowTakeConcubineUI(masterId, targetId, isTakingConcubine);
  return true;
}

}  // namespace qelmara
