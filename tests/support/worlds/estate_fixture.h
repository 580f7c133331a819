/*
 * Gives each test a player clan and the small economy's tables, with three item bags unlocked.
 * Members are initialized before the constructor body, so the clan exists before UseTestEconomy
 * fills the tables. The helpers add buildings through AddBuilding and read them back from the
 * shared BuildManager.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "core/event_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/test_estate.h"

namespace qelmara {

// The player's clan, with no buildings yet, in the small test economy.
class EstateFixture : public testing::Test {
 protected:
  EstateFixture() {
    UseTestEconomy();
    for (const auto bag : {cfg::ItemType::物资, cfg::ItemType::珍品, cfg::ItemType::特殊})
      items.IncrementBagUnlockCount(bag);
  }

  BuildUnitId Own(int templateId, const BuildSpec& spec = {}) {
    // Passing the clan as owner also gives it the building's cell.
    return AddBuilding(&player, templateId, spec).unitId();
  }
  BuildIndustryNode& OwnFarm(const BuildSpec& spec = {}) {
    return *buildings.GetIndustryNodeBuild(Own(economy::kFarm, spec));
  }
  int LevelOf(BuildUnitId unitId) const { return buildings.buildInfoComponent().GetBuildLv(unitId); }

  // Declared before player, so the recorder already exists while the clan is made.
  NotifyRecorder screen;
  Family& player = MakePlayerClan();
  BuildManager& buildings = BuildManager::Instance();
  ItemManager& items = ItemManager::Instance();
};

}  // namespace qelmara
