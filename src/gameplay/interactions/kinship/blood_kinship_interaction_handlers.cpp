/*
 * Runs two linked interactions: a paid test of whether a member is the nominal father's child, and
 * the public revelation when it is not. Each Execute checks and opens a dialog, and the confirm
 * callback re-resolves roles by id and checks again. The test stores its findings in a flag on the
 * target, which the revelation later reads through BloodKinshipRules. The test's result dialog can
 * also start the revelation directly, without passing through the second handler's Execute.
 */
#include "gameplay/interactions/kinship/blood_kinship_interaction_handlers.h"

#include <fmt/format.h>

#include <utility>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

using namespace InteractionSupport;

// ---- The test

int BloodKinshipInteractionHandler::InteractionId() const { return RoleInteractionComponent::BloodKinship; }

bool BloodKinshipInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return BloodKinshipRules::CanTest(actor, target);
}

bool BloodKinshipInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                             const RoleInteractionExecuteContext& context) {
  // The same rule as in CanShow is applied again before any dialog opens, and the host UI stays
  // open if it fails.
  if (!BloodKinshipRules::CanTest(&actor, &target) || !RoleInteractions().TryCheckApEnough(InteractionId())) {
    return false;
  }
  const cfg::ItemPrice price = GlobalDefines::滴血认亲消耗;
  const RoleBasic* nominal = RoleManager::Instance().GetRole(target.fatherId());
  const std::string content = RoleInteractions().BuildConfirmMessage(
      InteractionId(), fmt::format("是否消耗{}元宝，查验{}是否为{}的亲生骨肉？", price.Count, target.fullName(),
                                   BloodKinshipRules::DisplayName(nominal)));
  Invoke(context.CloseHostUI);
  // Ids are captured in place of references, because the roles may change or disappear while the
  // dialog is open.
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  NotifyManager::Instance().Notify("滴血认亲", content, price, "暂且作罢", "滴血认亲",
                                   [actorId, targetId, context] { TryTest(actorId, targetId, context); });
  return true;
}

// Does the test once the player has confirmed. Refusals up to the payment write no result flag.
bool BloodKinshipInteractionHandler::TryTest(RoleId actorId, RoleId targetId,
                                             const RoleInteractionExecuteContext& context) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* target = roles.GetRole(targetId);
  if (!BloodKinshipRules::CanTest(roles.GetRole(actorId), target)) return Refuse(UnavailableTip);
  const cfg::ItemPrice price = GlobalDefines::滴血认亲消耗;
  RoleInteractionComponent& interactions = RoleInteractions();
  // The order matters, as evaluation stops at the first failure: points and price are checked
  // without being taken, then the completion step runs, and the price is removed last.
  if (!interactions.TryCheckApEnough(RoleInteractionComponent::BloodKinship) || !ItemProtocol::CheckItemEnough(price) ||
      !interactions.TryCompleteInteraction(targetId, RoleInteractionComponent::BloodKinship) ||
      !ItemManager::Instance().TryRemoveItem(price)) {
    return false;
  }
  // The three ids are copied before the flag is applied, and the flag, the messages and the
  // comparison all use these copies.
  const RoleId nominalId = target->fatherId();
  const RoleId fatherId = target->biologicalFatherId();
  const RoleId motherId = target->biologicalMotherId();
  // With nominal father 10 and biological father 10 the child is his own and gets 角色Flag_血脉已验;
  // with 10 and 20 it gets 角色Flag_身世隐秘, which is what makes the revelation available.
  const bool isOwn = nominalId == fatherId;
  RoleProtocol::ApplyRoleFlag(targetId, isOwn ? GlobalDefines::角色Flag_血脉已验 : GlobalDefines::角色Flag_身世隐秘,
                              [&](msg::RoleFlagEntry& flag) {
                                // RevealRefusal compares the stored nominal father with the
                                // current one to notice a later change, and TryReveal takes the
                                // mother from here. These keys must stay in step with what those
                                // methods read.
                                RoleFlagValueExtensions::Set(flag, RoleFlagKeys::NominalFatherId, nominalId);
                                RoleFlagValueExtensions::Set(flag, RoleFlagKeys::BiologicalFatherId, fatherId);
                                RoleFlagValueExtensions::Set(flag, RoleFlagKeys::BiologicalMotherId, motherId);
                              });
  isOwn ? PlaySuccess() : PlayFailure();
  Finish(context.OnCompleted);

  const std::string nominalName = BloodKinshipRules::DisplayName(roles.GetRole(nominalId));
  if (isOwn) {
    ShowResult("血脉相承", "验亲结果已明，" + target->fullName() + "确为" + nominalName + "的亲生骨肉。");
    return true;
  }
  const std::string content = "好一桩瞒天过海的丑事！" + target->fullName() + "竟非" + nominalName + "亲生，而是" +
                              BloodKinshipRules::DisplayName(roles.GetRole(fatherId)) +
                              "的骨肉！\n\n枉将这血脉记入族谱，竟把自家人蒙在鼓里！";
  // The red button is built by hand because GiveUp only closes the dialog, while this one also
  // shows a tip. Putting the matter off leaves the hidden-descent flag in place, so the revelation
  // can be started later from its own interaction.
  ShowOptions("身世有异", content,
              {{NotifyUIParam::BtnColor::Red,
                "暂且按下",
                NotifyManager::CloseThen([] { ShowTips("此事已暂且按下，日后仍可揭发。"); }),
                std::nullopt,
                {}},
               Option("揭发丑事",
                      [targetId, context] { RevealBloodKinshipInteractionHandler::TryReveal(targetId, context); })});
  return true;
}

