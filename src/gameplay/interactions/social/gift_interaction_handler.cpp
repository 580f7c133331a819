#include "gameplay/interactions/social/gift_interaction_handler.h"

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "config/tables/tb_item.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_select_query.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

using namespace InteractionSupport;

int GiftInteractionHandler::InteractionId() const { return RoleInteractionComponent::Gift; }

bool GiftInteractionHandler::CanShow(const RoleBasic* actor, const RoleBasic* target) const {
  return IsAliveOther(actor, target);
}

bool GiftInteractionHandler::HasFavoriteTreasureInBag(const RoleBasic* target) {
  if (target == nullptr || target->favoriteTreasureItemId() <= 0) return false;
  return ItemSelectQuery::HasSelectableGoods(cfg::ItemType::珍品, cfg::ItemSubType::None, {},
                                             target->favoriteTreasureItemId());
}

std::string GiftInteractionHandler::BuildUnavailableTip(const RoleBasic* target) {
  const cfg::Item* item =
      target != nullptr ? Table<cfg::TbItem>().GetOrDefault(target->favoriteTreasureItemId()) : nullptr;
  if (item == nullptr || item->Name.empty()) return GiftInteractionHandler::UnavailableTip;
  return "仓库中没有其喜爱的珍品（" + item->Name + "）";
}

void GiftInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  const RoleId targetId = target.id();
  PickGoods(InteractionId(), {cfg::ItemType::珍品, cfg::ItemSubType::None, target.favoriteTreasureItemId()},
            BuildUnavailableTip(&target), context,
            [targetId, context](const std::vector<ItemUnitId>& picked) { OnGiftSelected(targetId, picked, context); });
}

void GiftInteractionHandler::OnGiftSelected(RoleId targetId, const std::vector<ItemUnitId>& picked,
                                            const RoleInteractionExecuteContext& context) {
  const RoleBasic* target = RoleManager::Instance().GetRole(targetId);
  if (picked.empty() || target == nullptr) return;
  RoleInteractionComponent& interactions = RoleInteractions();
  if (interactions.IsOnCooldown(target, RoleInteractionComponent::Gift))
    return ShowTips(GiftInteractionHandler::CooldownTip);
  const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(picked.front());
  if (stack == nullptr || stack->templateId != target->favoriteTreasureItemId()) {
    return ShowTips(BuildUnavailableTip(target));
  }
  const ItemUnitId unitId = stack->unitId;
  if (!interactions.TryCompleteInteraction(targetId, RoleInteractionComponent::Gift)) return;
  ItemManager::Instance().TryRemoveItem(unitId, 1);
  PlaySuccess();
  ShowTips("已向" + target->fullName() + "赠礼");
  Finish(context.OnCompleted);
}

}  // namespace qelmara
