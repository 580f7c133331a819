#pragma once

#include "config/enums/attr_type.h"
#include "core/singleton.h"
#include "engine/assets/bitmap.h"

namespace qelmara {

// Each is the folder of pictures of that name.
enum class AtlasType { Item = 1, Custom, Build_Tile };

// The icons that all screens share. An unknown name or id gives no sprite.
class AtlasEngine : public Singleton<AtlasEngine> {
 public:
  engine::Sprite GetItemSprite(int itemId) const;
  engine::Sprite GetBuildTileSprite(int buildingLevelId) const;

 private:
  engine::Sprite GetSprite(AtlasType type, std::string_view name) const;
};

}  // namespace qelmara
