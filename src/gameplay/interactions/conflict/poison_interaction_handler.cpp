/*
 * Poisons another living role with an item the player picks. Execute opens the goods picker, and
 * its callback passes the picked units and two role ids to OnPoisonItemSelected. There the roles
 * are looked up again, the item is matched to a poison flag and the interaction is completed
 * before the item is used up. The chronicle, the news and the tip follow once the flag is applied.
 */
#include "gameplay/interactions/conflict/poison_interaction_handler.h"

#include <algorithm>

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// The three poisons, weakest first, give the three poison flags in turn.
constexpr int kFirstPoisonId = 50001;
constexpr int kLastPoisonId = 50003;
// Distance from an item id to its flag id. It works only while the three flags are consecutive and
// in the same order as the items: 50002 gives the flag right after the one for 50001.
constexpr int kPoisonToFlag = kFirstPoisonId - GlobalDefines::角色Flag_低级中毒;

}  // namespace

int PoisonInteractionHandler::InteractionId() const { return RoleInteractionComponent::Poison; }

bool PoisonInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target);
}

// A null role counts as not poisoned.
bool PoisonInteractionHandler::HasAnyPoisonFlag(const RoleBasic* role) {
  const RoleFlagComponent& flags = RoleManager::Instance().roleFlagComponent();
  return role != nullptr &&
         std::ranges::any_of(PoisonFlagIds, [&](int flagId) { return flags.HasActiveFlag(role, flagId); });
}

// Returns 0 for an item outside the range, so 50004 is no usable poison here; PickedPoisonRefusal
// relies on that value.
int PoisonInteractionHandler::GetPoisonFlagId(int templateId) {
  return templateId >= kFirstPoisonId && templateId <= kLastPoisonId ? templateId - kPoisonToFlag : 0;
}

bool PoisonInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                       const RoleInteractionExecuteContext& context) {
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  return PickGoods(InteractionId(), {cfg::ItemType::方药, cfg::ItemSubType::毒物},
                   PoisonInteractionHandler::UnavailableTip, context,
                   [actorId, targetId, context](const std::vector<ItemUnitId>& picked) {
                     OnPoisonItemSelected(actorId, targetId, picked, context);
                   });
}

// The target is tested first, so someone already poisoned is reported as such whatever was picked.
// The null test on stack must come before its templateId is read.
Refusal PoisonInteractionHandler::PickedPoisonRefusal(const RoleBasic* target, const GoodsStack* stack) {
  if (HasAnyPoisonFlag(target)) return CooldownTip;
  if (stack == nullptr) return UnavailableTip;
  if (GetPoisonFlagId(stack->templateId) == 0) return "所选道具不是可用毒物";
  return {};
}

bool PoisonInteractionHandler::OnPoisonItemSelected(RoleId actorId, RoleId targetId,
                                                    const std::vector<ItemUnitId>& picked,
                                                    const RoleInteractionExecuteContext& context) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* actor = roles.GetRole(actorId);
  const RoleBasic* target = roles.GetRole(targetId);
  if (actor == nullptr || target == nullptr || picked.empty()) return false;
  // Only the first picked unit counts; others in the list are ignored.
  const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(picked.front());
  if (const Refusal refusal = PickedPoisonRefusal(target, stack)) return Refuse(*refusal);
  const int flagId = GetPoisonFlagId(stack->templateId);
  // Copied out here so that nothing has to be read through stack once the item is removed.
  const ItemUnitId unitId = stack->unitId;
  // Has to come before the removal and the flag: if completion is refused, the poison is kept and
  // the target stays unharmed.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Poison)) return false;

  ItemManager::Instance().TryRemoveItem(unitId, 1);
  RoleProtocol::ApplyRoleFlag(targetId, flagId);
  RoleChronicleService::PushPoisonApplied(actorId, targetId);
  JoyfulNewsManager::Instance().TryAddPoisonedBrief(targetId);
  PlaySuccess();
  ShowTips("已对" + target->fullName() + "下毒");
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
