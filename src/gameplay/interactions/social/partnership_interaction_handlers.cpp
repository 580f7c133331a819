/*
 * Handles three ways of stepping into a clan member's partnerships: exposing an affair, forcing a
 * separation and raising a side partner to principal spouse. Each Execute checks Ap first, closes
 * the host UI and opens a confirmation; the real work runs in the confirm callback. Because the
 * world may change while the dialog is open, the callbacks carry role ids and look roles up again
 * where they need them. TryCompleteInteraction is the gate in each callback, and success feedback
 * and OnCompleted follow only after it has passed.
 */
#include "gameplay/interactions/social/partnership_interaction_handlers.h"

#include <fmt/format.h>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr char kCannotDivorceTip[] = "当前无法休离";

using namespace InteractionSupport;

// Shared first test of the three CanShow methods. They read it before their own conditions, so a
// dead target or one outside the clan is turned away early.
bool IsLivingClanMember(const RoleBasic* actor, const RoleBasic* target) {
  return IsAliveOther(actor, target) && IsLivingMember(target);
}

}  // namespace

// ---- Catching an affair

int CatchAffairInteractionHandler::InteractionId() const { return RoleInteractionComponent::CatchAffair; }

// One living lover is enough. Ids that no longer resolve to a living role are skipped, so a list
// holding only the dead gives false, as does an empty one.
bool CatchAffairInteractionHandler::HasAliveSecretLover(const RoleBasic* target) {
  if (target == nullptr) return false;
  for (const RoleId id : target->secretLoverIdList()) {
    if (FindAlive(id) != nullptr) return true;
  }
  return false;
}

bool CatchAffairInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsLivingClanMember(actor, target) && HasAliveSecretLover(target);
}

// True means that the confirmation was opened, not that an affair was exposed. The outcome of
// TryCatch is not passed back, since it runs from the dialog.
bool CatchAffairInteractionHandler::Execute(RoleBasic&, RoleBasic& target,
                                            const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  // Closed only after the Ap check, so a refused attempt leaves the player in the menu.
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  Confirm("提示",
          RoleInteractions().BuildConfirmMessage(InteractionId(), "你决意派人暗查" + target.fullName() + "的奸情？"),
          [targetId, context] { TryCatch(targetId, context); });
  return true;
}

bool CatchAffairInteractionHandler::TryCatch(RoleId targetId, const RoleInteractionExecuteContext& context) {
  // The story cannot be taken back, so it starts only once nothing else can refuse.
  if (!RoleInteractions().CanCompleteInteraction(targetId, RoleInteractionComponent::CatchAffair)) return false;
  GameEventActivationContext activation;
  activation.RoleId1 = targetId;
  // A null result means the story did not start. Returning at this point comes before
  // TryCompleteInteraction, so the failed attempt is not completed.
  if (GameEventManager::Instance().TryActivateAndShowUI(AffairEventGraphId, activation) == nullptr) {
    return Refuse("无法发动捉奸");
  }
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::CatchAffair)) return false;
  PlaySuccess();
  Finish(context.OnCompleted);
  return true;
}

// ---- Forced divorce

int ForcedDivorceInteractionHandler::InteractionId() const { return RoleInteractionComponent::ForcedDivorce; }

// Side partners are ruled out first, so a role is never treated as both: an active side partner
// gives false here whatever GetActivePrimaryPartner would return.
bool ForcedDivorceInteractionHandler::HasRealPrimarySpouse(const RoleBasic* role) {
  return role != nullptr && !FamilyFactionMemberHelper::IsActiveSidePartnerSubject(role) &&
         GenealogyRules::GetActivePrimaryPartner(role) != nullptr;
}

// Faction 0 counts as belonging to no house, so such a role is not an outer member even if it is
// of the player's clan.
bool ForcedDivorceInteractionHandler::IsOuterHouseMember(const RoleBasic* role) {
  return role != nullptr && role->factionId() != 0 && IsOfPlayerClan(role) &&
         !FamilyFactionHelper::IsMainHouseMember(role);
}

