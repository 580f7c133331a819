#pragma once

#include "engine/node.h"

namespace qelmara {

// Greys everything under it until it is next hidden. For a grey that lasts, call SetGray on any node.
class GrayscaleComponent : public engine::Node {
 public:
  using Node::Node;

  void SetIsGray(bool gray) {
    if (gray != IsGray()) SetGrayscale(gray);
  }

  void OnCreated() override {
    if (IsGray()) SetGrayscale(true);
  }
  void OnDisable() override { SetGrayscale(false); }

 private:
  void SetGrayscale(bool gray) { SetGray(gray); }

  bool IsGray() const { return GetBool("gray"); }
};

}  // namespace qelmara
