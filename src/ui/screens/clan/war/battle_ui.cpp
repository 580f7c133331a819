/*
 * Runs a battle screen through Prepare, Fighting and Finished. In Prepare the player may staff the
 * posts; BeginBattle then simulates the whole fight at once and keeps its strikes and result. The
 * playback routine only shows those strikes one by one, so pausing, fast-forward and skipping
 * change the pace and never the outcome. Pause, skip and speed are flags the routine polls between
 * frames. FinishBattle shows the final troops, and confirming hands the result to the caller's
 * callback.
 */
#include "ui/screens/clan/war/battle_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_family_war.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "engine/tween/node_tweens.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/rival_clans/war/battle_simulator.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "ui/framework/link/link_actions.h"
#include "ui/framework/link/link_manager.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/clan/war/battle_role_box.h"
#include "ui/screens/people/role_ui.h"
#include "views/battle_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(BattleUI);

namespace {

// The part of the normal shake strength that fast-forward keeps.
constexpr float kFastShakeShare = 0.6f;
// Seconds to wait when the hurt animation reports next to no length.
constexpr float kDefaultHurtLength = 0.35f;

std::string TroopText(int count) { return fmt::format("{}人", std::max(count, 0)); }

// A side's troop thins as it loses men, and a side of none leaves only its fallen banner.
std::string ArmyPicture(std::string_view colour, int troops, int start) {
  // 64 bits keep the multiplications below from overflowing, and a start of at least 1 keeps the
  // thresholds above zero.
  const std::int64_t left = std::max(troops, 0);
  const std::int64_t full = std::max(start, 1);
  if (left == 0) return fmt::format("battle_army_{}_routed", colour);
  // Comparing by multiplication avoids rounding. From a start of 90, 1 to 30 men are broken, 31 to
  // 60 thinned, and 61 or more show the full picture.
  if (left * 3 <= full) return fmt::format("battle_army_{}_broken", colour);
  if (left * 3 <= full * 2) return fmt::format("battle_army_{}_thinned", colour);
  return fmt::format("battle_army_{}", colour);
}

}  // namespace

void BattleUI::OnInit() {
  auto& view = uiView();
  const auto click = [this](bool isPlayerSide) {
    return [this, isPlayerSide](const BattleOfficer& officer) { OnOfficerAvatarClick(isPlayerSide, officer); };
  };
  // Side A is the opponent and side B the player; the posts fill sideB_ and a win is BWin, so the
  // two must not be swapped here alone.
  view.goA阵营先锋.Bind(false, BattleRoleBox::OfficerSlot::Vanguard, click(false));
  view.goA阵营大将.Bind(false, BattleRoleBox::OfficerSlot::General, click(false));
  view.goB阵营先锋.Bind(true, BattleRoleBox::OfficerSlot::Vanguard, click(true));
  view.goB阵营大将.Bind(true, BattleRoleBox::OfficerSlot::General, click(true));
  view.btnpClose.OnClick([this] { OnCloseClick(); });
  view.btnp内务编制.OnClick([this] { OnDomesticStaffClick(); });
  view.btnp战斗开始.OnClick([this] { OnStartClick(); });
  view.btnp战斗暂停.OnClick([this] { OnPauseClick(); });
  view.btnp战斗继续.OnClick([this] { OnContinueClick(); });
  view.btnp战斗快进.OnClick([this] { OnEnterFastForwardClick(); });
  view.btnp战斗结束快进.OnClick([this] { OnExitFastForwardClick(); });
  view.btnp战斗跳过.OnClick([this] { OnSkipClick(); });
  view.btnp战斗结果.OnClick([this] { OnResultConfirmClick(); });
  ResetStrikeFx();
}

