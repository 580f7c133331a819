#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/singleton.h"
#include "ui/framework/ui_ctrl.h"

namespace qelmara {

struct UIConfigData;

// Opens, stacks and closes the screens. A layout is built in the frame after its screen is first shown.
class UIManager : public Singleton<UIManager> {
 public:
  // Showing a tab opens its host on that tab, and gives nothing.
  template <typename T>
  T* Show() {
    return As<T>(Show(ScreenTraits<T>::kId));
  }
  template <typename T>
  T* Show(const typename ScreenTraits<T>::Param& param) {
    return As<T>(Show(ScreenTraits<T>::kId, MakeUIParam(param)));
  }
  // These give the outermost screen that was shown.
  UICtrl* Show(UIDefines define, std::shared_ptr<UIParam> param = nullptr);
  UICtrl* Show(std::string_view name, std::shared_ptr<UIParam> param = nullptr);

  template <typename T>
  void Close() {
    Close(ScreenTraits<T>::kId);
  }
  void Close(UIDefines define);
  void CloseAll() { CloseAllExcept({}); }
  void CloseAllExcept(std::span<const UIDefines> kept);

  // Nothing before the screen was first shown; its view exists once IsAssetInit().
  template <typename T>
  T* GetUI() const {
    return As<T>(GetUI(ScreenTraits<T>::kId));
  }
  UICtrl* GetUI(UIDefines define) const;

  template <typename T>
  bool IsUIShow() const {
    return IsUIShow(ScreenTraits<T>::kId);
  }
  bool IsUIShow(UIDefines define) const;
  // Shown, covered or still loading.
  template <typename T>
  bool IsUIOpenInStack() const {
    return IsUIOpenInStack(ScreenTraits<T>::kId);
  }
  bool IsUIOpenInStack(UIDefines define) const;

  bool HasOpenRootUiInLayer(LayerType layer) const;
  bool HasShownRootUiExcept(std::span<const UIDefines> allowed) const;
  // The root screens that are shown, in order of creation.
  std::vector<UICtrl*> ShownRoots() const;
  bool HasLoadingRootUiExcept(std::span<const UIDefines> allowed) const;

  void Update();

 private:
  static bool IsAllowedRootUiType(UIDefines define, std::span<const UIDefines> allowed);

  friend class UICtrl;

  // An id has exactly one class, and going by the whole object's address needs no header of it.
  template <typename T>
  static T* As(UICtrl* ctrl) {
    return ctrl != nullptr && ctrl->uiDefine() == ScreenTraits<T>::kId ? static_cast<T*>(dynamic_cast<void*>(ctrl))
                                                                       : nullptr;
  }

  UICtrl& AddUI(UIDefines define, std::unique_ptr<UICtrl> ctrl);
  // The built, open root screens under a layer node, or under all; the oldest first.
  std::vector<UICtrl*> OpenRoots(const engine::Node* layerNode) const;
  void RefreshStack(const UICtrl& ctrl);
  void RefreshMountStack(const engine::Node& layerNode);
  void RefreshSharedGroupOrder(const engine::Node& layerNode);
  void RefreshBlackBg();

  // In order of creation. Only ever added to, so an index stays good while hooks run.
  std::vector<std::unique_ptr<UICtrl>> uiSet_;
};

}  // namespace qelmara
