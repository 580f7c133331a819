#pragma once

#include "gameplay/newgame/world/module_initializer.h"

namespace qelmara {

// Makes the protagonist from the player's choices, and opens the family's genealogy book.
class RoleInitializer : public IModuleInitializer {
 public:
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

}  // namespace qelmara