// Resets what an earlier battle left behind before showing the new one. Without a parameter the
// screen opens on two default sides, with B first and no callback.
void BattleUI::OnShow() {
  StopPlayback();
  AudioEngine::Instance().PlaySFX(GlobalDefines::AUDIO_SFX_OPEN_WAR, 1);
  const BattleUIParam* param = uiParam();
  sideA_ = param != nullptr ? param->sideA : BattleSide{};
  sideB_ = param != nullptr ? param->sideB : BattleSide{};
  sideBFirst_ = param != nullptr ? param->sideBFirst : true;
  onFinished_ = param != nullptr ? param->onFinished : nullptr;
  requirePlayerGuardOfficers_ = param != nullptr && param->requirePlayerGuardOfficers;
  warTypeId_ = param != nullptr ? param->warTypeId : 0;
  finishedCallbackInvoked_ = false;
  ValidateOfficers();
  // The posts take precedence over the guard officers passed in the parameter.
  if (requirePlayerGuardOfficers_) ReadPlayerOfficersFromPosts();

  strikeEvents_.clear();
  battleResult_.reset();
  playIndex_ = 0;
  state_ = BattleState::Prepare;
  fastForward_ = paused_ = skipRequested_ = false;
  ResetStrikeFx();
  // Taken after ResetStrikeFx has ended any shake, so a displaced position is not stored as the
  // resting one.
  CacheSoldierOrigins();

  auto& view = uiView();
  view.textpA阵营名称.SetText(sideA_.factionName);
  view.textpB阵营名称.SetText(sideB_.factionName);
  RefreshRecruitHint();
  RefreshOfficerBoxes(true);
  RefreshTroops(sideA_.troopCount, sideB_.troopCount);
  ApplyStateVisual();
  RefreshFightingButtons();
}

void BattleUI::OnResume() {
  if (state_ != BattleState::Prepare) return;
  AudioEngine::Instance().PlaySFX(GlobalDefines::AUDIO_SFX_OPEN_WAR, 1);
  // The household posts may have changed while they were open.
  ReadPlayerOfficersFromPosts();
  RefreshOfficerBoxes(true);
}

void BattleUI::OnClose() { StopPlayback(); }

// Replaces both of side B's officers with the current holders of the two posts, then validates
// them as OnShow does for the passed ones.
void BattleUI::ReadPlayerOfficersFromPosts() {
  sideB_.vanguard =
      BattleOfficer::FromRole(FamilyWarProtocol::GetPostAssigneeRoleId(DomesticStaffDefines::PostId_先锋));
  sideB_.general = BattleOfficer::FromRole(FamilyWarProtocol::GetPostAssigneeRoleId(DomesticStaffDefines::PostId_大将));
  sideB_.vanguard.ValidateOrClear();
  sideB_.general.ValidateOrClear();
}

void BattleUI::ValidateOfficers() {
  for (BattleOfficer* officer : {&sideA_.vanguard, &sideA_.general, &sideB_.vanguard, &sideB_.general}) {
    officer->ValidateOrClear();
  }
}

void BattleUI::RefreshOfficerBoxes(bool interactive) {
  auto& view = uiView();
  view.goA阵营先锋.Refresh(&sideA_.vanguard, interactive);
  view.goA阵营大将.Refresh(&sideA_.general, interactive);
  view.goB阵营先锋.Refresh(&sideB_.vanguard, interactive);
  view.goB阵营大将.Refresh(&sideB_.general, interactive);
}

// The pictures compare against the sides' starting troopCount, so playback must leave those counts
// unchanged and pass the current numbers in.
void BattleUI::RefreshTroops(int troopA, int troopB) {
  uiView().textpA阵营人数.SetText(TroopText(troopA));
  uiView().textpB阵营人数.SetText(TroopText(troopB));
  uiView().rtfA阵营士兵.SetSprite(ArmyPicture("red", troopA, sideA_.troopCount));
  uiView().rtfB阵营士兵.SetSprite(ArmyPicture("blue", troopB, sideB_.troopCount));
}

void BattleUI::RefreshRecruitHint() {
  auto& hint = uiView().textp招募提醒;
  hint.SetColor(*Color::Parse("#61837F"));
  hint.SetText("可以安排角色募兵获得更高的兵力上限 " + LinkOpenMyFamily{}.fullText());
  // The link is part of the text just set, so it has to be built after SetText.
  LinkUtil::ForceBuildLink(hint);
}

