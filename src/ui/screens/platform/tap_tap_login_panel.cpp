#include "ui/screens/platform/tap_tap_login_panel.h"

#include "base/routines/frame_clock.h"
#include "engine/layouts.h"
#include "platform/tap_tap_engine.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_manager.h"
#include "views/login_panel_view.h"

namespace qelmara {

TapTapLoginPanel::TapTapLoginPanel() = default;
TapTapLoginPanel::~TapTapLoginPanel() = default;

void TapTapLoginPanel::Attach() {
  if (!onGate_) onGate_ = TapTapEngine::Instance().onLoginPanel.Connect([this](bool shown) { SetShown(shown); });
}

void TapTapLoginPanel::SetShown(bool shown) {
  if (shown == isShown()) return;
  if (view_ == nullptr) {
    engine::Node* node = engine::InstantiateLayout("Assets/ABs/UI/platform/LoginPanel.qml",
                                                   UIEngine::Instance().GetGroupTrans(LayerType::Cloud));
    if (node == nullptr) return;
    view_ = std::make_unique<LoginPanelUIView>(*node);
    view_->btnp登录.OnClick([] { TapTapEngine::Instance().StartLogin(); });
  }
  if (!shown) {
    onFrame_.Reset();
    return view_->root.SetActive(false);
  }
  view_->root.SetActive(true);
  Refresh();
  onFrame_ = FrameClock::OnUpdate([this] { Refresh(); });
}

bool TapTapLoginPanel::isShown() const { return view_ != nullptr && view_->root.activeSelf(); }

void TapTapLoginPanel::Refresh() {
  // Above every screen and the year's curtain, and below the dialogs that say why it is up.
  engine::Node& root = view_->root;
  if (root.siblingIndex() + 1 < std::ssize(root.parent()->children())) root.SetAsLastSibling();
  // The button stays live: pressed during the silent check of the cached account, it asks for the login at once.
  view_->textp登录状态.SetText(TapTapEngine::Instance().isLogining()               ? "正在登录…"
                               : UIManager::Instance().IsUIShow(UIDefines::MainUI) ? "游戏已暂停，登录后从原处继续"
                                                                                   : "请登录后进入游戏");
}

}  // namespace qelmara
