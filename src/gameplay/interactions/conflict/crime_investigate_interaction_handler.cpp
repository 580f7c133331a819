/*
 * Lets the player's clan use its court officials to prove a role's crimes. Execute checks action
 * points and officials, then offers a normal investigation, which rolls against a success rate,
 * and a paid one, which succeeds without a roll. Both go through TryInvestigate, which repeats the
 * checks on a freshly looked up target. Success sets the grave crime flag on the target, and that
 * flag rules out another investigation.
 */
#include "gameplay/interactions/conflict/crime_investigate_interaction_handler.h"

#include <algorithm>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// A target that already carries the flag has nothing left to prove, so CanShow hides the
// interaction and TryInvestigate refuses it.
bool IsInvestigable(const RoleBasic* actor, const RoleBasic* target) {
  return IsAliveOther(actor, target) && !HasFlag(target, GlobalDefines::角色Flag_犯下重罪);
}

}  // namespace

int CrimeInvestigateInteractionHandler::InteractionId() const { return RoleInteractionComponent::CrimeInvestigate; }

bool CrimeInvestigateInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsInvestigable(actor, target);
}

bool CrimeInvestigateInteractionHandler::HasMyFamilyOfficial() { return CourtManager::Instance().HasFamilyOfficial(0); }

// The clamp turns the officials' sum into a percentage: a sum of 130 becomes 100, and a negative
// one becomes 0.
int CrimeInvestigateInteractionHandler::CalcSuccessRate(FamilyId familyId) {
  return std::clamp(CourtManager::Instance().GetFamilySpySuccessRateSum(familyId), 0, 100);
}

bool CrimeInvestigateInteractionHandler::RollSuccess(int rate) { return RollPercent(rate); }

bool CrimeInvestigateInteractionHandler::Execute(RoleBasic&, RoleBasic& target,
                                                 const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  // Must come before CloseHostUI, so that the player gets the reason while the host UI is still
  // open.
  if (!HasMyFamilyOfficial()) return Refuse(NoOfficialTip);
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  const std::string content = RoleInteractions().BuildConfirmMessage(
      InteractionId(), "欲查实" + target.fullName() + "劣迹，须借朝中耳目。\n查案几率与本族官员人数、品级有关。");
  ShowOptions("犯罪调查", content,
              {Option("正常调查", [targetId, context] { TryInvestigate(targetId, std::nullopt, false, context); }),
               Option(
                   "深挖罪痕",
                   [targetId, context] { TryInvestigate(targetId, GlobalDefines::犯罪调查深挖消耗, true, context); },
                   GlobalDefines::犯罪调查深挖消耗),
               GiveUp("取消")});
  return true;
}

// An empty Refusal means that the investigation may go ahead. The investigator is the main role,
// whoever was passed to Execute as actor.
Refusal CrimeInvestigateInteractionHandler::InvestigateRefusal(const RoleBasic* target) {
  if (!IsInvestigable(RoleManager::Instance().mainRole(), target)) return "当前无法调查此人";
  if (!HasMyFamilyOfficial()) return NoOfficialTip;
  return {};
}

bool CrimeInvestigateInteractionHandler::TryInvestigate(RoleId targetId, std::optional<cfg::ItemPrice> price,
                                                        bool forceSuccess,
                                                        const RoleInteractionExecuteContext& context) {
  if (const Refusal refusal = InvestigateRefusal(RoleManager::Instance().GetRole(targetId))) {
    return Refuse(*refusal);
  }
  if (!CheckPrice(price)) return false;
  // Completion and payment both come before the roll, so an investigation that finds nothing still
  // uses up the interaction. The price is charged only once completion has succeeded.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::CrimeInvestigate) ||
      !ChargePrice(price)) {
    return false;
  }
  // forceSuccess short-circuits the test, so the paid choice neither computes a rate nor rolls.
  if (forceSuccess || RollSuccess(CalcSuccessRate(0))) {
    RoleProtocol::ApplyRoleFlag(targetId, GlobalDefines::角色Flag_犯下重罪);
    PlaySuccess();
    NotifyManager::Instance().SimpleNotify("提示", SuccessNotifyContent);
  } else {
    PlayFailure();
    ShowTips(FailTip);
  }
  // Reached on both outcomes: finding no evidence also counts as a completed interaction.
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