// Taps count only before the battle. A seated officer opens a role sheet with interaction
// restricted; an empty seat leads to the household posts on the player's side and does nothing on
// the other.
void BattleUI::OnOfficerAvatarClick(bool isPlayerSide, const BattleOfficer& officer) {
  if (state_ != BattleState::Prepare) return;
  if (officer.GetRole() != nullptr) {
    UIManager::Instance().Show<RoleUI>(RoleUIParam{
        .roleId = officer.roleId, .familyRelationTab = RoleUIFamilyRelationTab::Son, .restrictInteraction = true});
    return;
  }
  if (isPlayerSide) UIManager::Instance().Show<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::管家});
}

void BattleUI::OnDomesticStaffClick() {
  if (state_ != BattleState::Prepare) return;
  UIManager::Instance().Show<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::管家});
}

void BattleUI::OnStartClick() {
  if (state_ != BattleState::Prepare) return;
  if (requirePlayerGuardOfficers_) {
    // Read again at the moment of starting, so the boxes show who holds the posts now.
    ReadPlayerOfficersFromPosts();
    RefreshOfficerBoxes(true);
    if (!FamilyWarProtocol::HasPlayerGuardOfficers()) {
      // The question is answered later, so the callback looks the screen up again instead of
      // capturing this, and BeginBattle checks the state once more.
      NotifyManager::Instance().Notify("提示", "尚未安排大将与先锋，是否仍要开战？", [] {
        if (auto* screen = UIManager::Instance().GetUI<BattleUI>(); screen != nullptr && screen->IsShow())
          screen->BeginBattle();
      });
      return;
    }
  }
  BeginBattle();
}

// Reached directly or from the confirmation, so it repeats the state check and the reading of
// posts. The officers must be final before the input is built, as the simulation works from that
// input.
void BattleUI::BeginBattle() {
  if (state_ != BattleState::Prepare) return;
  if (requirePlayerGuardOfficers_) ReadPlayerOfficersFromPosts();
  ValidateOfficers();
  RefreshOfficerBoxes(false);

  const BattleInput input{.sideA = sideA_, .sideB = sideB_, .sideBFirst = sideBFirst_};
  BattleResult result;
  strikeEvents_ = BattleSimulator::Simulate(input, result);
  battleResult_ = result;
  playIndex_ = 0;
  fastForward_ = paused_ = skipRequested_ = false;
  state_ = BattleState::Fighting;
  ApplyStateVisual();
  RefreshFightingButtons();
  ResetStrikeFx();
  // With no strikes there is nothing to play, and the result is shown straight away.
  if (strikeEvents_.empty()) return FinishBattle();
  playRoutine_ = StartRoutine(PlayStrikesRoutine());
}

// The shared end of a played, skipped or strikeless battle. The troop counts come from the result,
// so they are right whichever way playback ended.
void BattleUI::FinishBattle() {
  StopPlaybackKeepSkipFlag();
  ResetStrikeFx();
  state_ = BattleState::Finished;
  if (battleResult_) RefreshTroops(battleResult_->troopARemain, battleResult_->troopBRemain);
  // Goes before ApplyStateVisual, which prints the resultText that this may replace.
  ApplyFinishedResultUi();
  ApplyStateVisual();
  RefreshFightingButtons();
  AudioEngine::Instance().PlaySFX(GlobalDefines::AUDIO_SFX_OPEN_WAR, 1);
}

void BattleUI::ApplyFinishedResultUi() {
  // Anything but BWin, a missing result included, is shown as a defeat.
  const bool won = battleResult_ && battleResult_->outcome == BattleOutcome::BWin;
  uiView().btnp战斗结果.SetText(won ? "胜利" : "投降");
  uiView().btnp战斗结果.Set("tone", std::string(won ? "green" : "red"));
  // Without a war type or a table row the simulator's own text stays.
  if (warTypeId_ <= 0 || !battleResult_) return;
  if (const cfg::FamilyWar* war = Table<cfg::TbFamilyWar>().GetOrDefault(warTypeId_)) {
    battleResult_->resultText = won ? war->ResultTextWin : war->ResultTextLose;
  }
}

