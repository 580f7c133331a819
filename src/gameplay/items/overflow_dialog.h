#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "config/records/item_price.h"
#include "gameplay/items/item_add_preview.h"

namespace qelmara {

// The question that a full bag asks: give up, buy slots, or sell the rest.
struct OverflowDialog {
  static std::string Describe(const ItemAddPreview& preview);
  static std::string Describe(const ItemAddBatchPreview& batch);

  void Show() const;

  cfg::ItemType bagType;
  std::string content;
  std::string proceedButtonText;
  Action onConfirmAdd;
  Action onCancel;
  Action onExpandSuccess;
};

// Adds a price to a list that holds one sum for each currency, in order of first appearance.
void AddToSums(std::vector<cfg::ItemPrice>& sums, cfg::ItemPrice price);

// The overflow sale's share of the price, as "20%".
std::string DeductionPercentText();

}  // namespace qelmara
