/*
 * Offers a clan child a lesson in the six arts and applies the outcome. Execute checks the action
 * points, closes the host UI and shows a choice between a lesson without a price and a paid one;
 * both end in TryTeach. The option callbacks hold role ids instead of references, so TryTeach
 * looks both roles up again and repeats the checks before it spends or changes anything.
 */
#include "gameplay/interactions/care/teach_interaction_handler.h"

#include <fmt/format.h>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

using namespace InteractionSupport;

int TeachInteractionHandler::InteractionId() const { return RoleInteractionComponent::Teach; }

// The null test must stay first, since the later tests dereference target. The age window opens at
// MinAge and closes at adulthood: a child of 2 fails, a child of 3 passes.
bool TeachInteractionHandler::IsTeachable(const RoleBasic* target) {
  return target != nullptr && !target->isDead() && target->yearAge() >= MinAge && !target->isAdult() &&
         IsOfPlayerClan(target);
}

bool TeachInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return actor != nullptr && IsTeachable(target);
}

bool TeachInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                      const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  Invoke(context.CloseHostUI);
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  const std::string content =
      fmt::format("{}年方{}岁，正是读书习艺的时候。\n", target.fullName(), target.yearAge()) +
      RoleInteractions().BuildConfirmMessage(InteractionId(),
                                             "亲自指点：随机一项六艺 +1。\n重金延师：六艺全部 +1。\n三年可教导一次");
  ShowOptions(
      "教导", content,
      {Option("亲自指点", [actorId, targetId, context] { TryTeach(actorId, targetId, std::nullopt, context); }),
       Option(
           "重金延师",
           [actorId, targetId, context] { TryTeach(actorId, targetId, GlobalDefines::教导重金延师消耗, context); },
           GlobalDefines::教导重金延师消耗),
       GiveUp()});
  return true;
}

void TeachInteractionHandler::TryTeach(RoleId actorId, RoleId targetId, std::optional<cfg::ItemPrice> price,
                                       const RoleInteractionExecuteContext& context) {
  const RoleBasic* actor = RoleManager::Instance().GetRole(actorId);
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  // The child may have died, grown up or left the clan while the choice was open. A price that
  // fails its check ends here, before the interaction is used up.
  if (actor == nullptr || !IsTeachable(target) || !CheckPrice(price)) return;
  // The order matters: ChargePrice runs only after completion has succeeded, so a refused
  // completion charges no price.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Teach) || !ChargePrice(price)) {
    return;
  }
  if (price) {
    for (const cfg::AttrType art : SixArts) RoleProtocol::ModifyAttrVal(targetId, art, 1);
    ShowTips(target->fullName() + "得名师教诲，六艺全部 +1");
  } else {
    // The last index is size() - 1, so with six arts the bounds passed are 0 and 5.
    const cfg::AttrType art = SixArts[GameRng::Range(0, static_cast<int>(SixArts.size()) - 1)];
    RoleProtocol::ModifyAttrVal(targetId, art, 1);
    ShowTips(fmt::format("{}得你亲自指点，{}+1", target->fullName(), cfg::ToString(art)));
  }
  PlaySuccess();
  Finish(context.OnCompleted);
}

}  // namespace qelmara
