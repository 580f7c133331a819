/*
 * Forms friendships and secret love bonds between a clan member and a target, and ends the main
 * role's own secret love. The two offers share one path: OpenOffer shows a member picker,
 * OnMemberPicked shows a plain and a paid option, and the chosen option calls the handler's
 * attempt function, which checks both people again before Settle completes, charges and rolls. A
 * BondOffer carries what differs between them and is copied into the callbacks. Breaking up takes
 * no roll, only a confirmation.
 */
#include "gameplay/interactions/social/social_bond_interaction_handlers.h"

#include <fmt/format.h>

#include <utility>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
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

// Starting filter for both offers: living members of the player's family in descending age. The
// target is excluded because it may belong to that family itself.
RoleListQueryParam MembersOldestFirst(const RoleBasic& target) {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isDead = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  query.excludedRoles.insert(target.id());
  return query;
}

// Only the favour part is scaled: bonus 20, favour 45 and factor 50 give 20 + 2250 / 100 = 42.
// Favour -45 gives 20 - 22 = -2, as nothing is clamped here. A null target gives 0 and drops the
// bonus as well.
int FavourRate(const RoleBasic* target, int bonus, int factor) {
  // Truncates towards zero, as the dialog shows it.
  return target != nullptr ? bonus + target->favorToPlayerFamily() * factor / 100 : 0;
}

// Picks a member, then offers the plain and the paid way.
struct BondOffer {
  int interactionId;
  // The strings are plain pointers that get copied into callbacks, so they must outlive the
  // dialogs. Literals and static constants do.
  const char* title;
  const char* verb;
  const char* noneTip;
  cfg::ItemPrice paidPrice;
  // Percentage points per 100 favour: factor 50 turns favour 80 into 40%.
  int factor;
  // Percentage points added on top when the player pays; the plain way passes 0.
  int paidBonus;
  // Takes the member first and the target second. It must return false for null, because
  // OnMemberPicked passes lookups to it unchecked.
  bool (*isEligibleMember)(const RoleBasic*, const RoleBasic*);
  // Takes the target first and the member second, the reverse of isEligibleMember. Both are
  // RoleId, so the compiler will not notice a swap.
  bool (*attempt)(RoleId, RoleId, std::optional<cfg::ItemPrice>, int, const RoleInteractionExecuteContext&);
};

// The picked member, before the plain and the paid way are shown.
bool OnMemberPicked(const BondOffer& offer, RoleId targetId, RoleId memberId,
                    const RoleInteractionExecuteContext& context) {
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  // This test also guards the dereferences below, since it rejects a missing member or target.
  if (!offer.isEligibleMember(member, target)) return Refuse(offer.noneTip);
  const int favour = target->favorToPlayerFamily();
  // Shows the two rates side by side. Favour 45, factor 50 and paid bonus 20 read as 22% and 42%.
  // The arithmetic repeats FavourRate and has to change together with it. These are the rates at
  // this moment; Settle reads the favour again for the roll.
  const std::string content = member->fullName() + "欲与" + target->fullName() + offer.verb +
                              "。\n对方对我族情分影响应允几率。\n" +
                              fmt::format("普通结交成功率：{}%\n", favour * offer.factor / 100) +
                              fmt::format("携带元宝成功率：{}%", favour * offer.factor / 100 + offer.paidBonus) +
                              RoleInteractions().BuildCostApConfirmSuffix(offer.interactionId);
  // Nothing is charged by showing the options. The plain way passes no price and no bonus, the
  // paid way passes both, and giving up calls neither attempt.
  ShowOptions(offer.title, content,
              {Option("普通结交", [offer, targetId, memberId,
                                   context] { offer.attempt(targetId, memberId, std::nullopt, 0, context); }),
               Option(
                   "携带元宝",
                   [offer, targetId, memberId, context] {
                     offer.attempt(targetId, memberId, offer.paidPrice, offer.paidBonus, context);
                   },
                   offer.paidPrice),
               GiveUp()});
  return true;
}

// Returns true once the picker is shown, before a member has been chosen. Callers can't learn from
// it whether a bond was made.
bool OpenOffer(const BondOffer& offer, const RoleBasic& target, RoleListQueryParam query,
               const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(offer.interactionId)) return false;
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  MarriagePresenter().ShowRolePicker(std::move(query), [offer, targetId, context](RoleId memberId) {
    // The picker is closed first, so the options or a refusal do not appear on top of it.
    MarriagePresenter().CloseRolePicker();
    OnMemberPicked(offer, targetId, memberId, context);
  });
  return true;
}

