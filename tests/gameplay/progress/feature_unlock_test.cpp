#include <gmock/gmock.h>

#include "core/event_manager.h"
#include "core/game_turn_manager.h"
#include "gameplay/progress/butler_main_feature_helper.h"
#include "gameplay/progress/family_enshrine_feature_helper.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/progress/keju_court_feature_helper.h"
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
  for (int check = 0; check < 2; ++check) {
    EXPECT_TRUE(ButlerMainFeatureHelper::IsUnlocked());
    EXPECT_TRUE(FamilyEnshrineFeatureHelper::IsUnlocked());
  }
  EXPECT_FALSE(KejuCourtFeatureHelper::IsUnlocked());
  EXPECT_THAT(opened, testing::ElementsAre(FeatureUnlockDefines::ButlerMain, FeatureUnlockDefines::FamilyEnshrine));
}

}  // namespace
}  // namespace qelmara
