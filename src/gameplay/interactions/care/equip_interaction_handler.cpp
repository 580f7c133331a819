/*
 * Turns an equipment item into a lasting gain in one of the target's arts. Execute opens the item
 * picker and hands the choice to OnEquipSelected, which looks up the roles and the stack again
 * before it changes anything. The item's template id alone decides the art and the gain, through
 * TryGetEquipEffect. The interaction has to be completed before the item is taken and the
 * attribute raised.
 */
#include "gameplay/interactions/care/equip_interaction_handler.h"

#include "base/ranges.h"
#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "config/tables/tb_item.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// The equipment runs art by art, each from its weakest grade to its best.
constexpr int kFirstEquipmentId = 60003;
constexpr int kGradesPerArt = 3;

}  // namespace

int EquipInteractionHandler::InteractionId() const { return RoleInteractionComponent::Equip; }

bool EquipInteractionHandler::CanShow(const RoleBasic*, const RoleBasic* target) const {
  return IsLivingMember(target);
}

// The id's offset from the first equipment gives both values. For 60007 the offset is 4: 4 / 3 = 1
// picks the second art in SixArts::All, and 4 % 3 + 1 = 2 is the gain. Reordering that list would
// change which art an item raises.
std::optional<EquipInteractionHandler::EquipEffect> EquipInteractionHandler::TryGetEquipEffect(int templateId) {
  const int index = templateId - kFirstEquipmentId;
  if (index < 0 || index >= CountOf(SixArts::All) * kGradesPerArt) return std::nullopt;
  return EquipEffect{SixArts::All[index / kGradesPerArt], index % kGradesPerArt + 1};
}

bool EquipInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                      const RoleInteractionExecuteContext& context) {
  // The callback keeps ids instead of references, so a role that is gone or dead when the pick
  // arrives is noticed there.
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  return PickGoods(InteractionId(), {cfg::ItemType::特殊, cfg::ItemSubType::装备},
                   EquipInteractionHandler::UnavailableTip, context,
                   [actorId, targetId, context](const std::vector<ItemUnitId>& picked) {
                     OnEquipSelected(actorId, targetId, picked, context);
                   });
}

// The null test comes first because the second one reads the stack.
Refusal EquipInteractionHandler::PickedEquipRefusal(const GoodsStack* stack) {
  if (stack == nullptr) return UnavailableTip;
  if (!TryGetEquipEffect(stack->templateId)) return "所选道具不是可用装备";
  return {};
}

bool EquipInteractionHandler::OnEquipSelected(RoleId actorId, RoleId targetId, const std::vector<ItemUnitId>& picked,
                                              const RoleInteractionExecuteContext& context) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* target = roles.GetRole(targetId);
  if (roles.GetRole(actorId) == nullptr || picked.empty() || !IsLivingMember(target)) return false;
  const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(picked.front());
  if (const Refusal refusal = PickedEquipRefusal(stack)) return Refuse(*refusal);
  const EquipEffect effect = *TryGetEquipEffect(stack->templateId);
  // Copied now because the stack is not to be read once its unit has been removed.
  const int templateId = stack->templateId;
  const ItemUnitId unitId = stack->unitId;
  // The last step that can refuse. When it fails, the item is still in the store and the art is
  // unchanged.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Equip)) return false;

  ItemManager::Instance().TryRemoveItem(unitId, 1);
  RoleProtocol::ModifyAttrVal(targetId, effect.Attr, effect.Delta);
  RoleChronicleService::PushEquipItem(targetId, templateId);
  PlaySuccess();
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  // Falls back to a general word when the item has no table row or an empty name.
  ShowTips(target->fullName() + "已装备" + (item != nullptr && !item->Name.empty() ? item->Name : std::string("装备")));
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