// The price, the completion and the roll of an offer whose two people have been checked.
bool Settle(int interactionId, RoleId targetId, RoleId memberId, const std::optional<cfg::ItemPrice>& price, int bonus,
            int factor, const char* bond, const char* declined, void (*bind)(RoleId, RoleId),
            const RoleInteractionExecuteContext& context) {
  // The order matters: a refused completion returns before anything is charged. Both callers run
  // CheckPrice beforehand, so a price that cannot be met is normally turned away before this
  // point.
  if (!RoleInteractions().TryCompleteInteraction(targetId, interactionId) || !ChargePrice(price)) return false;
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  // The favour is read after the row's own source has been applied.
  if (RollPercent(FavourRate(target, bonus, factor))) {
    // The member is passed first, the reverse of this function's own parameter order.
    bind(memberId, targetId);
    PlaySuccess();
    ShowTips(member->fullName() + " 与 " + target->fullName() + " " + bond);
  } else {
    // A declined offer has still used the interaction and the price, since both were settled
    // before the roll.
    PlayFailure();
    ShowTips(target->fullName() + " 未应允，" + declined);
  }
  Finish(context.OnCompleted);
  // True on both outcomes: it says that the attempt was carried through, not that the bond was
  // made. OnCompleted likewise runs either way.
  return true;
}

}  // namespace

// ---- Friends

int FriendInteractionHandler::InteractionId() const { return RoleInteractionComponent::Friend; }

// Runs the query once to find members who are already friends or enemies of the target, adds them
// to the exclusions and returns the query unrun. Callers run it again to get the final list.
RoleListQueryParam FriendInteractionHandler::BuildMyFamilyFriendQuery(const RoleBasic& target) {
  RoleListQueryParam query = MembersOldestFirst(target);
  for (const RoleBasic* member : RoleListQuery::Find(query)) {
    if (member->IsFriend(target.id()) || member->IsEnemy(target.id())) query.excludedRoles.insert(member->id());
  }
  return query;
}

bool FriendInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target) && !RoleListQuery::Find(BuildMyFamilyFriendQuery(*target)).empty();
}

bool FriendInteractionHandler::IsEligibleTarget(const RoleBasic* actor, const RoleBasic* target) {
  return IsAliveOther(actor, target);
}

// Checks one member against the rules that the query applies to the list. A rule changed in one
// place needs the same change in the other, or the picker would offer members who are then
// refused.
bool FriendInteractionHandler::IsEligibleMyMember(const RoleBasic* member, const RoleBasic* target) {
  return member != nullptr && target != nullptr && !member->isDead() && member != target && IsOfPlayerClan(member) &&
         !member->IsFriend(target->id()) && !member->IsEnemy(target->id());
}

bool FriendInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  // The braces fill BondOffer by position, so the order must match its fields. The two equal
  // strings are the title and the verb.
  return OpenOffer({InteractionId(), "结为朋友", "结为朋友", FriendInteractionHandler::UnavailableTip,
                    GlobalDefines::结友携带元宝消耗, RateFactor, PaidBonus, &IsEligibleMyMember, &TryMakeFriend},
                   target, BuildMyFamilyFriendQuery(target), context);
}

// Runs when an option is chosen, so both people are looked up and tested again. The main role
// stands in for the actor, which also refuses the main role as a target.
bool FriendInteractionHandler::TryMakeFriend(RoleId targetId, RoleId memberId, std::optional<cfg::ItemPrice> price,
                                             int bonus, const RoleInteractionExecuteContext& context) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* target = roles.GetRole(targetId);
  const RoleBasic* member = roles.GetRole(memberId);
  if (!IsEligibleTarget(roles.mainRole(), target) || !IsEligibleMyMember(member, target)) {
    return Refuse("双方已无法结为朋友");
  }
  // Tested before Settle, so a missing price is reported while the interaction is still unused.
  if (!CheckPrice(price)) return false;
  return Settle(RoleInteractionComponent::Friend, targetId, memberId, price, bonus, RateFactor, "结为朋友", "结友未成",
                &RoleProtocol::BindFriend, context);
}

// ---- Secret lovers

int SecretLoverInteractionHandler::InteractionId() const { return RoleInteractionComponent::SecretLover; }

namespace {

// A married pair are no one's secret lovers: the offer would pair the target with its own spouse.
bool ArePrimarySpouses(const RoleBasic& a, const RoleBasic& b) {
  // A record on either side is enough, so the pair is recognised even if only one of them names
  // the other.
  return a.curMarryId() == b.id() || b.curMarryId() == a.id();
}

}  // namespace

// Builds on the friend query, so the target's friends and enemies are already left out. Age and
// sex are plain filter fields; an existing affair, kinship and marriage depend on the pair, so
// those members are found by running the query and excluded one by one.
RoleListQueryParam SecretLoverInteractionHandler::BuildMyFamilySecretLoverQuery(const RoleBasic& target) {
  RoleListQueryParam query = FriendInteractionHandler::BuildMyFamilyFriendQuery(target);
  query.isAdult = true;
  query.isMale = !target.isMale();
  for (const RoleBasic* member : RoleListQuery::Find(query)) {
    if (member->IsSecretLover(target.id()) || GenealogyRules::IsCloseKinForbidden(member, &target) ||
        ArePrimarySpouses(*member, target)) {
      query.excludedRoles.insert(member->id());
    }
  }
  return query;
}

