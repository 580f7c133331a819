#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/node.h"
#include "engine/tween/tween.h"

namespace qelmara {

// Plays the tweens that a layout declares, together or one after another.
class TweenAnimPlayer : public engine::Node {
 public:
  using Node::Node;
  ~TweenAnimPlayer() override { Kill(); }

  // Starts from the present values: Complete() first to replay entries that run backwards.
  void Play();
  void Kill();
  // Jumps to the end, and raises the signals as a natural end does.
  void Complete();
  void Restart();
  void Rewind();

  Signal<> OnComplete;
  Signal<int> OnAnimComplete;  // With the entry's index; in the parallel mode only.

 private:
  std::vector<engine::Tween> GetActiveTweens() const;

  void CreateSequence();
  void CreateParallelTweens();
  void Finish();

  std::vector<engine::Tween> tweens_;  // In the sequential mode, the one sequence.
  int completedCount_ = 0;
};

}  // namespace qelmara
