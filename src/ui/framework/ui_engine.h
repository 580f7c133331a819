#pragma once

#include <vector>

#include "core/singleton.h"
#include "ui/framework/ui_link.h"

namespace qelmara {

struct LayerGroup {
  LayerType layerType;
  engine::Node* group;  // Layers that share a node share one stack and one draw order.
  bool isExclusive;     // A screen is hidden, not only paused, by a newer one of its own layer.
};

// The nodes that the screens hang under, the shared backgrounds, and the switch that blocks all clicks.
class UIEngine : public Singleton<UIEngine> {
 public:
  UIEngine();

  const LayerGroup& GetGroup(LayerType layer) const;
  engine::Node& GetGroupTrans(LayerType layer) const { return *GetGroup(layer).group; }
  engine::Node& root() const { return root_; }
  engine::Node& blackBg() const { return blackBg_; }
  // Covers the world until a game is loaded.
  engine::Node& gameStartBg() const { return gameStartBg_; }

  // Counted: each DisableUIClick needs its EnableUIClick.
  void DisableUIClick();
  void EnableUIClick();
  bool IsUIClickEnabled() const { return uiClickBlockCount_ < 1; }

 private:
  void SetAllRaycastersEnabled(bool enabled);

  engine::Node& root_;
  engine::Node& blackBg_;
  engine::Node& gameStartBg_;
  std::vector<LayerGroup> layerGroups_;
  int uiClickBlockCount_ = 0;
};

}  // namespace qelmara
