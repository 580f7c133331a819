#pragma once

#include "base/geometry.h"
#include "base/ids.h"
#include "base/signal.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct FetchBrideUIParam {
  RoleId newPersonId1 = 0;  // The member who proposed.
  RoleId newPersonId2 = 0;  // The bride or groom fetched.
};

// The bridal procession, played as a run against the auspicious hours. The run is the marriage manager's; this plays
// the clip, feeds the clock and shows the guests.
class FetchBrideUI : public UIScreen<FetchBrideUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void OnUpdate() override;
  void OnResume() override;

  void BeginFetchBrideSession();
  void RestoreAfterGuestSheet();
  void ApplyDurationFallback(const std::string& reason);
  void OpenRoadEvent(int fetchBrideId, RoleId participantRoleId);
  void OnRoadEventClosed();
  void OnRunFinished();
  void OnRestarted();
  void Judge();
  void ResumeVideoIfRunning();
  void SetManualPause(bool paused);
  void OnRulesClick();
  void OnGuestClick(RoleId guestId);
  void RefreshGuests();
  void RefreshCounter();
  void RefreshProgress();
  void RefreshPauseButtons();
  void HookVideo();

  bool isManualPaused_ = false;
  bool isSessionActive_ = false;
  bool isDurationKnown_ = false;
  bool wasFinished_ = false;
  double savedVideoTime_ = -1;
  float videoTimeoutRemain_ = 0;
  Vec2 partyRest_;
  Subscription videoPrepared_;
  Subscription videoFinished_;
  Subscription videoError_;
};

}  // namespace qelmara
