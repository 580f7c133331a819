#pragma once

#include <optional>
#include <vector>

#include "base/ids.h"
#include "base/signal.h"

namespace qelmara {

// The bridal procession after an accepted proposal, one at a time and held by the marriage manager, as a run against
// the clock: every few seconds of the run a road event interrupts it, and the auspicious hours left when it ends decide
// whether the bride is fetched. The screen plays the clip and feeds the clock; the counter itself lives in the marriage
// manager, where the road events change it.
class FetchBrideRun {
 public:
  static constexpr int BaseAuspiciousTime = 3;
  static constexpr int TotalGuestCount = 8;
  static constexpr int NonPlayerGuestTarget = 6;
  static constexpr int PlayerGuestTarget = 2;
  static constexpr float EventIntervalSeconds = 3.0F;
  static constexpr float VideoFallbackTimeout = 6.0F;

  struct RoadEvent {
    int fetchBrideId = 0;  // The first option of the event.
    RoleId participantRoleId = 0;
  };

  // Picks the guests. Without any, the deposit goes back and the run does not begin.
  bool Open(RoleId newPersonId1, RoleId newPersonId2);
  // After the start notice.
  void Begin();
  // 0 or less falls back to the assumed length.
  void SetDuration(float seconds);
  // The clock moves only while no event is open. Gives the road event that is due, if any.
  std::optional<RoadEvent> Advance(float seconds);
  // The chosen option has been applied.
  void CloseRoadEvent();

  // The end of the run, judged once, after any open event: the wedding opens, or the player is asked whether to
  // try another hour. `onClose` closes the procession either way.
  void JudgeIfDue(const Action& onClose);

  RoleId newPersonId1() const { return newPersonId1_; }
  RoleId newPersonId2() const { return newPersonId2_; }
  const std::vector<RoleId>& guests() const { return guests_; }
  float clock() const { return clock_; }
  float duration() const { return duration_; }
  // 0 to 1.
  float progress() const;
  int auspiciousRemain() const;
  bool isEventOpen() const { return eventOpen_; }
  bool isFinished() const { return finished_; }

 private:
  // Each road event once, in table order.
  static std::vector<int> CollectEventIds();
  // Pays for another hour and starts the run over; false when the price could not be paid.
  bool TryRestart();
  // Gives the deposit back.
  void EndFetching();
  static std::vector<RoleId> SelectGuests(RoleId newPersonId1, RoleId newPersonId2);
  void OfferAnotherHour(Action onClose);

  RoleId newPersonId1_ = 0;
  RoleId newPersonId2_ = 0;
  std::vector<RoleId> guests_;
  std::vector<int> eventIds_;
  float duration_ = 0;
  float clock_ = 0;
  int handledEvents_ = 0;
  bool eventOpen_ = false;
  bool finished_ = false;
  bool judged_ = false;
};

}  // namespace qelmara
