/*
 * Puts the player's side on the item manager: prompts on a shortage, dialogs on a full bag, tips
 * and sounds on success. Payments are checked, which may prompt, and then charged. The confirming
 * adds preview first and commit at once when all fits; otherwise a dialog decides between selling
 * the surplus, cancelling, and unlocking slots and asking again. Dialog callbacks hold copies of
 * their arguments because they can run after the call has returned. The class keeps no state of
 * its own.
 */
#include "gameplay/items/item_protocol.h"

#include "base/text.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/overflow_dialog.h"
#include "gameplay/progress/commercialization_mgr.h"

namespace qelmara {
namespace {

ItemManager& Inventory() { return ItemManager::Instance(); }

std::string CountAndIcon(cfg::ItemPrice price) {
  return std::to_string(price.Count) + EmojiHelper::GetEmoji(price.ItemId);
}

}  // namespace

// The prompt depends on the currency: yuanbao leads to the ad notice and stops there, while copper
// offers the exchange and then goes on to the shortage text. An id without a config row fails with
// no text.
bool ItemProtocol::CheckItemEnough(cfg::ItemPrice price) {
  if (Inventory().CheckItemEnough(price)) return true;
  if (price.ItemId == GlobalDefines::item_元宝_ID) {
    CommercializationMgr::Instance().NotifyPayByWatchingAds();
    return false;
  }
  if (price.ItemId == GlobalDefines::item_铜币_ID) PromptIngotExchangeToCopper();
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(price.ItemId);
  return item != nullptr && Refuse(item->Name + "不足");
}

// The charge is skipped when the check fails, so a shortage prompts once and takes nothing. A
// price of 0 passes both steps.
bool ItemProtocol::TryPay(cfg::ItemPrice price) { return CheckItemEnough(price) && Inventory().TryRemoveItem(price); }

bool ItemProtocol::ForceRemoveMoney(int templateId, int count) {
  return Inventory().ForceRemoveMoney(templateId, count);
}

bool ItemProtocol::ForceRemoveCopper(int count) { return Inventory().ForceRemoveCopper(count); }

void ItemProtocol::PromptIngotExchangeToCopper(bool shortOfCopper) {
  const std::string question =
      fmt::format("{}是否消耗{}兑换{}？", shortOfCopper ? "铜币不足，" : "",
                  CountAndIcon(GlobalDefines::元宝兑换铜币消耗), CountAndIcon(GlobalDefines::元宝兑换铜币奖励));
  NotifyManager::Instance().Notify("确认兑换", question, ExchangeYuanbaoForCopper);
}

void ItemProtocol::ExchangeYuanbaoForCopper() {
  // Pays afresh when the player confirms, as the balance may have changed since the question was
  // shown. The copper is added after the charge has succeeded.
  if (!TryPay(GlobalDefines::元宝兑换铜币消耗)) return;
  AddItem(GlobalDefines::元宝兑换铜币奖励);
  ShowTips("兑换成功，获得" + CountAndIcon(GlobalDefines::元宝兑换铜币奖励));
  PlayRewardSound();
}

void ItemProtocol::AddItem(int templateId, int count, bool deductOverflow) {
  CommitAdd(templateId, count, deductOverflow, true);
}

// Returns the sale whether or not it was shown, which lets a batch stay silent per entry and
// report once.
std::optional<cfg::ItemPrice> ItemProtocol::CommitAdd(int templateId, int count, bool deductOverflow, bool showTips) {
  const auto sale = Inventory().AddItem(templateId, count, deductOverflow);
  if (sale && showTips) ShowOverflowDeductionTips({*sale});
  return sale;
}

void ItemProtocol::CommitAddBatch(const std::vector<cfg::IdCount>& entries, bool deductOverflow) {
  std::vector<cfg::ItemPrice> proceeds;
  for (const auto [templateId, count] : entries) {
    // Entries are committed in the order that the preview used, so room is shared out the same
    // way.
    if (const auto sale = CommitAdd(templateId, count, deductOverflow, false)) AddToSums(proceeds, *sale);
  }
  ShowOverflowDeductionTips(proceeds);
}

void ItemProtocol::OfferBagRoom(cfg::ItemType bag, Action openInventory) {
  NotifyManager::Instance().Notify("提示", fmt::format("{}仓库格子不足", cfg::ToString(bag)), "取消", "前往解锁",
                                   std::move(openInventory));
}

void ItemProtocol::ShowOverflowDeductionTips(const std::vector<cfg::ItemPrice>& proceeds) {
  if (proceeds.empty()) return;
  std::vector<std::string> sums;
  std::ranges::transform(proceeds, std::back_inserter(sums), CountAndIcon);
  ShowTips(
      fmt::format("因为仓库堆满，余货被自动以市价{}的价格售出，共计售得{}", DeductionPercentText(), Join(sums, "、")));
}

void ItemProtocol::AddItemWithOverflowConfirm(int templateId, int count, Action onSuccess, Action onCancel) {
  // The flag is false when everything fitted, so a surplus that arises after the preview is
  // dropped rather than sold unasked.
  const auto add = [=](bool sellOverflow) {
    AddItem(templateId, count, sellOverflow);
    Invoke(onSuccess);
  };
  ConfirmSpaceThenProceed(templateId, count, add, std::move(onCancel));
}

// Adds nothing itself. If 12 units leave 5 over, the dialog opens; once slots are unlocked the
// whole question is asked again, and it proceeds with false if all 12 now fit or shows the dialog
// with the new numbers if not.
void ItemProtocol::ConfirmSpaceThenProceed(int templateId, int count, std::function<void(bool)> onProceed,
                                           Action onCancel, std::string proceedButtonText) {
  const ItemAddPreview preview = Inventory().PreviewAdd(templateId, count);
  if (!preview.HasOverflow()) return Invoke(onProceed, false);
  OverflowDialog{
      .bagType = preview.bagType,
      .content = OverflowDialog::Describe(preview),
      .proceedButtonText = proceedButtonText,
      .onConfirmAdd = [=] { Invoke(onProceed, true); },
      .onCancel = onCancel,
      .onExpandSuccess = [=] { ConfirmSpaceThenProceed(templateId, count, onProceed, onCancel, proceedButtonText); },
  }
      .Show();
}

void ItemProtocol::AddItemsWithOverflowConfirm(std::vector<cfg::IdCount> entries, BatchCallback onSuccess,
                                               Action onCancel) {
  // Previews afresh: the bags may have changed while the dialog was up.
  const auto commit = [=](bool sellOverflow) {
    // Must come before the commit: afterwards the units would already fill the bags, and the
    // preview would describe a second add. onSuccess receives this outcome, not the one that
    // opened the dialog.
    const ItemAddBatchPreview outcome = Inventory().PreviewAddBatch(entries);
    CommitAddBatch(entries, sellOverflow);
    Invoke(onSuccess, outcome);
  };
  const ItemAddBatchPreview batch = Inventory().PreviewAddBatch(entries);
  if (!batch.HasOverflow()) return commit(false);
  OverflowDialog{
      .bagType = *batch.GetFirstOverflowBagType(),
      .content = OverflowDialog::Describe(batch),
      .proceedButtonText = "售出余货",
      .onConfirmAdd = [=] { commit(true); },
      .onCancel = onCancel,
      .onExpandSuccess = [=] { AddItemsWithOverflowConfirm(entries, onSuccess, onCancel); },
  }
      .Show();
}

bool ItemProtocol::UnlockBagGrid(cfg::ItemType type) {
  // The kind is checked before the payment, so a wrong one costs nothing.
  if (!ItemManager::IsStackableGoodsType(type)) return Refuse("解锁类型错误");
  if (!TryPay(GlobalDefines::背包格子解锁)) return false;

  Inventory().IncrementBagUnlockCount(type);
  ShowTips(fmt::format("{}格子解锁成功", cfg::ToString(type)));
  // Published after the slots are added, so a listener that reads the unlock count finds the new
  // value.
  Publish(BagGridUnlockEvent{});
  PlayRewardSound();
  return true;
}

bool ItemProtocol::IsLandDeed(ItemUnitId unitId) {
  const GoodsStack* stack = Inventory().GetGoodsInfo(unitId);
  return stack != nullptr && stack->templateId == GlobalDefines::item_地契_ID && stack->count >= 1;
}

bool ItemProtocol::TryUseLandDeed(ItemUnitId unitId) {
  // The deed is taken before the tile limit is raised, so a failed removal grants nothing.
  if (!IsLandDeed(unitId) || !Inventory().TryRemoveItem(unitId, 1)) return false;
  FamilyManager::Instance().ModifyExtraUnlockTileCount(1);
  ShowTips("增加 1 块地块上限");
  PlayRewardSound();
  return true;
}

}  // namespace qelmara