void BattleUI::ApplyStateVisual() {
  auto& view = uiView();
  view.go战斗未开始.SetActive(state_ == BattleState::Prepare);
  view.go战斗进行中.SetActive(state_ == BattleState::Fighting);
  view.go战斗中.SetActive(state_ == BattleState::Fighting);
  view.go战斗结束.SetActive(state_ == BattleState::Finished);
  view.btnp战斗开始.SetActive(state_ == BattleState::Prepare);
  view.btnp战斗结果.SetActive(state_ == BattleState::Finished);
  view.btnp内务编制.SetActive(state_ == BattleState::Prepare);
  if (state_ == BattleState::Prepare) {
    view.textp回合.SetText("战前准备");
    view.textp回合文本.SetText("请分配好大将与先锋应战。");
  } else if (state_ == BattleState::Finished) {
    view.textp回合.SetText("战斗结束");
    view.textp回合文本.SetText(battleResult_ ? battleResult_->resultText : std::string());
  }
}

void BattleUI::OnResultConfirmClick() {
  if (state_ != BattleState::Finished) return;
  // The flag keeps the callback to one call per showing, even if confirm is tapped again.
  if (!finishedCallbackInvoked_) {
    finishedCallbackInvoked_ = true;
    // Callback and result are copied before Close, so what closing or the callback does to this
    // screen can't disturb them.
    const auto callback = onFinished_;
    const BattleResult result = battleResult_.value_or(BattleResult{});
    Close();
    if (callback) callback(result);
    return;
  }
  Close();
}

void BattleUI::OnCloseClick() {
  StopPlayback();
  Close();
}

// Playback.

Routine BattleUI::PlayStrikesRoutine() {
  // playIndex_ moves on after a strike has been shown. A skip seen at the top of the loop
  // therefore leaves the current strike to ApplyRemainingStrikes, while one seen during a strike
  // comes after its result was applied.
  while (playIndex_ < static_cast<int>(strikeEvents_.size()) && !skipRequested_) {
    co_await WaitWhilePaused();
    if (skipRequested_) break;
    const BattleStrikeEvent ev = strikeEvents_[playIndex_];
    co_await PlayOneStrike(ev);
    ++playIndex_;
  }
  if (skipRequested_) ApplyRemainingStrikes();
  // Cleared first, because FinishBattle would otherwise stop the very routine that is calling it.
  playRoutine_.reset();
  FinishBattle();
}

// The event is taken by value so that it lives in the coroutine's frame across its waits.
Routine BattleUI::PlayOneStrike(BattleStrikeEvent ev) {
  auto& view = uiView();
  view.textp回合.SetText(ev.roundTitle);
  view.textp回合文本.SetText(ev.reportText);
  // A tie, a strike without losses or a pending skip has no hit to show, so just its text and
  // troops are applied.
  if (ev.reportPhase == BattleReportPhase::VanguardTie || ev.loss <= 0 || skipRequested_) {
    ApplyStrikeResult(ev);
    co_return;
  }
  engine::Node& from = ev.attackerIsSideB ? view.rtfB阵营目标点 : view.rtfA阵营目标点;
  engine::Node& to = ev.attackerIsSideB ? view.rtfA阵营目标点 : view.rtfB阵营目标点;
  engine::Node& projectile = view.go攻击光点;
  const Vec2 start = from.screenPosition();
  const Vec2 end = to.screenPosition();
  projectile.SetScreenPosition(start);
  projectile.SetActive(true);
  float elapsed = 0;
  float duration = fastForward_ ? ProjectileFastDuration : ProjectileDuration;
  while (elapsed < duration) {
    // A skip cuts the flight short but still applies this strike, as the caller will count it as
    // done.
    if (skipRequested_) {
      ResetStrikeFx();
      ApplyStrikeResult(ev);
      co_return;
    }
    co_await WaitWhilePaused();
    if (skipRequested_) {
      ResetStrikeFx();
      ApplyStrikeResult(ev);
      co_return;
    }
    // Read again after the wait so a change of speed takes effect in mid-flight.
    duration = fastForward_ ? ProjectileFastDuration : ProjectileDuration;
    elapsed += FrameClock::deltaTime();
    // The share of the way covered: 0.2 s into a 0.5 s flight gives 0.4. The lower bound on
    // duration prevents division by zero.
    const float t = std::clamp(elapsed / std::max(duration, 0.0001f), 0.0f, 1.0f);
    projectile.SetScreenPosition(start + (end - start) * t);
    co_await NextFrame();
  }
  projectile.SetScreenPosition(end);
  projectile.SetActive(false);
  PlayHurtAt(to);
  ShakeDefenderSoldiers(ev.attackerIsSideB);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_ARMY_HURT, 1);
  // Troop numbers drop on impact, before the wait, so a skip during the hurt animation loses
  // nothing.
  ApplyStrikeResult(ev);
  co_await WaitHurtAnim();
  view.anim伤害.SetActive(false);
}

