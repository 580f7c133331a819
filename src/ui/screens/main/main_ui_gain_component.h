#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/routines/routine.h"
#include "base/signal.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/rival_clans/schemes/family_scheme_bubble_service.h"
#include "ui/screens/main/main_ui_family_token_component.h"

namespace qelmara {

class MainUI;
struct MainItemGainBoxView;
struct ItemAddBatchPreview;

// The bubbles over the map, and the gathering of the estate's harvest with its flying icons.
class MainUI_GainComponent {
 public:
  static constexpr int BatchHarvestThreshold = 2;
  static constexpr float BatchFlyLaunchInterval = 0.08f;
  static constexpr float BatchSoundInterval = 0.15f;
  static constexpr int BatchMaxRewardSounds = 99;
  static constexpr float BatchFlyCenterRadius = 360.0f;
  static constexpr float BatchFlyWaitTimeoutSeconds = 8.0f;

  struct BatchFlySnapshot {
    BuildProtocol::EconomyHarvestFlyItem Fly;
    Vec2 StartScreenPoint;
  };

  explicit MainUI_GainComponent(MainUI& mainUI);
  ~MainUI_GainComponent();

  void RefreshContent();
  // False when nothing waits; otherwise the year goes on when the presentation ends, and `abandon` runs when it
  // cannot happen.
  bool TryAutoHarvestBeforeNextTurn(Action continuation, Action abandon);
  bool TryRecoverStuckHarvestState();
  std::optional<Rect> TryGetTaskGainButton(int graphId) const;
  // The rounds of the bubbles shown, in world units, for the name boards to keep off.
  std::vector<BoardSpan> BubbleSpans() const;
  // The bubbles shown over a cell, pointer and all, on the screen.
  std::vector<Rect> BubblesOver(Cell cell) const;
  void AbortBatchHarvestPresentation(bool runCompletion, const Action& completion);

  bool isHarvesting() const { return isHarvesting_; }
  bool isBatchPresenting() const { return batchHarvestRoutineHandle_.isRunning(); }

 private:
  using Box = MainItemGainBoxView;

  void RenderTaskBubbles();
  void RenderHarvestBubbles();
  void RenderScenicBubbles();
  void RenderSchemeBubbles();
  Box& RenderBubble(Vec2 worldPosition, const char* background, const char* clickSound);
  static Rect RoundOf(const Box& bubble);
  void SpreadSharedSpots();
  void SeparateNeighbours();

  void OnSingleSpecialtyHarvestClick(BuildUnitId unitId, Box& bubble);
  void OnSingleSaleCopperHarvestClick(Box& bubble);
  void OnBatchEconomyHarvestClick();
  void BeginHarvestAllEconomyPresentation(const BuildProtocol::EconomyHarvestPlan& plan, Action completion,
                                          bool blockClicks, Action abandon);
  std::vector<BatchFlySnapshot> CaptureBatchFlySnapshots(const BuildProtocol::EconomyHarvestPlan& plan) const;
  static void ApplyStoredFlyCounts(std::vector<BatchFlySnapshot>& snapshots, const ItemAddBatchPreview& preview);
  static Vec2 RandomBatchFlyScreenPoint();
  Routine PlayBatchHarvestPresentation(std::vector<BatchFlySnapshot> snapshots, Action completion, bool blockClicks);
  void BlockUIClickForTurnTransition();
  void ReleaseUIClickBlock();

  MainUI& mainUI_;
  std::vector<FamilySchemeMapBubbleInfo> schemeBubbleScratch_;
  // The bubbles of the present render pass and the points they stand over.
  std::vector<std::pair<Box*, Vec2>> placed_;
  // Their offsets before neighbours step apart, and the camera's size they stepped apart at.
  std::unordered_map<const Box*, Vec2> baseOffsets_;
  float zoom_ = 0;
  Subscription cameraChanged_;
  bool isHarvesting_ = false;
  RoutineHandle batchHarvestRoutineHandle_;
  // What a year's end does when its presentation is cut short.
  Action presentationAbandon_;
  bool uiClickBlockedForTurnTransition_ = false;
};

}  // namespace qelmara
