#pragma once

#include "gameplay/newgame/world/module_initializer.h"

namespace qelmara {

// Lays a trail of chests from the player's mansion to every historic site.
class ScenicChestInitializer : public IModuleInitializer {
 public:
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

}  // namespace qelmara
