#pragma once

#include <memory>

#include "base/ids.h"
#include "base/signal.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {
namespace engine {
class Node;
}

class FamilyTreeScrollRect;
class FamilyTreeUI_RoleShowController;

struct FamilyTreeUIParam {
  int genealogyId = 0;
  RoleId showRoleId = 0;  // 0 when the person is not in this book.
  bool restrictInteraction = false;
};

// One genealogy book as a tree, from its root ancestor down. It changes nothing in the game.
class FamilyTreeUI : public UIScreen<FamilyTreeUI> {
 public:
  FamilyTreeUI();
  ~FamilyTreeUI() override;

  bool RestrictInteraction() const { return restrictInteraction_; }
  // True while a tap on the tree belongs to a drag or a pinch.
  bool SuppressTreeNodeClicks() const;
  // Clamped to the slider's range. The content keeps its place; only a pinch or the wheel moves it.
  void ApplyScale(float value);
  FamilyTreeUI_RoleShowController* roleShowController() const { return roleShowController_.get(); }
  FamilyTreeScrollRect* treeScrollRect() const { return treeScrollRect_; }

 private:
  // What holds every cell: the scroll area's content, which the zoom scales.
  engine::Node& rtfcontent() const;

  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;
  void OnClose() override;

  // One tap on the − (a column more in view) or the + (one fewer).
  void StepZoom(int columnsMore);
  void RefreshContext();
  void RefreshInfos();
  void OnCloseClick();
  void SetTreeInteraction(bool enabled) const;

  int genealogyId_ = 0;
  RoleId showRoleId_ = 0;
  float scale_ = 1;  // Kept from one opening to the next.
  bool restrictInteraction_ = false;
  // While the tree is laid out and brought to its person, the view passes places whose faces would be wasted.
  bool isOpening_ = false;
  FamilyTreeScrollRect* treeScrollRect_ = nullptr;
  std::unique_ptr<FamilyTreeUI_RoleShowController> roleShowController_;
  Subscription focusChanged_;
  Subscription pauseChanged_;
};

}  // namespace qelmara
