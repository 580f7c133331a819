/*
 * Turns an item or building level id into a sprite: the config row gives the picture's name, and
 * GetSprite looks for it in the folder of its type, then without that folder. An id with no row
 * gives an empty sprite.
 */
#include "ui/framework/atlas/atlas_engine.h"

#include "config/tables/tb_building.h"
#include "config/tables/tb_item.h"
#include "engine/assets/atlas.h"

namespace qelmara {
namespace {

std::string_view FolderOf(AtlasType type) {
  switch (type) {
    case AtlasType::Item:
      return "Item";
    case AtlasType::Custom:
      return "Custom";
    case AtlasType::Build_Tile:
      return "Build_Tile";
  }
  return {};
}

}  // namespace

engine::Sprite AtlasEngine::GetSprite(AtlasType type, std::string_view name) const {
  // Rows may borrow a picture from another feature's folder.
  const engine::Sprite own = engine::FindSprite(FolderOf(type), name);
  // The second search runs only when the first finds nothing, so a picture in the type's own
  // folder wins over a namesake.
  return own ? own : engine::FindSprite({}, name);
}

engine::Sprite AtlasEngine::GetItemSprite(int itemId) const {
  const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(itemId);
  return row != nullptr ? GetSprite(AtlasType::Item, row->SpriteName) : engine::Sprite();
}

engine::Sprite AtlasEngine::GetBuildTileSprite(int buildingLevelId) const {
  const cfg::Building* row = Table<cfg::TbBuilding>().GetOrDefault(buildingLevelId);
  return row != nullptr ? GetSprite(AtlasType::Build_Tile, row->ResName) : engine::Sprite();
}

}  // namespace qelmara
