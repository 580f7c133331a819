/*
 * Checks when features open, how often the opening is announced, and what the list of opened ids
 * accepts and saves. The helpers decide from the turn and the clan's level, while the manager
 * holds the ids that a save carries. Both routes report through the same event, which the tests
 * collect in order.
 */
#include <gmock/gmock.h>

#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/shrine/family_enshrine_feature_helper.h"
#include "gameplay/butlers/butler_main_feature_helper.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "messages/progress/feature_unlock.h"
#include "messages/save/main.h"
#include "support/test_clans.h"

namespace qelmara {
namespace {

TEST(FeatureUnlock, TheStewardsAndTheShrineOpenOnceAtTheFirstCheckAfterTheyAreDue) {
  std::vector<int> opened;
  const auto token = Subscribe<FeatureUnlockEvent>([&](const auto& event) { opened.push_back(event.FeatureId); });
  Family& clan = MakePlayerClan();
  GameTurnManager::Instance().SetTurn(1);
  EXPECT_FALSE(ButlerMainFeatureHelper::IsUnlocked());
  EXPECT_FALSE(FamilyEnshrineFeatureHelper::IsUnlocked());

  GameTurnManager::Instance().SetTurn(2);
  clan.SetFamilyLevelId(3);
  // The second pass asks again about features that are already open. An announcement made on every
  // check would leave four ids in the list instead of two.
  for (int check = 0; check < 2; ++check) {
    EXPECT_TRUE(ButlerMainFeatureHelper::IsUnlocked());
    EXPECT_TRUE(FamilyEnshrineFeatureHelper::IsUnlocked());
  }
  EXPECT_FALSE(KejuCourtFeatureHelper::IsUnlocked());
  EXPECT_THAT(opened, testing::ElementsAre(FeatureUnlockDefines::ButlerMain, FeatureUnlockDefines::FamilyEnshrine));
}

TEST(FeatureUnlock, OnlyPositiveIdsEnterOnceAndALoadedListDropsTheRest) {
  FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
  msg::GameMainData slot;
  // From 3, 3, 0, 9, -2 the load keeps 3 and 9: the repeat, the zero and the negative id are
  // dropped.
  for (const int id : {3, 3, 0, 9, -2}) slot.mutable_feature_unlock_module()->add_unlocked_feature_ids(id);
  unlocks.Load(slot);
  std::vector<int> opened;
  // Subscribing after the load leaves the list to the calls to Unlock below.
  const auto token = Subscribe<FeatureUnlockEvent>([&](const auto& event) { opened.push_back(event.FeatureId); });

  for (const int id : {-3, 0, 1, 2, 4, 5, 6, 7, 12}) EXPECT_FALSE(unlocks.IsUnlocked(id)) << id;
  EXPECT_TRUE(unlocks.IsUnlocked(3) && unlocks.IsUnlocked(9));
  EXPECT_FALSE(unlocks.Unlock(0));
  // Unlock returns true just for a new positive id, so 12 is the one id announced.
  EXPECT_FALSE(unlocks.Unlock(3));
  EXPECT_TRUE(unlocks.Unlock(12));
  EXPECT_THAT(opened, testing::ElementsAre(12));

  msg::GameMainData saved;
  unlocks.Save(saved);
  EXPECT_THAT(saved.feature_unlock_module().unlocked_feature_ids(), testing::UnorderedElementsAre(3, 9, 12));
}

TEST(FeatureUnlock, DisplayNames) {
  EXPECT_EQ(FeatureUnlockDefines::GetDisplayName(FeatureUnlockDefines::AnnualTax), "岁课");
  EXPECT_EQ(FeatureUnlockDefines::GetDisplayName(FeatureUnlockDefines::FamilyEnshrine), "仙灵供奉");
  // An id without a name of its own falls back to a generic word followed by the number; zero
  // gives an empty text.
  EXPECT_EQ(FeatureUnlockDefines::GetDisplayName(12), "模块12");
  EXPECT_EQ(FeatureUnlockDefines::GetDisplayName(0), "");
}

}  // namespace
}  // namespace qelmara
