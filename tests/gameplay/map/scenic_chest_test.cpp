/*
 * Loads two chests from a save, claims them, and checks that a claim pays once, survives saving
 * and loading, and succeeds even when prestige is full.
 */
#include <gmock/gmock.h>

#include "gameplay/families/family_manager.h"
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"
#include "gameplay/map/scenic_chests/scenic_chest_protocol.h"
#include "messages/estate/scenic_chest.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/worlds/test_map.h"

namespace qelmara {
namespace {

TEST(ScenicChestTest, EachChestPaysOnceEvenAcrossASave) {
  const Family& clan = test_map::SetUp();
  msg::GameMainData save;
  for (const int quality : {1, 2}) {
    auto& chest = *save.mutable_scenic_chest_module()->mutable_scenic_chest_info()->add_entity();
    chest.set_uid(quality);
    // The row is left at its default of 0, so the chest with uid 2 lies at {-2, 0}.
    chest.set_grid_x(-quality);
    chest.set_quality(quality);
  }
  auto& chests = ScenicChestManager::Instance();
  chests.Load(save);
  EXPECT_TRUE(ScenicChestProtocol::ClaimScenicChest(chests.GetScenicChestRuntimeEntryAtGrid({-2, 0})->Uid));
  EXPECT_EQ(clan.influence(), 10);

  chests.Save(save);
  chests.Load(save);
  EXPECT_FALSE(ScenicChestProtocol::ClaimScenicChest(2));
  // A chest opened at the cap tells what holds the prestige back, not a gain.
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  const NotifyRecorder notify;
  // At the cap the claim still succeeds and uses up the chest, but prestige stays where it is.
  EXPECT_TRUE(ScenicChestProtocol::ClaimScenicChest(1));
  EXPECT_EQ(clan.influence(), clan.GetInfluenceCap());
  EXPECT_THAT(notify.lastTip(), testing::StartsWith("家族威望已"));

  LogCapture log;
  // A save without the chest module is reported in the log and throws nothing. The chests loaded
  // earlier are dropped, so chest 1 can no longer be found.
  save.clear_scenic_chest_module();
  chests.Load(save);
  EXPECT_TRUE(log.Has("Load 失败"));
  EXPECT_EQ(chests.GetScenicChestRuntimeEntry(1), nullptr);
}

}  // namespace
}  // namespace qelmara