// Shared by both handlers for a closing message with a single button.
void BloodKinshipInteractionHandler::ShowResult(std::string title, std::string content) {
  ShowOptions(std::move(title), std::move(content), {Option("知晓了", [] { PlaySuccess(); })});
}

// ---- The revelation

int RevealBloodKinshipInteractionHandler::InteractionId() const { return RoleInteractionComponent::RevealBloodKinship; }

// Depends on the flag left by a failed test, so an untested member is never offered the
// revelation.
bool RevealBloodKinshipInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target) && IsOfPlayerClan(target) && HasFlag(target, GlobalDefines::角色Flag_身世隐秘);
}

bool RevealBloodKinshipInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                                   const RoleInteractionExecuteContext& context) {
  if (!CanShow(&actor, &target)) return false;
  // RevealRefusal fills both out parameters; here only the father is used, for his name in the
  // question.
  RoleBasic* father = nullptr;
  RoleList branch;
  if (const Refusal refusal = BloodKinshipRules::RevealRefusal(&target, father, branch)) return Refuse(*refusal);
  Invoke(context.CloseHostUI);
  const RoleId targetId = target.id();
  const std::string content = "瞒得了一时，岂能瞒一世！" + target.fullName() + "分明是" +
                              BloodKinshipRules::DisplayName(father) + "的骨肉，今日可要当着族人的面，揭开这桩丑事？";
  NotifyManager::Instance().Notify("揭发身世", content, "暂且按下", "当众揭破",
                                   [targetId, context] { TryReveal(targetId, context); });
  return true;
}

// Reached from this handler's dialog and from the test's result dialog. The rules refuse a null or
// dead target and show the reason themselves, so after success the target is known to exist.
bool RevealBloodKinshipInteractionHandler::TryReveal(RoleId targetId, const RoleInteractionExecuteContext& context) {
  RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  if (!BloodKinshipRules::TryReveal(target)) return false;
  PlaySuccess();
  Finish(context.OnCompleted);
  // The rules have already rewritten the father link, so fatherId now gives the biological father,
  // not the nominal one.
  const RoleBasic* father = RoleManager::Instance().GetRole(target->fatherId());
  BloodKinshipInteractionHandler::ShowResult("身世揭明", "真相一出，满堂哗然！" + target->fullName() + "原是" +
                                                             BloodKinshipRules::DisplayName(father) +
                                                             "的骨肉，这桩藏在族谱里的丑事，终于被当众揭破！");
  return true;
}

}  // namespace qelmara
