/*
 * Fills a dialog with a title, a text and one button per entry of the caller's list. Everything is
 * redrawn on each show, while the close button is wired once and looks up the current request when
 * pressed. The buttons run the caller's actions; this code does not close the dialog after them.
 */
#include "ui/screens/popups/notify_ui.h"

#include <fmt/format.h>

#include "core/text/emoji_helper.h"
#include "views/notify_ui_view.h"

namespace qelmara {
namespace {

using BtnColor = NotifyUIParam::BtnColor;

// Two buttons keep the roomy layout; a third switches the row to the crowded one.
constexpr size_t kMaxRoomyButtons = 2;

std::string PriceLabel(const NotifyUIParam::BtnParam& button) {
  // A ready-made price text wins over the price itself. Without either the label is empty; with
  // only a price of 5, it is the item's emoji, a space and 5.
  if (!button.priceText.empty() || !button.price) return button.priceText;
  return fmt::format("{} {}", EmojiHelper::GetEmoji(button.price->ItemId), button.price->Count);
}

}  // namespace

REGISTER_SCREEN(NotifyUI);

void NotifyUI::OnInit() {
  uiView().btnpClose.OnClick([this] {
    // With a single button, closing counts as pressing it, so its action is not missed.
    if (uiParam() != nullptr && uiParam()->btnParamList.size() == 1) Invoke(uiParam()->btnParamList.front().onClick);
  });
}

void NotifyUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  RefreshContent(*uiParam());
  RefreshButtons(uiParam()->btnParamList);
}

void NotifyUI::RefreshContent(const NotifyUIParam& param) {
  auto& view = uiView();
  view.textptitle.SetText(param.title);
  view.textp内容.SetText(param.content);
  // Measured after the text is set: a single line is centred, longer text is not.
  view.textp内容.Set("centered", view.textp内容.lineCount() <= 1);
  view.rtf内容.ScrollToTop();
}

void NotifyUI::RefreshButtons(const std::vector<NotifyUIParam::BtnParam>& buttons) {
  auto& view = uiView();
  view.goNotifyBtnBox.Fill(buttons, [](auto& box, const NotifyUIParam::BtnParam& button) {
    box.btnp按钮.SetText(button.text);
    box.btnp按钮.Set("tone", std::string(button.color == BtnColor::Green ? "green" : "red"));
    box.btnp按钮.OnClick(button.onClick);
    box.btnp按钮.SetGray(button.grayed);
    box.textp货币消耗.SetText(PriceLabel(button));
  });
  view.rtf按钮布局.Set("crowded", buttons.size() > kMaxRoomyButtons);
  // A choice can only be left by one of its buttons.
  view.btnpClose.SetActive(buttons.size() == 1);
}

engine::Node* NotifyUI::TryGetConfirmButtonRect() const {
  // The view is touched only once its assets are loaded and a request is present.
  if (!IsAssetInit() || uiParam() == nullptr) return nullptr;
  const auto& buttons = uiParam()->btnParamList;
  for (int i = 0; i < std::ssize(buttons); ++i) {
    // The box index matches the list index because RefreshButtons fills the boxes from this same
    // list.
    if (buttons[i].color == BtnColor::Green) return &uiView().goNotifyBtnBox[i].btnp按钮;
  }
  return nullptr;
}

}  // namespace qelmara
