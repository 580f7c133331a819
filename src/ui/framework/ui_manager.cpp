/*
 * Keeps one controller per root screen id, creates it on first showing, and works out which
 * screens are covered, in what order they draw and where the dimming background sits. A request
 * for a tab is turned into a request for its host. Coverage, order and background are all derived
 * afresh from OpenRoots, so no separate stack has to be kept in step with the controllers. Loops
 * that call into controllers allow for those calls opening or closing other screens.
 */
#include "ui/framework/ui_manager.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "base/diagnostics/unbuilt.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_utils.h"

namespace qelmara {
namespace {

// Throughout this class a root screen counts as open while its showPriority is above 0, whether or
// not it is visible.
bool IsOpenRoot(const UICtrl& ctrl) { return ctrl.IsRoot() && ctrl.showPriority() > 0; }
LayerType LayerOf(const UICtrl* ctrl) { return ctrl->uiLink()->layerType(); }

}  // namespace

UICtrl* UIManager::Show(UIDefines define, std::shared_ptr<UIParam> param) {
  const UIConfigData* config = UIConfigs::GetConfig(define);
  if (config == nullptr) return nullptr;
  if (config->uiCtrl == nullptr) {
    Unbuilt(config->name);
    return nullptr;
  }
  // Each level wraps the request once more: tab T in host H in host G reaches G as {empty, H,
  // {empty, T, param}}. The controller returned is G's, so the typed Show for T compares ids and
  // gives null.
  if (config->parentUI != UIDefines::None) {
    return Show(config->parentUI, std::make_shared<UIParam>(std::any(), define, std::move(param)));
  }
  UICtrl* ctrl = GetUI(define);
  if (ctrl == nullptr) ctrl = &AddUI(define, config->uiCtrl());
  ctrl->Show(std::move(param));
  return ctrl;
}

UICtrl* UIManager::Show(std::string_view name, std::shared_ptr<UIParam> param) {
  const UIDefines define = UIUtils::StringToUIDefines(name, false);
  if (define != UIDefines::None) return Show(define, std::move(param));
  if (name == ToString(UIDefines::None) || UIUtils::IsDecimal(name)) {
    LogError("[UIManager] UI config not found: {}", name);
  } else {
    LogError("[UIManager] Invalid UI name: {}", name);
  }
  return nullptr;
}

void UIManager::Close(UIDefines define) {
  if (UICtrl* ctrl = GetUI(define)) ctrl->Close();
}

void UIManager::CloseAllExcept(std::span<const UIDefines> kept) {
  // Hidden screens go first: otherwise they would come back when their cover closes.
  for (UICtrl* ctrl : OpenRoots(nullptr)) {
    // The list is a snapshot, so openness is tested again in case closing an earlier screen has
    // already closed this one.
    if (IsOpenRoot(*ctrl) && !ctrl->IsShow() && !IsAllowedRootUiType(ctrl->uiDefine(), kept)) ctrl->CloseRoot();
  }
  // Goes by index with the count fixed beforehand: a screen created during a Close may reallocate
  // the vector, which would break iterators, and it is not itself closed by this pass.
  for (size_t i = 0, count = uiSet_.size(); i < count; ++i) {
    if (!IsAllowedRootUiType(uiSet_[i]->uiDefine(), kept)) uiSet_[i]->Close();
  }
}

UICtrl* UIManager::GetUI(UIDefines define) const {
  const auto found = std::ranges::find(uiSet_, define, &UICtrl::uiDefine);
  return found != uiSet_.end() ? found->get() : nullptr;
}

bool UIManager::IsUIShow(UIDefines define) const {
  const UICtrl* ctrl = GetUI(define);
  return ctrl != nullptr && ctrl->IsShow();
}

bool UIManager::IsUIOpenInStack(UIDefines define) const {
  const UICtrl* ctrl = GetUI(define);
  return ctrl != nullptr && IsOpenRoot(*ctrl);
}

bool UIManager::HasOpenRootUiInLayer(LayerType layer) const {
  // OpenRoots leaves out screens whose layout is not built yet, so unlike IsUIOpenInStack this
  // does not count one that is still loading.
  return std::ranges::count(OpenRoots(nullptr), layer, LayerOf) > 0;
}

std::vector<UICtrl*> UIManager::ShownRoots() const {
  std::vector<UICtrl*> shown;
  for (const auto& ctrl : uiSet_) {
    if (ctrl->IsRoot() && ctrl->IsShow()) shown.push_back(ctrl.get());
  }
  return shown;
}

// Loading screens count as shown here, whereas ShownRoots leaves them out unless IsShow() already
// holds.
bool UIManager::HasShownRootUiExcept(std::span<const UIDefines> allowed) const {
  return std::ranges::any_of(uiSet_, [&](const auto& ctrl) {
    return ctrl->IsRoot() && (ctrl->IsShow() || ctrl->IsLoading()) && !IsAllowedRootUiType(ctrl->uiDefine(), allowed);
  });
}

bool UIManager::HasLoadingRootUiExcept(std::span<const UIDefines> allowed) const {
  return std::ranges::any_of(uiSet_, [&](const auto& ctrl) {
    return ctrl->IsRoot() && ctrl->IsLoading() && !IsAllowedRootUiType(ctrl->uiDefine(), allowed);
  });
}

bool UIManager::IsAllowedRootUiType(UIDefines define, std::span<const UIDefines> allowed) {
  return std::ranges::find(allowed, define) != allowed.end();
}

void UIManager::Update() {
  // Screens created by an Update are first updated in the next call, since the count is taken
  // before the loop.
  for (size_t i = 0, count = uiSet_.size(); i < count; ++i) RunGuarded("[UIManager]", [&] { uiSet_[i]->Update(); });
}

UICtrl& UIManager::AddUI(UIDefines define, std::unique_ptr<UICtrl> ctrl) {
  // The id must be set before anything calls GetUI, which finds controllers by it. The returned
  // reference outlives growth of the vector, because only the owning pointers move.
  ctrl->uiDefine_ = define;
  return *uiSet_.emplace_back(std::move(ctrl));
}

std::vector<UICtrl*> UIManager::OpenRoots(const engine::Node* layerNode) const {
  std::vector<UICtrl*> roots;
  for (const auto& ctrl : uiSet_) {
    // The built test comes before LayerOf, which reads the layer from the screen's layout link.
    if (!ctrl->IsAssetInit() || !IsOpenRoot(*ctrl)) continue;
    if (layerNode == nullptr || layerNode == &UIEngine::Instance().GetGroupTrans(LayerOf(ctrl.get())))
      roots.push_back(ctrl.get());
  }
  // Ascending priority puts the newest opening last, which the callers below rely on when they
  // take what lies above a screen or the back of the list.
  std::ranges::stable_sort(roots, {}, &UICtrl::showPriority);
  return roots;
}

// The order matters: covering settles which screens are shown, only shown screens are given a draw
// index, and the background is placed by the index of one of them.
void UIManager::RefreshStack(const UICtrl& ctrl) {
  if (!ctrl.IsAssetInit()) return;
  const engine::Node& layerNode = UIEngine::Instance().GetGroupTrans(LayerOf(&ctrl));
  RefreshMountStack(layerNode);
  RefreshSharedGroupOrder(layerNode);
  RefreshBlackBg();
}

void UIManager::RefreshMountStack(const engine::Node& layerNode) {
  for (UICtrl* ctrl : OpenRoots(&layerNode)) {
    // The hooks of the screens before this one may have opened or closed any.
    const std::vector<UICtrl*> stack = OpenRoots(&layerNode);
    const auto place = std::ranges::find(stack, ctrl);
    // A screen that an earlier hook has closed is no longer in the fresh stack and is skipped.
    if (place == stack.end()) continue;
    const std::span above(place + 1, stack.end());
    const bool isExclusive = UIEngine::Instance().GetGroup(LayerOf(ctrl)).isExclusive;
    // With Root A, Pop B and Root C opened in that order on the shared node, A gets (true, true)
    // because C is of its own exclusive layer, B gets (true, false), and C gets (false, false).
    ctrl->SetCovered(!above.empty(), isExclusive && std::ranges::count(above, LayerOf(ctrl), LayerOf) > 0);
  }
}

void UIManager::RefreshSharedGroupOrder(const engine::Node& layerNode) {
  int index = 0;
  for (UICtrl* ctrl : OpenRoots(&layerNode)) {
    // Hidden screens use up no index, so the shown ones are numbered 0, 1, 2 from oldest to
    // newest.
    if (ctrl->IsShow()) ctrl->SetSiblingIndex(index++);
  }
}

void UIManager::RefreshBlackBg() {
  // Covers all layer nodes, so the single background goes under the newest shown screen that asks
  // for it, wherever that hangs.
  std::vector<UICtrl*> dimmers = OpenRoots(nullptr);
  std::erase_if(dimmers, [](const UICtrl* ctrl) { return !ctrl->IsShow() || !ctrl->uiLink()->blackBg(); });
  engine::Node& blackBg = UIEngine::Instance().blackBg();
  blackBg.SetActive(!dimmers.empty());
  if (dimmers.empty()) return;

  engine::Node& screen = dimmers.back()->gameObject();
  if (blackBg.parent() != screen.parent()) blackBg.SetParent(*screen.parent());
  const int index = screen.siblingIndex();
  // Taking the background out from below the screen shifts the screen down by one. With the
  // background at 0 and the screen at 2, index 1 lands directly beneath it; with the background at
  // 3 and the screen at 1, index 1 pushes the screen up to 2.
  blackBg.SetSiblingIndex(index >= blackBg.siblingIndex() ? index - 1 : index);
}

}  // namespace qelmara