// A book with surname 王 gives "外家・王". A null role, a missing book or an empty surname gives the
// bare "外家".
std::string ForcedDivorceInteractionHandler::ResolveOuterHouseName(const RoleBasic* role) {
  const GenealogyBook* book = role != nullptr ? GenealogyManager::Instance().Get(role->factionId()) : nullptr;
  return book != nullptr && !book->surname().empty() ? "外家・" + book->surname() : std::string("外家");
}

bool ForcedDivorceInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsLivingClanMember(actor, target) &&
         (FamilyFactionMemberHelper::IsActiveSidePartnerSubject(target) || HasRealPrimarySpouse(target));
}

// Wording for a separation without an exposed affair. The amounts come from the same constants
// that ApplyNoFaultPenalties uses, so text and effect change together: 20 prestige, and for an
// outer house 10 loyalty as well. The question is appended last, so callers pass it as a finished
// sentence.
std::string ForcedDivorceInteractionHandler::BuildNoFaultAction(const RoleBasic& target, bool isOuter,
                                                                const std::string& question) {
  if (isOuter) {
    return fmt::format("强行休离将损失{}家族威望，并损失{}{}点忠诚。{}", InfluencePenalty,
                       ResolveOuterHouseName(&target), LoyaltyPenalty, question);
  }
  return fmt::format("强行休离将损失{}家族威望。{}", InfluencePenalty, question);
}

bool ForcedDivorceInteractionHandler::Execute(RoleBasic&, RoleBasic& target,
                                              const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  // An active side master decides the kind of separation. The primary spouse is examined only when
  // there is no such master.
  const RoleBasic* master = FamilyFactionMemberHelper::TryGetActiveSideMaster(&target);
  const bool isSide = master != nullptr;
  if (!isSide && !HasRealPrimarySpouse(&target)) return Refuse(kCannotDivorceTip);

  // Fault is settled when the dialog is built and handed to TryDivorce, so the terms carried out
  // are those the player was shown, even if the flag changes in between.
  const bool hasFault = HasFlag(&target, GlobalDefines::角色Flag_奸情败露);
  const bool isOuter = IsOuterHouseMember(&target);
  Invoke(context.CloseHostUI);
  const std::string name = target.fullName();
  const std::string masterName = master != nullptr ? master->fullName() : std::string("主人");
  std::string message;
  if (!isSide) {
    message = hasFault ? name + "奸情败露，有亏于配偶。是否勒令其与正配离异？"
                       : BuildNoFaultAction(target, isOuter, "是否勒令" + name + "与正配离异？");
  } else {
    message = hasFault ? name + "奸情败露。是否勒令其与" + masterName + "脱离侧室？"
                       : BuildNoFaultAction(target, isOuter, "是否勒令" + name + "与" + masterName + "脱离侧室？");
  }
  const RoleId targetId = target.id();
  Confirm("提示", RoleInteractions().BuildConfirmMessage(InteractionId(), message),
          [targetId, isSide, hasFault, context] { TryDivorce(targetId, isSide, hasFault, context); });
  return true;
}

// Second half of Execute, run on confirmation. It tests again that the target lives, is of the
// clan and still has the kind of partner the dialog spoke of. isSide is kept from the dialog, so a
// bond that has changed kind is refused and the other kind is not dissolved in its place.
bool ForcedDivorceInteractionHandler::TryDivorce(RoleId targetId, bool isSide, bool hasFault,
                                                 const RoleInteractionExecuteContext& context) {
  const RoleBasic* target = FindAlive(targetId);
  if (target == nullptr || !IsOfPlayerClan(target)) return false;
  // Resolved before the divorce calls below, so the penalties do not depend on what those calls
  // leave in the marriage records.
  RoleId partnerId = 0;
  if (isSide) {
    const RoleBasic* master = FamilyFactionMemberHelper::TryGetActiveSideMaster(target);
    if (master == nullptr) return Refuse(kCannotDivorceTip);
    partnerId = master->id();
  } else {
    if (!HasRealPrimarySpouse(target)) return Refuse(kCannotDivorceTip);
    partnerId = target->curMarryId();
  }
  // Last point of refusal. Separation and penalties come after it, so a failed completion leaves
  // the bond as it was.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::ForcedDivorce)) return false;
  if (isSide) {
    MarryProtocol::DivorceSidePartnership(targetId);
  } else {
    MarryProtocol::Divorce(targetId);
  }
  // Exposed fault replaces the penalties. Its flag is used up here, so the same exposure does not
  // excuse a later separation.
  if (hasFault) {
    RoleProtocol::RemoveRoleFlag(targetId, GlobalDefines::角色Flag_奸情败露);
  } else {
    ApplyNoFaultPenalties(*target, partnerId);
  }
  PlaySuccess();
  Finish(context.OnCompleted);
  return true;
}

