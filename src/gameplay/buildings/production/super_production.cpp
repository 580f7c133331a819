/*
 * Trades one production order for several years of specialty progress on a finished node.
 * SuperProduceSpecialty checks the request and fixes the gain, ItemProtocol settles the question
 * of space, and SpendOrder then checks again, takes the order and grants the goods.
 */
#include "gameplay/buildings/build_protocol.h"

#include <fmt/format.h>
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

namespace {

constexpr cfg::ItemPrice kOneOrder{GlobalDefines::item_生产令_ID, 1};

bool SpendOrder(BuildUnitId unitId, int gain, bool sellOverflow) {
  // The player may have taken a while to answer.
  BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(unitId);
  if (node == nullptr) return Refuse(BuildProtocol::NoSuchNodeTip);
  if (const Refusal refusal = BuildProtocol::ProductionOrderRefusal()) return Refuse(*refusal);
  // Every refusal comes before or at this step. Once the order is taken nothing below returns
  // false, so it is not spent without the progress being added.
  if (!ItemManager::Instance().TryRemoveItem(kOneOrder)) return false;

  const int itemId = node->specialtyItemId();
  const int count = node->AddSpecialtyProgressAndGrant(gain);
  if (count > 0) {
    ItemProtocol::AddItem(itemId, count, sellOverflow);
    ShowTips(fmt::format("名产进度+{0}，获得 {1} x{2}", gain, EmojiHelper::GetEmoji(itemId), count));
  } else {
    ShowTips(fmt::format("名产进度+{0}", gain));
  }
  PlayRewardSound();
  return true;
}

}  // namespace

Refusal BuildProtocol::ProductionOrderRefusal() {
  if (ItemManager::Instance().CheckItemEnough(kOneOrder)) return std::nullopt;
  const cfg::Item* order = Table<cfg::TbItem>().GetOrDefault(kOneOrder.ItemId);
  // The fixed name stands in when the item table has no row for the order.
  return (order != nullptr ? order->Name : "生产令") + "不足";
}

Refusal BuildProtocol::FinishedNodeRefusal(const BuildIndustryNode* node) {
  if (node == nullptr) return NoSuchNodeTip;
  if (!node->IsConstructionComplete()) return "节点尚未建成";
  return std::nullopt;
}

bool BuildProtocol::SuperProduceSpecialty(BuildUnitId unitId, Action onSuccess) {
  const BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(unitId);
  if (const Refusal refusal = FinishedNodeRefusal(node)) return Refuse(*refusal);
  // The node can be read here because FinishedNodeRefusal has already turned away a null one.
  if (node->specialtyItemId() == 0) return Refuse("该产业无可生产珍品");
  if (const Refusal refusal = ProductionOrderRefusal()) return Refuse(*refusal);

  // Worked out once and captured, so the gain used for the space preview is the same one that
  // SpendOrder adds, even if the node's yearly gain changes in between.
  const int gain = kSuperProduceYears * node->GetAnnualSpecialtyProgressGain();
  const auto proceed = [unitId, gain, onSuccess = std::move(onSuccess)](bool sellOverflow) {
    if (SpendOrder(unitId, gain, sellOverflow)) Invoke(onSuccess);
  };
  ItemProtocol::ConfirmSpaceThenProceed(node->specialtyItemId(), node->PreviewSpecialtyGrantCount(gain), proceed,
                                        /*onCancel=*/{}, "继续生产");
  // True says only that the request passed the checks. The order may still be unspent; onSuccess
  // is what reports the spending.
  return true;
}

}  // namespace qelmara
