#pragma once

#include <string>

#include "engine/assets/atlas.h"

namespace qelmara {

// Hands out the sprites of one atlas by name. The engine keeps loaded pictures, so asking again is cheap.
class AtlasBinder {
 public:
  explicit AtlasBinder(std::string atlas) : spriteAtlas_(std::move(atlas)) {}

  engine::Sprite GetSprite(std::string_view name) const { return engine::FindSprite(spriteAtlas_, name); }

 private:
  std::string spriteAtlas_;
};

}  // namespace qelmara
