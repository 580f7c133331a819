#pragma once

#include <optional>
#include <set>
#include <vector>

#include "base/routines/routine.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/news_events_court/family_news/ceremony_role_carousel.h"
#include "views/fortune_pick_box_view.h"
#include "views/fortune_pick_lock_box_view.h"

namespace qelmara {

class JoyfulFortunePickUI;
struct RoleEvent;

struct JoyfulFortunePickUIParam {
  // The entry to show first; a negative one keeps the last.
  int selectedIndex = 0;
};

// The pick's show: a highlight runs over the things the child may grab, slows down and stops on the drawn one.
class JoyfulFortunePickUIAni {
 public:
  explicit JoyfulFortunePickUIAni(JoyfulFortunePickUI& ui) : ui_(ui) {}

  // Draws the pick, which is saved at once, and starts the show.
  void StartPickAni();
  void StopAni();
  // Stops and shows the result, as the skip button does.
  void JumpAni();

 private:
  // The positions among the candidates that light up, in order; the last is the target's.
  static std::vector<int> BuildAnimationSequence(int candidateCount, int targetPosition);
  static float GetStepDelay(int step, int stepCount);
  void ShowFinalResult();

  Routine PlayPickAnimation(std::vector<int> pickIds);

  JoyfulFortunePickUI& ui_;
  int targetPickId_ = 0;
  RoutineHandle aniRoutine_;
};

// The first-birthday pick of each infant on the year's list, with locks on a row and a column of the grid.
class JoyfulFortunePickUI : public UIScreen<JoyfulFortunePickUI> {
 public:
  enum class FortunePickState { None = 0, Ani = 1, Result = 2 };

  static constexpr float AutoSwitchDelay = 1.0f;

  // The picks that the infant can still grab, ascending.
  const std::vector<int>& candidates() const { return unlockPickIdListHelper_; }

 private:
  friend class JoyfulFortunePickUIAni;

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void OnEvent(const RoleEvent& event);

  const RoleBasic* MainRole() const;
  void RebuildPendingRoleIds();
  void SyncMainRoleAndPickState();
  void UpdateUnlockPickIdList();

  void RefreshContent();
  void RefreshLock();
  void RefreshPick();
  void RefreshResult();
  void OnLockClick(int lockRow);
  FortunePickBoxView* PickBoxOf(int pickId) const;
  void SetPickBoxSelected(int pickId, bool selected) const;
  void FinishPickAnimation();

  void TrySwitchRole(int step);
  void SwitchToFortunePickRole(int index, int step);
  std::optional<int> TryFindNextFortunePickAvailableIndex() const;
  void ScheduleAutoSwitchToNextFortunePickRole();
  void CancelAutoSwitch() { autoSwitchRoutine_.Stop(); }

  std::vector<RoleId> pendingRoleIds_;
  int selectedIndex_ = 0;
  CeremonyRoleCarousel carousel_;
  RoleId mainRoleId_ = 0;
  FortunePickState state_ = FortunePickState::None;
  const std::set<int> 横锁Set_{1, 2, 3};
  const std::set<int> 纵锁Set_{4, 5, 6};
  std::set<int> unlockPickIdSetHelper_;
  std::vector<int> unlockPickIdListHelper_;
  std::unique_ptr<UIBoxContainer<FortunePickBoxView>> pickContainer_;
  std::unique_ptr<UIBoxContainer<FortunePickLockBoxView>> lockContainer_;
  std::optional<JoyfulFortunePickUIAni> pickUIAni_;
  RoutineHandle autoSwitchRoutine_;
};

}  // namespace qelmara
