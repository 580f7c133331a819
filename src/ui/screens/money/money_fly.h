#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/notify/notify_params.h"
#include "engine/tween/tween.h"
#include "ui/framework/boxes/ui_box_pool.h"
#include "views/fly_icon_box_view.h"

namespace qelmara {

// Bursts of item icons that spring from a point and fly into a counter.
class MoneyFly {
 public:
  // The icons move in the template's parent.
  explicit MoneyFly(engine::Seed& iconTemplate) : container_(*iconTemplate.parent()), iconPool_(iconTemplate) {}

  // The flight's id. With nothing to fly it completes at once and gives 0.
  int Play(const MoneyFlyParam& param);
  void StopAll();

 private:
  // A stopped flight does not complete.
  void Stop(int id);

  static int CalculateIconCount(int itemCount);

  using Icon = std::shared_ptr<FlyIconBoxView>;

  struct FlyAnimationGroup {
    std::vector<engine::Tween> sequences;
    std::vector<Icon> pendingIcons;
    engine::NodeRef<> pulseTarget;
    Action onComplete;
  };

  void OnIconLanded(int id, const Icon& icon);

  engine::Node& container_;
  UIBoxPool<FlyIconBoxView> iconPool_;
  std::map<int, FlyAnimationGroup> activeAnimations_;
  int nextId_ = 1;
};

}  // namespace qelmara
