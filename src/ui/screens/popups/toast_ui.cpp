#include "ui/screens/popups/toast_ui.h"

#include <algorithm>

#include "ui/framework/ui_utils.h"
#include "views/toast_ui_view.h"

namespace qelmara {
namespace {

constexpr float kMaxWidth = 684;

}  // namespace

REGISTER_SCREEN(ToastUI);

void ToastUI::OnInit() {
  uiView().btnp关闭.OnClick([this] { Close(); });
}

void ToastUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  TextPro& text = uiView().text内容;
  text.SetText(uiParam()->content);
  text.SetWidth(std::min(text.preferredSize().x + 1, kMaxWidth));
  UIUtils::AttachUI(uiView().rtfbg, uiParam()->attachUI);
}

}  // namespace qelmara
