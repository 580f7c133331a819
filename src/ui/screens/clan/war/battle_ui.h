#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/routines/routine.h"
#include "engine/tween/tween.h"
#include "gameplay/rival_clans/war/battle_ui_param.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace engine {
class Node;
}

// One battle between a rival (side A) and the player's clan (side B): the officers are staffed, the whole battle is
// simulated at once and played back strike by strike, and the result goes to the opener when the player accepts it.
// The screen itself changes nothing in the game.
class BattleUI : public UIScreen<BattleUI> {
 public:
  static constexpr float ProjectileDuration = 0.45f;
  static constexpr float ProjectileFastDuration = 0.12f;
  static constexpr float SoldierShakeDuration = 0.35f;
  static constexpr float SoldierShakeFastDuration = 0.12f;
  static constexpr float SoldierShakeStrength = 12;
  static constexpr int SoldierShakeVibrato = 18;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnResume() override;
  void OnClose() override;

  void ReadPlayerOfficersFromPosts();
  void ValidateOfficers();
  void RefreshOfficerBoxes(bool interactive);
  void RefreshTroops(int troopA, int troopB);
  void RefreshRecruitHint();
  void OnOfficerAvatarClick(bool isPlayerSide, const BattleOfficer& officer);
  void OnDomesticStaffClick();
  void OnStartClick();
  void BeginBattle();
  void FinishBattle();
  void ApplyFinishedResultUi();
  void ApplyStateVisual();
  void OnResultConfirmClick();
  void OnCloseClick();

  // Playback.
  Routine PlayStrikesRoutine();
  Routine PlayOneStrike(BattleStrikeEvent ev);
  Routine WaitHurtAnim();
  Routine WaitWhilePaused();
  void ApplyStrikeResult(const BattleStrikeEvent& ev);
  void ApplyRemainingStrikes();
  void PlayHurtAt(const engine::Node& target);
  void ShakeDefenderSoldiers(bool attackerIsSideB);
  void CacheSoldierOrigins();
  void ResetSoldierShake();
  void ResetStrikeFx();
  void StopPlayback();
  void StopPlaybackKeepSkipFlag();
  void SetPlaybackPaused(bool value);
  void RefreshFightingButtons();
  void OnPauseClick();
  void OnContinueClick();
  void OnEnterFastForwardClick();
  void OnExitFastForwardClick();
  void OnSkipClick();

  BattleSide sideA_;
  BattleSide sideB_;
  bool sideBFirst_ = true;
  std::function<void(const BattleResult&)> onFinished_;
  bool requirePlayerGuardOfficers_ = false;
  int warTypeId_ = 0;
  bool finishedCallbackInvoked_ = false;
  BattleState state_ = BattleState::Prepare;
  std::optional<BattleResult> battleResult_;
  std::vector<BattleStrikeEvent> strikeEvents_;

  bool fastForward_ = false;
  bool paused_ = false;
  bool skipRequested_ = false;
  std::optional<RoutineHandle> playRoutine_;
  int playIndex_ = 0;
  Vec2 soldierAOrigin_{};
  Vec2 soldierBOrigin_{};
  bool soldierOriginsCached_ = false;
  engine::Tween soldierShakeTween_;
};

}  // namespace qelmara
