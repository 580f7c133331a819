#pragma once

#include "gameplay/newgame/world/module_initializer.h"

namespace qelmara {

// Puts up the buildings that the map's designers placed by hand. Nobody owns them yet.
class BuildInitializer : public IModuleInitializer {
 public:
  void Initialize(msg::GameMainData& root, NewSaveData& choices) const override;
};

}  // namespace qelmara
