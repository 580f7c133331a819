/*
 * Runs a screen from the load of its layout to its close. A root's first Show loads the layout
 * asynchronously; the completion builds the view, then the tabs inside it, and shows the screen
 * unless it was closed meanwhile. Later openings go straight to InternalShow. SetActive switches
 * the view and its event subscriptions together, and UIManager learns of root openings and
 * closings through RefreshStack.
 */
#include "ui/framework/ui_ctrl.h"

#include "base/diagnostics/log.h"
#include "base/diagnostics/unbuilt.h"
#include "core/misc_utils.h"
#include "engine/assets/asset_engine.h"
#include "ui/framework/anim/tween_anim_player.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"

namespace qelmara {
namespace {

constexpr int kClosedPriority = -1;

template <typename Ctrl>
Ctrl& TopOf(Ctrl& ctrl) {
  return ctrl.parentCtrl() != nullptr ? TopOf<Ctrl>(*ctrl.parentCtrl()) : ctrl;
}

}  // namespace

bool UICtrl::IsRoot() const { return UIConfigs::GetConfig(uiDefine_)->parentUI == UIDefines::None; }

// A tab counts as shown only while its topmost host's view is on too.
bool UICtrl::IsShow() const { return assetInit_ && IsEnable() && TopOf(*this).IsEnable(); }

void UICtrl::Show(std::shared_ptr<UIParam> param) {
  // The caller may be running a callback that the old parameter owns.
  const auto previous = std::exchange(uiParamRef_, std::move(param));
  priority_ = MiscUtils::NextID();
  isClose_ = false;
  covered_ = false;
  // A tab loads nothing itself: its view comes from the host's layout in InitChild.
  if (IsRoot() && !assetInit_) return LoadAsset();
  InternalShow();
  if (IsRoot()) UIManager::Instance().RefreshStack(*this);
}

void UICtrl::LoadAsset() {
  // A second Show during the load only swaps the parameter and priority; the one pending load then
  // shows the latest.
  if (assetInit_ || std::exchange(isLoading_, true)) return;
  engine::AssetEngine::LoadInstanceAsync(UIConfigs::GetConfig(uiDefine_)->resPath, UIEngine::Instance().root(),
                                         [this](engine::Node* layout) { OnLoadAssetCompleted(layout); });
}

void UICtrl::OnLoadAssetCompleted(engine::Node* layout) {
  isLoading_ = false;
  if (layout == nullptr) return LogError("[UICtrl] UI 资源加载失败: {}", ToString(uiDefine_));
  try {
    ViewRefInit(*layout);
    layout->SetParent(UIEngine::Instance().GetGroupTrans(uiLink()->layerType()));
    InternalInit();
    // Closed while loading: the built view is kept, so the next Show needs no load.
    if (isClose_) return SetActive(false);
    InternalShow();
    UIManager::Instance().RefreshStack(*this);
  } catch (const std::exception& error) {
    LogError("[UICtrl] UI 资源加载后初始化失败: {}\n{}", ToString(uiDefine_), error.what());
    SetActive(false);
    // Left open, it would come back half built at the layer's next refresh.
    priority_ = kClosedPriority;
    isClose_ = true;
  }
}

void UICtrl::ViewRefInit(engine::Node& layout) {
  uiViewRef_ = UIConfigs::GetConfig(uiDefine_)->uiView(layout);
  layout.SetActive(false);
}

void UICtrl::InternalInit() {
  assetInit_ = true;
  OnInit();
  for (UILink* link : UIUtils::GetChildUILinks(gameObject())) InitChild(*link);
}

void UICtrl::InitChild(UILink& link) {
  const UIConfigData* config = UIConfigs::GetConfig(UIUtils::StringToUIDefines(link.uiName(), true));
  if (config == nullptr) throw std::runtime_error(fmt::format("'{}' names no screen", link.uiName()));
  if (config->uiCtrl == nullptr) return Unbuilt(config->name);

  UICtrl& child = UIManager::Instance().AddUI(config->define, config->uiCtrl());
  // Set before InternalInit, so the tab's OnInit can already reach its host.
  child.parentCtrl_ = this;
  childCtrlList_.push_back(&child);
  child.ViewRefInit(link);
  child.InternalInit();
}

void UICtrl::InternalShow() {
  // This copy keeps the parameter alive if OnShow calls Show again and replaces uiParamRef_.
  const std::shared_ptr<UIParam> param = uiParamRef_;
  const bool wasActive = IsEnable();
  SetActive(true);
  OnShow();
  // A screen may close itself in OnShow, as it does without its parameter.
  if (!IsEnable()) return;
  if (TweenAnimPlayer* opening = uiViewRef_->animPlayer(); opening != nullptr && !wasActive) opening->Play();
  for (UICtrl* child : childCtrlList_) {
    if (param && param->subDefines == child->uiDefine_) child->Show(param->subParam);
  }
}

void UICtrl::SetActive(bool active) {
  // Returning when nothing changes keeps OnEnable and OnDisable paired and leaves isClose_
  // untouched.
  if (!uiViewRef_ || active == IsEnable()) return;
  isClose_ = !active;
  if (active) {
    for (const auto& subscribe : listeners_) subscriptions_.push_back(subscribe());
    gameObject().SetActive(true);
    OnEnable();
  } else {
    subscriptions_.clear();
    if (TweenAnimPlayer* opening = uiViewRef_->animPlayer()) opening->Complete();
    gameObject().SetActive(false);
    OnDisable();
  }
}

void UICtrl::SetCovered(bool covered, bool hide) {
  const bool wasCovered = std::exchange(covered_, covered);
  // The view switches first, so OnEnable precedes OnResume and OnDisable precedes OnPause. With
  // hide false a covered screen stays visible and still gets OnPause.
  SetActive(!(covered && hide));
  if (covered != wasCovered) covered ? OnPause() : OnResume();
}

void UICtrl::Close() {
  // No view exists yet, so only the flags change; OnLoadAssetCompleted reads isClose_ when the
  // layout arrives.
  if (isLoading_ && !assetInit_) {
    isClose_ = true;
    priority_ = kClosedPriority;
  } else if (IsShow()) {
    TopOf(*this).CloseRoot();
  }
}

void UICtrl::CloseRoot() {
  priority_ = kClosedPriority;
  covered_ = false;
  InternalClose();
  UIManager::Instance().RefreshStack(*this);
}

void UICtrl::InternalClose() {
  for (UICtrl* child : childCtrlList_) {
    // Tabs close before their host, and one whose view is off gets no OnClose.
    if (child->IsEnable()) child->InternalClose();
  }
  SetActive(false);
  OnClose();
}

void UICtrl::Update() {
  if (assetInit_ && !isClose_) OnUpdate();
}

void UICtrl::SetSiblingIndex(int index) {
  if (uiViewRef_) gameObject().SetSiblingIndex(index);
}

}  // namespace qelmara
