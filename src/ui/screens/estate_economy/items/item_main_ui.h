/*
 * Keeps the state of a paged bag screen: the chosen type and subtype, the cell list built from
 * them, and the page being shown. Changing the type or subtype means rebuilding the list, while
 * turning a page only draws another part of it.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "gameplay/items/goods_stack.h"
#include "ui/framework/boxes/ui_box_container.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class ButtonPro;
class ItemBox;
struct ItemMainSubBoxView;

struct ItemMainUIParam {
  cfg::ItemType openItemType = cfg::ItemType::珍品;
};

// The family's bags, a page of cells at a time, with the locked cells that buy more room.
class ItemMainUI : public UIScreen<ItemMainUI> {
 public:
  enum class ItemStatus { Exist, Empty, Lock };
  // unitId is meaningful only with Exist; empty and locked cells carry a default id.
  struct ItemInfo {
    ItemUnitId unitId{};
    ItemStatus status = ItemStatus::Empty;
  };

  static constexpr int pageSize = 15;

 private:
  void OnInit() override;
  void OnShow() override;

  void RefreshContent();
  void RefreshItemBox();
  void RefreshPage();
  void RefreshSubType();
  void RefreshTypes();
  void OnItemBoxRender(ItemBox& box, int index);
  void OnItemClick(int index, Rect attachRect);
  void SelectType(cfg::ItemType type);
  void TurnPage(int step);
  int pageCount() const;
  int itemCountOnPage() const;
  const std::vector<cfg::ItemSubType>& subTypeList() const;
  std::array<std::pair<cfg::ItemType, ButtonPro*>, 3> type2Btn() const;

  cfg::ItemType selectItemType = cfg::ItemType::珍品;
  cfg::ItemSubType selectItemSubType = cfg::ItemSubType::None;
  std::vector<ItemInfo> itemInfoList;
  // Counted from 0, and shown to the player with 1 added.
  int currentPage = 0;
  // Screen rectangle of the list's first cell when it holds an item. Cleared at each rebuild and
  // set when that cell is drawn.
  std::optional<Rect> firstExistItemRect;
  std::unique_ptr<UIBoxContainer<ItemMainSubBoxView>> subTypeBoxContainer;
};

}  // namespace qelmara
