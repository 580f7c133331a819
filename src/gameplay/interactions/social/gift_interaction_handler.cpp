/*
 * Lets the player give a living role the treasure it loves most. Execute opens a goods picker, and
 * the choice comes back through a callback to OnGiftSelected. That step looks up the target and
 * the stack again and asks PickedGiftRefusal for a verdict; only then does it complete the
 * interaction, remove one unit and report success. The target is carried between the two steps as
 * an id, not as a pointer.
 */
#include "gameplay/interactions/social/gift_interaction_handler.h"

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "config/tables/tb_item.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

using namespace InteractionSupport;

int GiftInteractionHandler::InteractionId() const { return RoleInteractionComponent::Gift; }

bool GiftInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target);
}

// An id of 0 or below counts as having no favourite, so the goods are not searched at all.
bool GiftInteractionHandler::HasFavoriteTreasureInBag(const RoleBasic* target) {
  if (target == nullptr || target->favoriteTreasureItemId() <= 0) return false;
  return ItemSelectQuery::HasSelectableGoods(cfg::ItemType::珍品, cfg::ItemSubType::None, {},
                                             target->favoriteTreasureItemId());
}

// A treasure named X gives "仓库中没有其喜爱的珍品（X）". A null target, an id without a table row or a row
// without a name falls back to the plain tip.
std::string GiftInteractionHandler::BuildUnavailableTip(const RoleBasic* target) {
  const cfg::Item* item =
      target != nullptr ? Table<cfg::TbItem>().GetOrDefault(target->favoriteTreasureItemId()) : nullptr;
  if (item == nullptr || item->Name.empty()) return GiftInteractionHandler::UnavailableTip;
  return "仓库中没有其喜爱的珍品（" + item->Name + "）";
}

bool GiftInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  const RoleId targetId = target.id();
  return PickGoods(InteractionId(), {cfg::ItemType::珍品, cfg::ItemSubType::None, target.favoriteTreasureItemId()},
                   BuildUnavailableTip(&target), context, [targetId, context](const std::vector<ItemUnitId>& picked) {
                     OnGiftSelected(targetId, picked, context);
                   });
}

// An empty Refusal means the gift may go ahead. The cooldown is tested first, so its tip wins even
// if the item is wrong too. A null stack is refused here, which lets the caller read the stack
// afterwards.
Refusal GiftInteractionHandler::PickedGiftRefusal(const RoleBasic* target, const GoodsStack* stack) {
  if (RoleInteractions().IsOnCooldown(target, RoleInteractionComponent::Gift)) return CooldownTip;
  if (stack == nullptr || stack->templateId != target->favoriteTreasureItemId()) return BuildUnavailableTip(target);
  return {};
}

bool GiftInteractionHandler::OnGiftSelected(RoleId targetId, const std::vector<ItemUnitId>& picked,
                                            const RoleInteractionExecuteContext& context) {
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  if (picked.empty() || target == nullptr) return false;
  const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(picked.front());
  if (const Refusal refusal = PickedGiftRefusal(target, stack)) return Refuse(*refusal);
  const ItemUnitId unitId = stack->unitId;
  // Completion comes before removal, so a refusal here costs no goods.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Gift)) return false;
  ItemManager::Instance().TryRemoveItem(unitId, 1);
  PlaySuccess();
  ShowTips("已向" + target->fullName() + "赠礼");
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
