#pragma once

#include "base/signal.h"
#include "gameplay/items/goods_stack.h"
#include "views/item_box_view.h"

namespace qelmara {

// The cell of one item, on every screen that shows items.
class ItemBox : public ItemBoxView {
 public:
  enum class ItemBoxType { Normal, Empty, Lock, Add, Get };

  using ItemBoxView::ItemBoxView;

  // An item with a count, left out when below 1. 0 empties the cell.
  void ForceRefresh(int templateId, int count = 0);
  // A goods stack. A stack that is gone empties the cell, so that a reused cell shows nothing stale.
  void ForceRefresh(ItemUnitId unitId);

  void SetEmpty() { SetState(ItemBoxType::Empty); }
  void SetLock() { SetState(ItemBoxType::Lock); }
  void SetAdd() { SetState(ItemBoxType::Add); }

  // A tap opens the item's detail.
  void SetItemClick();
  // A tap runs the action instead.
  void SetBtnClickEvent(Action action) { btnpBG.OnClick(std::move(action)); }

 private:
  void SetNormal() { SetState(ItemBoxType::Normal); }

  void SetState(ItemBoxType type);
  void RefreshBoxState();
  void SetIcon(int templateId);

  ItemBoxType boxType_ = ItemBoxType::Empty;
  int templateId_ = 0;
  ItemUnitId unitId_{};
};

}  // namespace qelmara
