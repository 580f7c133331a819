#pragma once

#include "engine/node.h"

namespace qelmara {

// LayerType.qml lists these in the same order.
enum class LayerType { Root, Bottom, Pop, Top, Cloud };

// The root of a screen's layout, or of a tab inside it.
class UILink : public engine::Node {
 public:
  using Node::Node;

  std::string uiName() const { return GetString("uiName"); }
  LayerType layerType() const { return static_cast<LayerType>(GetInt("layerType")); }
  bool blackBg() const { return GetBool("blackBg"); }
  std::string atlas() const { return GetString("atlas"); }
};

}  // namespace qelmara
