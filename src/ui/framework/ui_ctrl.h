#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "base/routines/routine.h"
#include "core/event_manager.h"
#include "ui/framework/ui_param.h"
#include "ui/framework/ui_view.h"

namespace qelmara {

// The life cycle of one screen. The manager makes each controller once and keeps it; screens derive from UIScreen.
class UICtrl {
 public:
  UICtrl() = default;
  UICtrl(const UICtrl&) = delete;
  UICtrl& operator=(const UICtrl&) = delete;
  virtual ~UICtrl() = default;

  void Show(std::shared_ptr<UIParam> param = nullptr);
  // Closing a tab closes its host. A screen that is hidden under a cover stays as it is.
  void Close();
  // Switches the view on or off without OnShow or OnClose.
  void SetActive(bool active);
  // How hosts switch tabs: on shows without a parameter, off only switches the view off.
  void ForceRefresh(bool on) { on ? Show() : SetActive(false); }
  void Update();
  void SetSiblingIndex(int index);

  UIDefines uiDefine() const { return uiDefine_; }
  bool IsRoot() const;
  bool IsEnable() const { return uiViewRef_ && gameObject().activeSelf(); }
  bool IsShow() const;
  bool IsAssetInit() const { return assetInit_; }
  bool IsLoading() const { return isLoading_ && !assetInit_ && !isClose_; }
  bool IsCovered() const { return covered_; }
  // Above 0 while open, and higher for a later opening; -1 once closed.
  int showPriority() const { return priority_; }
  UILink* uiLink() const { return uiViewRef_ ? &uiViewRef_->uiLink() : nullptr; }
  engine::Node& gameObject() const { return uiViewRef_->gameObject(); }  // Once the layout is built.
  UICtrl* parentCtrl() const { return parentCtrl_; }

  template <typename T>
  T* GetChild() const {
    for (UICtrl* child : childCtrlList_) {
      if (typeid(*child) == typeid(T)) return static_cast<T*>(child);
    }
    return nullptr;
  }

  // A routine goes on while the screen is hidden or closed.
  static RoutineHandle StartRoutine(Routine routine) { return qelmara::StartRoutine(std::move(routine)); }
  static void StopRoutine(RoutineHandle handle) { handle.Stop(); }

 protected:
  virtual void OnInit() {}    // Once, when the layout is built and before its tabs are.
  virtual void OnEnable() {}  // The view is switched on.
  virtual void OnShow() {}    // Every opening, after OnEnable.
  virtual void OnUpdate() {}
  virtual void OnPause() {}  // A newer screen of the same layer node covers this one.
  virtual void OnResume() {}
  virtual void OnDisable() {}  // The view is switched off.
  virtual void OnClose() {}    // After OnDisable.

  // Call it once, in OnInit. The handler gets the event while the view is switched on.
  template <typename Event>
  void Listen(std::function<void(const Event&)> handler) {
    listeners_.push_back([handler = std::move(handler)] { return Subscribe<Event>(handler); });
  }

  UIView& uiViewRef() const { return *uiViewRef_; }
  UIParam* uiParamRef() const { return uiParamRef_.get(); }
  // The tab that this opening names, if any.
  UIDefines subDefines() const { return uiParamRef_ ? uiParamRef_->subDefines : UIDefines::None; }

 private:
  friend class UIManager;

  void LoadAsset();
  void OnLoadAssetCompleted(engine::Node* layout);
  void ViewRefInit(engine::Node& layout);
  void InternalInit();
  void InitChild(UILink& link);
  void InternalShow();
  void SetCovered(bool covered, bool hide);
  void CloseRoot();
  void InternalClose();

  UIDefines uiDefine_ = UIDefines::None;
  std::unique_ptr<UIView> uiViewRef_;
  std::shared_ptr<UIParam> uiParamRef_;
  int priority_ = 0;
  bool isLoading_ = false;
  bool isClose_ = false;
  bool assetInit_ = false;
  bool covered_ = false;
  UICtrl* parentCtrl_ = nullptr;
  std::vector<UICtrl*> childCtrlList_;
  std::vector<std::function<Subscription()>> listeners_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qelmara
