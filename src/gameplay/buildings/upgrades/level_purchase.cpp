#include "gameplay/buildings/upgrades/level_purchase.h"

#include "core/audio/audio_engine.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/map/map_drawer.h"

namespace qelmara {

bool BuyNextLevel(BuildUnitId unitId) {
  BuildInfoComponent& registry = BuildManager::Instance().buildInfoComponent();
  const BuildBasic* build = registry.GetBuild(unitId);
  if (build == nullptr) return false;
  const auto price = BuildUtils::GetLevelPrice(*build, build->level() + 1);
  if (!price || !ItemManager::Instance().TryRemoveItem(*price)) return false;

  registry.AddBuildLv(unitId);
  // A level can bring a new picture; the map shows it now, not at the next year's redraw.
  MapDrawer::DrawBuild(unitId);
  PlayRewardSound();
  ShowTips("升级成功");
  return true;
}

}  // namespace qelmara
