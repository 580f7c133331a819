/*
 * Draws one item cell from either a template id or a goods stack. Both ForceRefresh paths set the
 * picture and count first and the state last, since the state decides which parts are visible.
 * Taps read the stored template id, so one click binding stays right when the cell is refilled.
 */
#include "ui/screens/estate_economy/items/item_box.h"

#include <fmt/format.h>

#include "config/tables/tb_item.h"
#include "gameplay/items/item_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/items/item_ui.h"

namespace qelmara {

void ItemBox::ForceRefresh(int templateId, int count) {
  templateId_ = templateId;
  // Drops the stack of an earlier fill, as a template alone has none.
  unitId_ = {};
  if (templateId == 0) return SetEmpty();
  SetIcon(templateId);
  textp数量.SetText(count >= 1 ? std::to_string(count) : std::string());
  SetNormal();
}

void ItemBox::ForceRefresh(ItemUnitId unitId) {
  unitId_ = unitId;
  // A default id is settled as empty without a lookup.
  const GoodsStack* stack = unitId == ItemUnitId{} ? nullptr : ItemManager::Instance().GetGoodsInfo(unitId);
  if (stack == nullptr) {
    templateId_ = 0;
    return SetEmpty();
  }
  templateId_ = stack->templateId;
  SetIcon(stack->templateId);
  textp数量.SetText(stack->count);
  SetNormal();
}

void ItemBox::SetItemClick() {
  btnpBG.OnClick([this] {
    if (templateId_ != 0) UIManager::Instance().Show<ItemUI>({templateId_});
  });
}

void ItemBox::SetState(ItemBoxType type) {
  boxType_ = type;
  RefreshBoxState();
}

void ItemBox::RefreshBoxState() {
  const bool showsItem = boxType_ == ItemBoxType::Normal || boxType_ == ItemBoxType::Get;
  // Only the frame is reset here. An item's own frame, such as frame_quality_3 for quality 3,
  // comes from SetIcon and must survive.
  if (!showsItem) imgBG.SetSprite("frame_quality_0");
  goAdd.SetActive(boxType_ == ItemBoxType::Add);
  img道具.SetActive(showsItem);
  golock.SetActive(boxType_ == ItemBoxType::Lock);
  textp数量.SetActive(boxType_ == ItemBoxType::Normal);
  go已领取.SetActive(boxType_ == ItemBoxType::Get);
  grayBG.SetIsGray(boxType_ == ItemBoxType::Get);
}

void ItemBox::SetIcon(int templateId) {
  // A cell that is used again must not keep the last item's picture.
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(templateId);
  imgBG.SetSprite(item != nullptr ? fmt::format("frame_quality_{}", item->Quality) : std::string("frame_quality_0"));
  img道具.SetSprite(AtlasEngine::Instance().GetItemSprite(templateId));
}

}  // namespace qelmara