// Waits out the hurt animation by its own count of time, which stands still during a pause and
// ends early on a skip.
Routine BattleUI::WaitHurtAnim() {
  auto& hurt = uiView().anim伤害;
  if (!hurt.activeInHierarchy()) co_return;
  co_await NextFrame();
  if (skipRequested_) co_return;
  float length = hurt.length();
  if (length <= 0.01f) length = kDefaultHurtLength;
  // Fast-forward takes a quarter of the length: the default 0.35 s becomes 0.0875 s.
  if (fastForward_) length /= 4;
  float elapsed = 0;
  while (elapsed < length && !skipRequested_) {
    co_await WaitWhilePaused();
    if (skipRequested_) co_return;
    // Fast-forward switched on midway caps the rest of the wait; switching it off again does not
    // lengthen it.
    if (fastForward_) length = std::min(length, ProjectileFastDuration);
    elapsed += FrameClock::deltaTime();
    co_await NextFrame();
  }
}

Routine BattleUI::WaitWhilePaused() {
  while (paused_) co_await NextFrame();
}

void BattleUI::ApplyStrikeResult(const BattleStrikeEvent& ev) {
  auto& view = uiView();
  view.textp回合.SetText(ev.roundTitle);
  view.textp回合文本.SetText(ev.reportText);
  RefreshTroops(ev.troopAAfter, ev.troopBAfter);
}

// Continues from playIndex_, so strikes already shown are not repeated and the last one's text and
// troops remain.
void BattleUI::ApplyRemainingStrikes() {
  for (; playIndex_ < static_cast<int>(strikeEvents_.size()); ++playIndex_)
    ApplyStrikeResult(strikeEvents_[playIndex_]);
}

void BattleUI::PlayHurtAt(const engine::Node& target) {
  auto& hurt = uiView().anim伤害;
  hurt.SetActive(true);
  hurt.SetScreenPosition(target.screenPosition());
  hurt.Restart();
}

void BattleUI::ShakeDefenderSoldiers(bool attackerIsSideB) {
  // The shake needs a resting position to start from and return to.
  if (!soldierOriginsCached_) CacheSoldierOrigins();
  auto& view = uiView();
  engine::Node& group = attackerIsSideB ? view.rtfA阵营士兵 : view.rtfB阵营士兵;
  const Vec2 origin = attackerIsSideB ? soldierAOrigin_ : soldierBOrigin_;
  // A shake still running is ended and the troop put back first, so displacements don't add up
  // from strike to strike.
  soldierShakeTween_.Kill();
  group.SetAnchoredPosition(origin);
  const float strength = fastForward_ ? SoldierShakeStrength * kFastShakeShare : SoldierShakeStrength;
  const float duration = fastForward_ ? SoldierShakeFastDuration : SoldierShakeDuration;
  // The tween runs on real time, apart from the routine's own clock, so SetPlaybackPaused has to
  // pause it separately.
  soldierShakeTween_ = engine::Shake(group, engine::Track::AnchoredPosition, {strength, strength}, duration,
                                     SoldierShakeVibrato, 90, true)
                           .SetRealTime(true)
                           .OnComplete([&group, origin] { group.SetAnchoredPosition(origin); });
}

