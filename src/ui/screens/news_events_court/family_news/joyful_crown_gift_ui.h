#pragma once

#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/routines/routine.h"
#include "base/signal.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/news_events_court/family_news/ceremony_role_carousel.h"

namespace qelmara {

namespace cfg {
struct Trait;
}
class JoyfulCrownGiftUI;

struct JoyfulCrownGiftUIParam {
  // The entry to show first; a negative one keeps the last.
  int selectedIndex = 0;
};

// The crowning's show: the guests' arts fly into the seal, the seal turns, and the education trait appears.
class JoyfulCrownGiftUIAni {
 public:
  explicit JoyfulCrownGiftUIAni(JoyfulCrownGiftUI& ui) : ui_(ui) {}

  void StartAni();
  // Stops everything that the show runs.
  void StopAni();
  // Stops, and finishes the crowning at once.
  void SkipAni();

 private:
  bool isRunning() const { return aniRoutine_.isRunning(); }

  Routine Play(int version);

  JoyfulCrownGiftUI& ui_;
  RoutineHandle aniRoutine_;
  Subscription dtAnimCompleteHandler_;
  // Raised by every start and stop, so that a flight that lands late is not counted.
  int version_ = 0;
};

// The coming-of-age ceremony of each youth on the year's list: chief guests are seated and the cap is given.
class JoyfulCrownGiftUI : public UIScreen<JoyfulCrownGiftUI> {
 public:
  enum class CrownGiftState { None = 0, Ani = 1, Result = 2 };

  static constexpr float AutoSwitchDelay = 1.0f;
  static constexpr const char* RoleNameColor = "#4A90E2";

  // Seat id to guest.

 private:
  friend class JoyfulCrownGiftUIAni;

  void OnInit() override;
  void OnShow() override;
  void OnDisable() override;
  void OnClose() override;

  const RoleBasic* MainRole() const;
  void RebuildPendingRoleIds();
  void SyncMainRoleAndState();
  void FillRoleAvatar(AvatarGraphic& avatar, const RoleBasic& role) const;

  void RefreshContent();
  void RefreshStatus();
  void RefreshStepButtons();
  void RefreshGift();
  void RefreshResult();
  std::string BuildResultText() const;
  void RefreshCappingCeremony();

  void OnSeatClick(int seatRow);
  void OnRoleSelect(int seatId, RoleId roleId);
  void OnCappingCeremonyAutoSetClick();
  void OnCrownGiftClick();
  void OnRewindCrownClick();
  void OnEducationClick();
  void FinishCrownAnimation();

  void TrySwitchRole(int step);
  void SwitchToCrownGiftRole(int index, int step);
  std::optional<int> TryFindNextCrownGiftAvailableIndex() const;
  void ScheduleAutoSwitchToNextCrownGiftRole();
  void CancelAutoSwitch() { autoSwitchRoutine_.Stop(); }

  std::vector<RoleId> pendingRoleIds_;
  int selectedIndex_ = 0;
  CeremonyRoleCarousel carousel_;
  RoleId mainRoleId_ = 0;
  const cfg::Trait* schoolTrait_ = nullptr;
  const cfg::Trait* educationTrait_ = nullptr;
  CrownGiftState status_ = CrownGiftState::None;
  std::map<int, RoleId> cappingCeremony2RoleId_;
  // The school trait each youth held when crowned here, for the result and the rewind.
  std::map<RoleId, const cfg::Trait*> crownedSchoolTraitCache_;
  std::optional<JoyfulCrownGiftUIAni> uiAni_;
  RoutineHandle autoSwitchRoutine_;
};

}  // namespace qelmara
