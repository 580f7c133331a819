/*
 * Offers a child of the player's clan as a match for a child of another clan. Execute opens a
 * picker of fitting children, OnChildPicked shows two offers with their chances, and TryPropose
 * takes payment and rolls. Only ids pass between these steps, and each looks the roles up again,
 * since either child may have changed while a dialog was open. The living parents' favour towards
 * the player's family sets the chance.
 */
#include "gameplay/interactions/social/childhood_betrothal_interaction_handler.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// Each parent's favour weighs half when both live.
const int& kOneParentFactor = GlobalDefines::娃娃亲单亲好感加成上限;
// Both names are references, so the defines are read when a rate is worked out and not copied at
// start-up.
const int& kBothParentsFactor = GlobalDefines::娃娃亲双亲好感加成上限;

}  // namespace

int ChildhoodBetrothalInteractionHandler::InteractionId() const { return RoleInteractionComponent::ChildhoodBetrothal; }

// Null is tested first, as the rest reads through the pointer. The last test asks for a family
// that the family manager knows as an NPC one, so a family id other than 0 is not enough.
bool ChildhoodBetrothalInteractionHandler::IsEligibleTarget(const RoleBasic* target) {
  return target != nullptr && !target->isDead() && target->familyId() != 0 && !target->isAdult() &&
         !target->isMarry() && !IsOfPlayerClan(target) && !RoleProtocol::HasChildhoodBetrothal(target->id()) &&
         FamilyManager::Instance().GetNpcFamily(target->familyId()) != nullptr;
}

// Repeats the picker's filters for one child and adds the clan, betrothal and kinship tests. Of
// the target it looks only at sex and kinship, so TryPropose also calls IsEligibleTarget.
bool ChildhoodBetrothalInteractionHandler::IsEligibleMyChild(const RoleBasic* member, const RoleBasic* target) {
  return member != nullptr && target != nullptr && !member->isDead() && !member->isAdult() && !member->isMarry() &&
         member->isMale() != target->isMale() && IsOfPlayerClan(member) &&
         !RoleProtocol::HasChildhoodBetrothal(member->id()) && !GenealogyRules::IsCloseKinForbidden(member, target);
}

// Looks at the target only. Whether the player's clan has a child to offer comes out in the
// picker.
bool ChildhoodBetrothalInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return actor != target && IsEligibleTarget(target);
}

RoleListQueryParam ChildhoodBetrothalInteractionHandler::BuildMyFamilyChildQuery(const RoleBasic& target) {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isDead = false;
  query.isAdult = false;
  query.isMarried = false;
  query.isMale = !target.isMale();
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = true;
  // Betrothal and kinship depend on more than the query's fields, so the query is run once here to
  // find the children to exclude, and the picker then gets it with those ids left out.
  for (const RoleBasic* member : RoleListQuery::Find(query)) {
    if (RoleProtocol::HasChildhoodBetrothal(member->id()) || GenealogyRules::IsCloseKinForbidden(member, &target)) {
      query.excludedRoles.insert(member->id());
    }
  }
  return query;
}

// An id of 0 means no parent on record. A dead parent counts as absent too, which moves the rate
// to the one-parent or no-parent case.
RoleBasic* ChildhoodBetrothalInteractionHandler::GetLivingParent(RoleId parentId) {
  return parentId != 0 ? RoleManager::Instance().GetAliveRole(parentId) : nullptr;
}

int ChildhoodBetrothalInteractionHandler::CalcBetrothalSuccessRate(const RoleBasic* target, int bonus) {
  if (target == nullptr) return 0;
  const RoleBasic* father = GetLivingParent(target->fatherId());
  const RoleBasic* mother = GetLivingParent(target->motherId());
  // Used only when neither parent lives; a living parent's favour replaces this base and is not
  // added to it.
  int rate = bonus + GlobalDefines::娃娃亲无父母基础成功率;
  if (father != nullptr && mother != nullptr) {
    // Each share is divided on its own and loses its fraction. With a factor of 50 and two favours
    // of 33, each gives 33 * 50 / 100 = 16, so the parents add 32 and not 33.
    rate = bonus + father->favorToPlayerFamily() * kBothParentsFactor / 100 +
           mother->favorToPlayerFamily() * kBothParentsFactor / 100;
  } else if (const RoleBasic* parent = father != nullptr ? father : mother; parent != nullptr) {
    rate = bonus + parent->favorToPlayerFamily() * kOneParentFactor / 100;
  }
  // Low favour cannot push the rate below 0, nor can the bonus lift it above 100.
  return std::clamp(rate, 0, 100);
}