void BattleUI::CacheSoldierOrigins() {
  auto& view = uiView();
  soldierAOrigin_ = view.rtfA阵营士兵.anchoredPosition();
  soldierBOrigin_ = view.rtfB阵营士兵.anchoredPosition();
  soldierOriginsCached_ = true;
}

void BattleUI::ResetSoldierShake() {
  soldierShakeTween_.Kill();
  soldierShakeTween_ = {};
  // OnInit gets here before any origin is stored; moving the troops then would send them to unset
  // positions.
  if (!soldierOriginsCached_) return;
  uiView().rtfA阵营士兵.SetAnchoredPosition(soldierAOrigin_);
  uiView().rtfB阵营士兵.SetAnchoredPosition(soldierBOrigin_);
}

void BattleUI::ResetStrikeFx() {
  uiView().go攻击光点.SetActive(false);
  uiView().anim伤害.SetActive(false);
  ResetSoldierShake();
}

// Full stop for showing and closing: clears the flags and restores the animation speed, which a
// pause may have left at 0. FinishBattle uses the narrower stop below, which leaves the flags
// alone.
void BattleUI::StopPlayback() {
  paused_ = false;
  skipRequested_ = false;
  uiView().anim伤害.SetSpeed(1);
  StopPlaybackKeepSkipFlag();
  ResetStrikeFx();
}

void BattleUI::StopPlaybackKeepSkipFlag() {
  if (playRoutine_) StopRoutine(*playRoutine_);
  playRoutine_.reset();
}

// A pause must reach three things: the routine through paused_, the hurt animation through its
// speed, and the shake through its tween.
void BattleUI::SetPlaybackPaused(bool value) {
  paused_ = value;
  uiView().anim伤害.SetSpeed(value ? 0 : 1);
  if (soldierShakeTween_.isActive()) value ? soldierShakeTween_.Pause() : soldierShakeTween_.Play();
  RefreshFightingButtons();
}

// While paused, continue is the one button of these five on show. When running, the two
// fast-forward buttons take turns according to fastForward_.
void BattleUI::RefreshFightingButtons() {
  auto& view = uiView();
  const bool fighting = state_ == BattleState::Fighting;
  const bool running = fighting && !paused_;
  view.btnp战斗暂停.SetActive(running);
  view.btnp战斗继续.SetActive(fighting && paused_);
  view.btnp战斗快进.SetActive(running && !fastForward_);
  view.btnp战斗结束快进.SetActive(running && fastForward_);
  view.btnp战斗跳过.SetActive(running);
}

void BattleUI::OnPauseClick() {
  if (state_ == BattleState::Fighting && !paused_) SetPlaybackPaused(true);
}

void BattleUI::OnContinueClick() {
  if (state_ == BattleState::Fighting && paused_) SetPlaybackPaused(false);
}

void BattleUI::OnEnterFastForwardClick() {
  if (state_ != BattleState::Fighting || paused_) return;
  // The running strike picks the flag up by itself, so no restart is needed.
  fastForward_ = true;
  RefreshFightingButtons();
}

void BattleUI::OnExitFastForwardClick() {
  if (state_ != BattleState::Fighting || paused_) return;
  fastForward_ = false;
  RefreshFightingButtons();
}

void BattleUI::OnSkipClick() {
  if (state_ != BattleState::Fighting || paused_ || strikeEvents_.empty()) return;
  skipRequested_ = true;
  // A live routine sees the flag and finishes the battle itself; doing it here too would finish it
  // twice.
  if (playRoutine_ && playRoutine_->isRunning()) return;
  ApplyRemainingStrikes();
  FinishBattle();
}

}  // namespace qelmara
