#pragma once

#include <vector>

#include "base/signal.h"
#include "core/timers/timer.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/news_events_court/family_news/ceremony_role_carousel.h"

namespace qelmara {

struct JoyfulBirthNewsUIParam {
  // The mother to show first; a negative one keeps the last.
  int selectedIndex = 0;
};
struct BabyRenameUIParam {
  RoleId sonRoleId = 0;
};

// The year's newborns, one mother at a time, with the birth rite, its enhancement and the longevity lock.
class JoyfulBirthNewsUI : public UIScreen<JoyfulBirthNewsUI> {
 public:
  // Redraws everything for the shown mother, without a slide.
  void RefreshContent();

 private:
  struct BirthGroup {
    RoleId motherId = 0;
    std::vector<RoleId> babyIds;
  };

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  const RoleBasic* SelectedMother() const;
  // The babies of the shown mother who are still there.
  std::vector<RoleId> ShownBabyIds() const;
  int Remaining(int groupIndex) const;

  void RefreshBabies();
  void RefreshEnhance();
  void RefreshDaSan();
  std::string CountOwnerText(const RoleBasic* mother, int babies) const;
  void RefreshLongevityLock();
  void RefreshStepButtons();

  void TrySwitchRole(int step);
  void SwitchToGroup(int index, int step);
  std::optional<int> FindNextGroupWithRites() const;

  void OnDaSanClick();
  void OnDaSanVideoEnded();
  void ResetDaSanVideo();
  void CancelMoveOn();
  // Slides on to the next mother with rites left once the tips have all been read, polling while they rise.
  void MoveOnOnceTipsAreRead(float waited);
  void OnEnhanceClick();
  void OnLongevityLockClick();

  std::vector<BirthGroup> birthGroups_;
  int selectedIndex_ = 0;
  CeremonyRoleCarousel carousel_;
  bool isDaSanVideoPlaying_ = false;
  Subscription daSanFinished_;
  Subscription daSanFailed_;
  std::vector<RoleId> pendingDaSanBabyIds_;
  int pendingDaSanPlayCount_ = 0;
  // The slide to the next mother once the rites' tips have been read under the mother whose babies had them.
  TimerPtr moveOn_;
  // The mother whose rites were all done when the screen slid on by itself: the tips that rise name no baby.
  RoleId movedOnFromMotherId_ = 0;
};

// Names a newborn of the player's family.
class BabyRenameUI : public UIScreen<BabyRenameUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void OnNameChange(const std::string& text);
  void OnRandomName();
  void OnConfirm();

  RoleId sonRoleId_ = 0;
};

}  // namespace qelmara