// Applies prestige, loyalty and favour in turn. Without a player family only the prestige loss is
// skipped; the other steps still run.
void ForcedDivorceInteractionHandler::ApplyNoFaultPenalties(const RoleBasic& target, RoleId partnerId) {
  if (Family* family = FamilyManager::Instance().myFamily(); family != nullptr)
    family->ModifyInfluence(-InfluencePenalty);
  // The constant is positive and negated here: a house at 50 loyalty would be asked to change by
  // -10. Main house members skip this step.
  if (IsOuterHouseMember(&target)) FamilyFactionLoyaltyHelper::TryModifyLoyalty(target.factionId(), -LoyaltyPenalty);
  RoleProtocol::ApplyFavorModifier(target.id(), GlobalDefines::角色好感_被强行休离);
  // The former partner resents it too. The test leaves out an unset id and keeps the target from
  // getting the modifier twice.
  if (partnerId != 0 && partnerId != target.id()) {
    RoleProtocol::ApplyFavorModifier(partnerId, GlobalDefines::角色好感_被强行休离);
  }
}

// ---- Promoting a concubine

int PromoteConcubineInteractionHandler::InteractionId() const { return RoleInteractionComponent::PromoteConcubine; }

// Walks the family's living roles and returns the first unmarried one with an active side partner
// record for this role. If several fit, list order decides. A master who already has a spouse is
// passed over, since the place to be filled must be empty. Null means that no promotion is
// possible, and both CanShow and Execute rely on that.
RoleBasic* PromoteConcubineInteractionHandler::TryFindEligibleMaster(const RoleBasic* sidePartner) {
  const Family* family = FamilyManager::Instance().myFamily();
  if (sidePartner == nullptr || family == nullptr) return nullptr;
  for (const RoleId id : family->livingRoleList()) {
    RoleBasic* master = FindAlive(id);
    if (master != nullptr && master != sidePartner &&
        GenealogyRules::HasActiveSidePartnerRecord(master, sidePartner->id()) && !master->isMarry()) {
      return master;
    }
  }
  return nullptr;
}

bool PromoteConcubineInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsLivingClanMember(actor, target) && TryFindEligibleMaster(target) != nullptr;
}

bool PromoteConcubineInteractionHandler::Execute(RoleBasic&, RoleBasic& target,
                                                 const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  // Searched again because CanShow only tells that a master exists and does not hand it over.
  const RoleBasic* master = TryFindEligibleMaster(&target);
  if (master == nullptr) return Refuse("当前无法扶正");
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  const RoleId masterId = master->id();
  // The form follows the master's sex: a male master takes a wife, a female master gives an
  // Uxorilocal wedding.
  const MarriageForm form = master->isMale() ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;
  const std::string message = "是否将" + target.fullName() + "扶正，与" + master->fullName() + "举办婚礼？";
  Confirm("提示", RoleInteractions().BuildConfirmMessage(InteractionId(), message),
          [targetId, masterId, form, context] {
            if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::PromoteConcubine))
              return;
            // The master goes first and the promoted partner second. OnCompleted follows as soon
            // as this call returns.
            MarryProtocol::PrepareAndOpenMarryUI(masterId, targetId, form);
            PlaySuccess();
            Finish(context.OnCompleted);
          });
  return true;
}

}  // namespace qelmara
