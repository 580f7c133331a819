#pragma once

#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

// Carries the world stream through a save. It loads before every other manager, since those may draw.
class GameRngManager : public Singleton<GameRngManager>, public ISave {
 public:
  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData& data) override;
};

}  // namespace qelmara
