/*
 * Carries a leaf's change up to its root. Each mark queues a dot ahead of its father, and a dot
 * acts only on its last mark, so its sons are settled before it adds them up.
 */
#include "ui/framework/red_dot/red_dot_point.h"

#include "base/diagnostics/log.h"

namespace qelmara {

void RedDotPoint::AddSon(RedDotPoint& son) {
  if (son.HasFather()) return LogError("红点({})已经有父节点，链接{}节点失败", son.id_, id_);
  sons_.push_back(&son);
  son.parent_ = this;
}

void RedDotPoint::BuildState(int count) {
  if (!isLeafDot()) return LogError("不能驱动非叶子节点(id：{})", id_);
  // An unchanged count queues nothing.
  if (std::exchange(count_, count) != count) SetDirty();
}

Subscription RedDotPoint::SetViewChange(std::function<void(int)> view) {
  Subscription binding = viewChange_.Connect(std::move(view));
  viewChange_.Emit(count_);
  return binding;
}

void RedDotPoint::SetDirty() {
  dirtyQueue_.push_back(this);
  ++dirtyCount_;
  if (HasFather()) parent_->SetDirty();
}

void RedDotPoint::StateChange() {
  // Two changed leaves queue their father twice; the first mark is only counted off, the second
  // sums.
  if (!isDirty() || --dirtyCount_ > 0) return;
  if (!isLeafDot()) {
    count_ = 0;
    for (const RedDotPoint* son : sons_) count_ += son->count_;
  }
  viewChange_.Emit(count_);
}

}  // namespace qelmara
