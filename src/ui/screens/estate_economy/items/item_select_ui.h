#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "gameplay/items/goods_stack.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct ItemSelectBoxView;

struct ItemSelectUIParam {
  cfg::ItemType itemType = cfg::ItemType::None;
  // None for the whole bag.
  cfg::ItemSubType itemSubType = cfg::ItemSubType::None;
  // When not empty, every stack of these bags, in this order, in place of the one bag.
  std::vector<cfg::ItemType> itemTypes;
  // What is chosen already. The edited list comes back through onClose.
  std::vector<ItemUnitId> selectUidList;
  int selectLimit = 0;
  // Each time the picker closes, however it is closed.
  std::function<void(const std::vector<ItemUnitId>&)> onClose;
  // A single add chooses and closes, and nothing can be removed.
  bool confirmOnAdd = false;
  // Above 0: only stacks of this item.
  int filterTemplateId = 0;
  // What choosing costs the caller, told beside the choosing; empty when it costs nothing.
  std::string costText;
};

// Picks held goods for another screen. It never moves or charges anything itself.
class ItemSelectUI : public UIScreen<ItemSelectUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  void RefreshRows();
  void RefreshInfos();
  void RenderRow(ItemSelectBoxView& row, int index);
  void Inspect(ItemUnitId unitId);
  void OnAddClick();
  void OnRemoveClick();
  bool IsChosen(ItemUnitId unitId) const;
  const GoodsStack* InspectedStack() const;

  ItemSelectUIParam param;
  std::vector<GoodsStack> goodsList;
  ItemUnitId selectUid{};
};

}  // namespace qelmara
