#pragma once

#include "base/signal.h"
#include "engine/node.h"
#include "ui/framework/red_dot/red_dot_define.h"

namespace qelmara {

// Shows a red dot while its count is above 0. It never shows the number.
class RedDotComponent : public engine::Node {
 public:
  using Node::Node;

  void UnBind() { binding_.Reset(); }

  // For marks that their screen works out itself. A bool counts as 1 or 0.
  void RefreshWithCount(int count) { OnRedDotChanged(count); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();

  int redDotId() const { return GetInt("redDotId"); }

  void OnRedDotChanged(int count);

  Subscription binding_;
};

}  // namespace qelmara