bool ChildhoodBetrothalInteractionHandler::Execute(RoleBasic&, RoleBasic& target,
                                                   const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  // The picker answers after Execute has returned, so the callback holds the target's id and a
  // copy of the context and no reference to the role.
  MarriagePresenter().ShowRolePicker(BuildMyFamilyChildQuery(target), [targetId, context](RoleId memberId) {
    MarriagePresenter().CloseRolePicker();
    OnChildPicked(targetId, memberId, context);
  });
  return true;
}

bool ChildhoodBetrothalInteractionHandler::OnChildPicked(RoleId targetId, RoleId memberId,
                                                         const RoleInteractionExecuteContext& context) {
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  // Also covers a role that no longer exists, as IsEligibleMyChild answers false for null.
  if (!IsEligibleMyChild(member, target)) return Refuse(UnavailableTip);
  const std::string content =
      "欲与" + target->fullName() + "定下娃娃亲，以" + member->fullName() + "相配。\n对方父母好感影响应允几率。\n" +
      fmt::format("小额定亲成功率：{}%\n", CalcBetrothalSuccessRate(target, 0)) +
      fmt::format("携带重金成功率：{}%", CalcBetrothalSuccessRate(target, GlobalDefines::重金定亲成功率加成)) +
      RoleInteractions().BuildCostApConfirmSuffix(RoleInteractionComponent::ChildhoodBetrothal);
  // Price and bonus are captured together, so each button rolls with the bonus that was used for
  // the percentage in its text.
  const auto offer = [targetId, memberId, context](cfg::ItemPrice price, int bonus) {
    return [targetId, memberId, context, price, bonus] { TryPropose(targetId, memberId, price, bonus, context); };
  };
  ShowOptions("定下娃娃亲", content,
              {Option("小额定亲", offer(GlobalDefines::小额定亲消耗, 0), GlobalDefines::小额定亲消耗),
               Option("携带重金", offer(GlobalDefines::重金定亲消耗, GlobalDefines::重金定亲成功率加成),
                      GlobalDefines::重金定亲消耗),
               GiveUp()});
  return true;
}

bool ChildhoodBetrothalInteractionHandler::TryPropose(RoleId targetId, RoleId memberId, cfg::ItemPrice price, int bonus,
                                                      const RoleInteractionExecuteContext& context) {
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  if (target == nullptr || member == nullptr) return false;
  // Both children are checked again, as either may have died, grown up or been promised elsewhere
  // since the offers were shown.
  if (!IsEligibleTarget(target) || !IsEligibleMyChild(member, target)) return Refuse("双方已无法定下娃娃亲");
  // The price is checked before the completion step, because that step spends action points and
  // nothing here returns them if the money then falls short.
  if (!CheckPrice(price)) return false;
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::ChildhoodBetrothal) ||
      !ChargePrice(price)) {
    return false;
  }
  // Worked out afresh from the parents' present favour, so it can differ from the percentage shown
  // earlier.
  const int rate = CalcBetrothalSuccessRate(target, bonus);
  // A rate of 35 accepts rolls of 1 to 35. At 0 every roll is refused, and at 100 none is.
  if (GameRng::Range(1, 100) > rate) {
    PlayFailure();
    ShowTips("对方族中未允，此议作罢");
  } else if (GenealogyRules::IsCloseKinForbidden(member, target)) {
    PlayFailure();
    ShowTips(GenealogyRules::CloseKinForbiddenTip);
  } else if (RoleProtocol::BindChildhoodBetrothal(memberId, targetId)) {
    // The favour is granted only once the bond has been made; a refused roll or a failed bind
    // leaves it out.
    RoleProtocol::ApplyFavorModifier(targetId, GlobalDefines::角色好感_定下娃娃亲);
    PlaySuccess();
    ShowTips("两家已定娃娃亲：" + member->fullName() + " 与 " + target->fullName());
  } else {
    PlayFailure();
    ShowTips("定亲未成");
  }
  // Reached by all outcomes of the roll, since the cost has been paid by now. The early returns
  // above skip it.
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
