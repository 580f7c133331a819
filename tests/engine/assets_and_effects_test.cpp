/*
 * Loads assets and plays particle effects on the test screen, where results arrive only as frames
 * are stepped, and checks which preferences last. An effect instance goes back to be lent again
 * when its playing ends or its player is hidden. A player that is already playing straight after
 * Play must have been given such an instance, because a load takes frames.
 */
#include "core/preferences.h"
#include "engine/assets/asset_manager.h"
#include "engine/effects/ui_particle_player.h"
#include "engine/layouts.h"
#include "support/recorders/log_capture.h"
#include "support/ui/screen_test.h"

namespace qelmara {
namespace {

using engine::AssetManager;
using engine::UIParticlePlayer;

constexpr char kPicture[] = "Assets/ABs/Item/Item_1.png";
constexpr char kBurst[] = "Assets/ABs/UI/effects/PetalBurst.qml";

UIParticlePlayer& NewPlayer() {
  // Each call adds a page of its own, so several players can exist side by side.
  engine::Node* page = engine::InstantiateLayout("Assets/ABs/UI/Tests/SampleThemeUI.qml", engine::InterfaceRoot());
  page->SetActive(true);
  return *page->Find<UIParticlePlayer>("effect");
}

TEST_F(ScreenTest, LoadAllFinishesOnceForAnyList) {
  const LogCapture log;
  for (const std::vector<std::string>& list :
       {std::vector<std::string>{}, {kPicture, kPicture}, {kPicture, "gone.png"}}) {
    int finished = 0;
    const auto result = AssetManager::LoadAll(list, [&](const engine::AssetData&) { ++finished; });
    // Even an empty list is not finished within the call, so the callback cannot run before the
    // caller has the result.
    EXPECT_FALSE(result->isDone);
    Step(2);
    EXPECT_EQ(finished, 1);
  }
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("gone.png")));
}

TEST_F(ScreenTest, StoppingAnEndedEffectLeavesItsNextUserAlone) {
  Launch();
  UIParticlePlayer& first = NewPlayer();
  UIParticlePlayer& second = NewPlayer();
  first.Play(kBurst);
  // Long enough for the burst to end by itself and free its instance.
  Wait(3);
  second.Play(kBurst);
  ASSERT_TRUE(second.IsPlaying());  // At once: it was lent the instance that first's playing ended with.
  // Were the first player still tied to the instance, this would stop the second one's effect.
  first.Stop();
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(ScreenTest, APlayerHiddenWhileLoadingGivesItsEffectBack) {
  Launch();
  UIParticlePlayer& player = NewPlayer();
  player.Play();
  // No frame has passed since Play, so the load finishes when its player is already hidden.
  player.SetActive(false);
  Step(2);
  EXPECT_FALSE(player.IsPlaying());
  UIParticlePlayer& next = NewPlayer();
  next.Play(player.GetString("effectPath"));
  EXPECT_TRUE(next.IsPlaying());  // At once, with the instance given back.
}

TEST(Preferences, KeptKeysSurviveAClearingAndARestart) {
  Preferences::Instance().SetInt("consent", 1);
  Preferences::Instance().SetInt("seen", 7);
  Preferences::Instance().DeleteAllExcept(std::vector<std::string>{"consent"});
  // A second object has to read what was stored, as a new start of the game would.
  const Preferences restarted;
  EXPECT_EQ(restarted.GetInt("consent"), 1);
  EXPECT_FALSE(restarted.HasKey("seen"));
}

}  // namespace
}  // namespace qelmara
