#pragma once

#include "gameplay/newgame/world/module_initializer.h"

namespace qelmara {

// Founds the player's clan on the chosen start, and a rival clan on every other.
class FamilyInitializer : public IModuleInitializer {
 public:
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

}  // namespace qelmara
