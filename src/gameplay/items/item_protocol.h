#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "config/records/id_count.h"
#include "config/records/item_price.h"
#include "gameplay/items/goods_stack.h"
#include "gameplay/items/item_add_preview.h"

namespace qelmara {

// The inventory's commands, with the prompts that a shortage or a full bag calls for.
class ItemProtocol {
 public:
  // The charge failed although the check before it passed.
  static constexpr char ChargeFailedTip[] = "扣除失败，请稍后重试";

  using BatchCallback = std::function<void(const ItemAddBatchPreview&)>;

  // Shows the shortage's own prompt. Never charges.
  static bool CheckItemEnough(cfg::ItemPrice price);
  // The check, then the charge.
  static bool TryPay(cfg::ItemPrice price);
  static bool ForceRemoveMoney(int templateId, int count);
  static bool ForceRemoveCopper(int count);

  // Says that copper runs short unless the player asked for the exchange.
  static void PromptIngotExchangeToCopper(bool shortOfCopper = true);
  static void ExchangeYuanbaoForCopper();

  // Without asking. What does not fit is sold with a tip, or dropped when deductOverflow is off.
  static void AddItem(int templateId, int count, bool deductOverflow = true);
  static void AddItem(cfg::ItemPrice price) { AddItem(price.ItemId, price.Count); }

  // Ask first when something would not fit. onSuccess runs once the units are in.
  static void AddItemWithOverflowConfirm(int templateId, int count, Action onSuccess = {}, Action onCancel = {});
  static void AddItemsWithOverflowConfirm(std::vector<cfg::IdCount> entries, BatchCallback onSuccess = {},
                                          Action onCancel = {});
  // Only asks; the caller adds, and sells the overflow when it is told to.
  static void ConfirmSpaceThenProceed(int templateId, int count, std::function<void(bool sellOverflow)> onProceed,
                                      Action onCancel = {}, std::string proceedButtonText = "添加");

  // The bag of that kind is full: offers to go and unlock more of it.
  static void OfferBagRoom(cfg::ItemType bag, Action openInventory);

  // Buys a page of slots.
  static bool UnlockBagGrid(cfg::ItemType type);

  static bool IsLandDeed(ItemUnitId unitId);
  static bool TryUseLandDeed(ItemUnitId unitId);

 private:
  static std::optional<cfg::ItemPrice> CommitAdd(int templateId, int count, bool deductOverflow, bool showTips);
  static void CommitAddBatch(const std::vector<cfg::IdCount>& entries, bool deductOverflow);
  static void ShowOverflowDeductionTips(const std::vector<cfg::ItemPrice>& proceeds);
};

}  // namespace qelmara