bool SecretLoverInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsEligibleTarget(actor, target) && !RoleListQuery::Find(BuildMyFamilySecretLoverQuery(*target)).empty();
}

bool SecretLoverInteractionHandler::IsEligibleTarget(const RoleBasic* actor, const RoleBasic* target) {
  return IsAliveOther(actor, target) && target->isAdult();
}

// The null tests come first because the pair tests dereference both roles. Unlike the friend rule,
// this one also asks for adults of opposite sex who are neither close kin nor married to each
// other.
bool SecretLoverInteractionHandler::IsEligibleMyMember(const RoleBasic* member, const RoleBasic* target) {
  return member != nullptr && target != nullptr && !member->isDead() && member != target && member->isAdult() &&
         member->isMale() != target->isMale() && IsOfPlayerClan(member) &&
         !GenealogyRules::IsCloseKinForbidden(member, target) && !member->IsSecretLover(target->id()) &&
         !ArePrimarySpouses(*member, *target);
}

bool SecretLoverInteractionHandler::Execute(RoleBasic&, RoleBasic& target,
                                            const RoleInteractionExecuteContext& context) {
  return OpenOffer({InteractionId(), "结为暗侣", "结为暗侣", SecretLoverInteractionHandler::UnavailableTip,
                    GlobalDefines::结暗侣携带元宝消耗, RateFactor, PaidBonus, &IsEligibleMyMember, &TryMakeSecretLover},
                   target, BuildMyFamilySecretLoverQuery(target), context);
}

bool SecretLoverInteractionHandler::TryMakeSecretLover(RoleId targetId, RoleId memberId,
                                                       std::optional<cfg::ItemPrice> price, int bonus,
                                                       const RoleInteractionExecuteContext& context) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* target = roles.GetRole(targetId);
  const RoleBasic* member = roles.GetRole(memberId);
  // Worked out ahead of the eligibility test, which would otherwise turn close kin away with the
  // general tip. With closeKin true the member test is skipped, the price is checked, and the
  // refusal below names the real reason. No kin pair gets as far as Settle.
  const bool closeKin = member != nullptr && target != nullptr && GenealogyRules::IsCloseKinForbidden(member, target);
  // Close kin get a tip of their own, after the price is known to be there.
  if (!IsEligibleTarget(roles.mainRole(), target) || (!closeKin && !IsEligibleMyMember(member, target))) {
    return Refuse("双方已无法结为暗侣");
  }
  if (!CheckPrice(price)) return false;
  if (closeKin) return Refuse(GenealogyRules::CloseKinForbiddenTip);
  return Settle(RoleInteractionComponent::SecretLover, targetId, memberId, price, bonus, RateFactor, "结为暗侣",
                "结暗侣未成", &RoleProtocol::BindSecretLover, context);
}

// ---- Breaking up

int BreakUpInteractionHandler::InteractionId() const { return RoleInteractionComponent::BreakUp; }

namespace {

// Only the main role can break up, and only with someone who counts it as a secret lover. CanShow
// and the confirm callback share this test, so the menu and the action follow the same rule.
bool IsMainRolesLover(const RoleBasic* actor, const RoleBasic* target) {
  const RoleBasic* main = RoleManager::Instance().mainRole();
  return IsAliveOther(actor, target) && main != nullptr && actor == main && target->IsSecretLover(main->id());
}

}  // namespace

bool BreakUpInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsMainRolesLover(actor, target);
}

bool BreakUpInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                        const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  Invoke(context.CloseHostUI);
  // Ids are captured because the references are only certain to be valid during this call, while
  // the callback runs on confirmation.
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  const std::string message = "情缘已尽，今日便与" + target.fullName() + "一刀两断。此后对方必心生怨恨。";
  Confirm("分手", RoleInteractions().BuildConfirmMessage(InteractionId(), message), [actorId, targetId, context] {
    RoleManager& roles = RoleManager::Instance();
    const RoleBasic* actor = roles.GetRole(actorId);
    const RoleBasic* target = roles.GetRole(targetId);
    // Tested again in case the bond ended or someone died while the dialog was open. The bond test
    // comes first, so a stale confirmation does not complete the interaction. Either failure ends
    // quietly, without a tip from here and without OnCompleted.
    if (!IsMainRolesLover(actor, target) ||
        !RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::BreakUp)) {
      return;
    }
    RoleProtocol::UnbindSecretLover(actorId, targetId);
    PlaySuccess();
    ShowTips(actor->fullName() + "与" + target->fullName() + "已断了情缘");
    Finish(context.OnCompleted);
  });
  return true;
}

}  // namespace qelmara
