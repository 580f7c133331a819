#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "base/signal.h"

namespace qelmara {

// One dot of the tree. A leaf is given its count; an inner dot holds the sum of its sons.
class RedDotPoint {
 public:
  // The dots whose count or views are out of date, shared by the whole tree.
  using DirtyQueue = std::deque<RedDotPoint*>;

  RedDotPoint(int id, DirtyQueue& dirtyQueue) : id_(id), dirtyQueue_(dirtyQueue) {}

  int count() const { return count_; }
  bool state() const { return count_ > 0; }
  bool isLeafDot() const { return sons_.empty(); }

  void AddSon(RedDotPoint& son);
  // Sets a leaf's count. Its ancestors and the views follow when the queue is drained.
  void BuildState(int count);
  // Every view of the dot is told the count at once.
  Subscription SetViewChange(std::function<void(int)> view);
  // Takes one queued mark; the last one brings the dot and its views up to date.
  void StateChange();

 private:
  bool HasFather() const { return parent_ != nullptr; }

  bool isDirty() const { return dirtyCount_ > 0; }

  void SetDirty();

  int id_;
  int count_ = 0;
  RedDotPoint* parent_ = nullptr;
  std::vector<RedDotPoint*> sons_;
  Signal<int> viewChange_;
  int dirtyCount_ = 0;
  DirtyQueue& dirtyQueue_;
};

}  // namespace qelmara
