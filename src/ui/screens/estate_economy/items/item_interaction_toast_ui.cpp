/*
 * Shows a small popup beside an item cell, offering to use the item or see its details. OnShow
 * looks the stack up again and closes at once if it is gone or has no use handler. Using the item
 * is left to that handler, which gets one callback to close the popup and another for completion.
 * Each disable stamps the current frame, which the bag screen compares against its own taps.
 */
#include "ui/screens/estate_economy/items/item_interaction_toast_ui.h"

#include "base/game_reset.h"
#include "base/routines/frame_clock.h"
#include "core/notify/notify_manager.h"
#include "gameplay/items/item_manager.h"
#include "ui/framework/attach/ui_attach.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/item_interaction_toast_ui_view.h"

namespace qelmara {
namespace {

IItemUseHandler* HandlerOf(int templateId) { return ItemManager::Instance().itemUseComponent().GetHandler(templateId); }

}  // namespace

REGISTER_SCREEN(ItemInteractionToastUI);

void ItemInteractionToastUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp详情.OnClick([this] { OnDetailClick(); });
  view.btnp使用.OnClick([this] { OnUseClick(); });
}

void ItemInteractionToastUI::OnShow() {
  const ItemInteractionToastUIParam* param = uiParam();
  const GoodsStack* stack = param != nullptr ? ItemManager::Instance().GetGoodsInfo(param->unitId) : nullptr;
  if (stack == nullptr || HandlerOf(stack->templateId) == nullptr) return Close();
  // Stored only after the checks above, so the button handlers work on a stack that existed when
  // the popup opened.
  unitId = param->unitId;
  templateId = stack->templateId;
  // Beside the cell, or before it when the cell is at the right edge.
  const UIAttachRegularType rules[] = {UIAttachRegularType::Left_Up_2_Right_Up,
                                       UIAttachRegularType::Right_Middle_2_Left_Middle};
  UIAttach::Attach(uiView().rtf查看行为, param->attachUI, rules);
  RefreshUseButton();
}

namespace {

// The frames are counted again from nought in a fresh game.
const ForgetWithGame forget([] { ItemInteractionToastUI::LastCloseFrame = -1; });

}  // namespace

// Hooked to disabling, not to the close button, so every way of going away that disables the
// screen leaves its stamp.
void ItemInteractionToastUI::OnDisable() { LastCloseFrame = FrameClock::frameCount(); }

void ItemInteractionToastUI::RefreshUseButton() {
  auto& view = uiView();
  const IItemUseHandler* handler = HandlerOf(templateId);
  view.gray使用.SetActive(handler != nullptr);
  // A refused use only greys the button; the tap still reaches the handler.
  if (handler != nullptr) view.gray使用.SetIsGray(handler->UseRefusal(unitId).has_value());
}

void ItemInteractionToastUI::OnUseClick() {
  IItemUseHandler* handler = HandlerOf(templateId);
  if (handler == nullptr) return;
  // Copied out before Execute, because the handler can close this popup before the item's use is
  // done.
  const Action onCompleted = uiParam() != nullptr ? uiParam()->onCompleted : Action();
  handler->Execute(unitId, {.CloseToast = [this] { Close(); }, .OnCompleted = onCompleted});
}

void ItemInteractionToastUI::OnDetailClick() {
  const int itemId = templateId;
  Close();
  UIManager::Instance().Show<ItemUI>({itemId});
}

}  // namespace qelmara
