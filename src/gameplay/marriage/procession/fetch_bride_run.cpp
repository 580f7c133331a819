/*
 * Runs the bride-fetching journey as a clock that road events interrupt. Open picks the guests and
 * event ids, Begin resets the journey's state, SetDuration sets its length, and Advance moves the
 * clock on and hands out events. An open event holds the clock until CloseRoadEvent. After the
 * end, JudgeIfDue looks at the auspicious time left and either opens the wedding or offers a paid
 * restart. Open must have succeeded before Advance is called, because events draw from its guests.
 */
#include "gameplay/marriage/procession/fetch_bride_run.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/ranges.h"
#include "config/tables/tb_fetch_bride.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Without rounding, an event due at a whole second could slip past the frame that reaches it.
constexpr float kClockSlack = 0.01F;

// Removes what it draws, so nobody is picked twice. The pool must not be empty, as there would be
// no valid index.
RoleId TakeRandom(std::vector<RoleId>& pool) {
  const int index = GameRng::Range(0, static_cast<int>(pool.size()) - 1);
  const RoleId id = pool[index];
  pool.erase(pool.begin() + index);
  return id;
}

}  // namespace

// Living members of the spouses' clans are split into the player's own and outsiders, and each
// group is drawn from up to its target. The couple themselves are left out, and a clan they share
// is gone through once. Unless both spouses are found, there are no guests.
std::vector<RoleId> FetchBrideRun::SelectGuests(RoleId newPersonId1, RoleId newPersonId2) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* first = roles.GetRole(newPersonId1);
  const RoleBasic* second = roles.GetRole(newPersonId2);
  if (first == nullptr || second == nullptr) return {};

  std::vector<RoleId> outsiders;
  std::vector<RoleId> ours;
  std::vector<FamilyId> families;
  for (const RoleBasic* spouse : {first, second}) {
    const Family* family = spouse->family();
    if (family == nullptr || Contains(families, family->familyId())) continue;
    families.push_back(family->familyId());
    for (const RoleId id : family->aliveRoleList()) {
      if (id == newPersonId1 || id == newPersonId2 || Contains(outsiders, id) || Contains(ours, id)) continue;
      if (roles.GetRole(id) == nullptr) continue;
      (family->familyId() == FamilyManager::Instance().myFamilyId() ? ours : outsiders).push_back(id);
    }
  }

  std::vector<RoleId> guests;
  for (int i = 0; i < NonPlayerGuestTarget && !outsiders.empty(); ++i) guests.push_back(TakeRandom(outsiders));
  for (int i = 0; i < PlayerGuestTarget && !ours.empty(); ++i) guests.push_back(TakeRandom(ours));
  // What is left of both groups fills the remaining places, so a shortage on one side is made up
  // from the other. With no outsiders at all, the player's clan may fill the whole party.
  std::vector<RoleId> rest = outsiders;
  rest.insert(rest.end(), ours.begin(), ours.end());
  while (static_cast<int>(guests.size()) < TotalGuestCount && !rest.empty()) guests.push_back(TakeRandom(rest));
  return guests;
}

std::vector<int> FetchBrideRun::CollectEventIds() {
  std::vector<int> ids;
  for (const cfg::FetchBride& row : Table<cfg::TbFetchBride>().DataList()) {
    // An event has one row per option, so ids are kept once to give events equal chances. Rows for
    // events 1, 1, 1, 2 give {1, 2}, and each comes up half the time.
    if (!Contains(ids, row.EventId)) ids.push_back(row.EventId);
  }
  return ids;
}

bool FetchBrideRun::Open(RoleId newPersonId1, RoleId newPersonId2) {
  if (newPersonId1 == 0 || newPersonId2 == 0) return false;
  // Reopening for the same pair in the same order keeps the guests already chosen. An empty party
  // is drawn again.
  if (newPersonId1 != newPersonId1_ || newPersonId2 != newPersonId2_ || guests_.empty()) {
    newPersonId1_ = newPersonId1;
    newPersonId2_ = newPersonId2;
    guests_ = SelectGuests(newPersonId1, newPersonId2);
  }
  if (guests_.empty()) {
    // Nobody to ride along ends the fetching, and what was put up must not be lost with it.
    MarryProtocol::RefundProposeMarriageDeposit(newPersonId1, newPersonId2);
    return Refuse("没有可用的迎亲宾客");
  }
  eventIds_ = CollectEventIds();
  return true;
}

// Guests, event ids and duration are kept, so a restart repeats the journey with the same party.
void FetchBrideRun::Begin() {
  clock_ = 0;
  handledEvents_ = 0;
  eventOpen_ = false;
  finished_ = false;
  judged_ = false;
  MarryManager::Instance().ResetFetchBrideAuspiciousRemain(BaseAuspiciousTime);
}

void FetchBrideRun::SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : VideoFallbackTimeout; }

float FetchBrideRun::progress() const { return duration_ > 0 ? std::clamp(clock_ / duration_, 0.0F, 1.0F) : 0.0F; }

// The value lives in MarryManager, where the road event options change it while the journey runs.
int FetchBrideRun::auspiciousRemain() const { return MarryManager::Instance().fetchBrideAuspiciousRemain(); }

std::optional<FetchBrideRun::RoadEvent> FetchBrideRun::Advance(float seconds) {
  if (finished_ || eventOpen_ || duration_ <= 0) return std::nullopt;
  clock_ += seconds;
  // The end is tested before events, so a frame that reaches both finishes the journey and opens
  // nothing.
  if (clock_ >= duration_) {
    clock_ = duration_;
    finished_ = true;
    return std::nullopt;
  }
  // Events fall due at multiples of the interval. If that were 5 seconds, with one event handled
  // the next would be due at 10 and could open from 9.99. A long frame opens one event at most;
  // the next overdue one follows on a later call.
  const float nextEventAt = EventIntervalSeconds * static_cast<float>(handledEvents_ + 1);
  const bool isDue =
      duration_ > EventIntervalSeconds * static_cast<float>(handledEvents_) && clock_ + kClockSlack >= nextEventAt;
  if (eventIds_.empty() || !isDue) return std::nullopt;

  const int eventId = eventIds_[GameRng::Range(0, static_cast<int>(eventIds_.size()) - 1)];
  const RoleId participant = guests_[GameRng::Range(0, static_cast<int>(guests_.size()) - 1)];
  const auto& options = Table<cfg::TbFetchBride>().GetDataListByevent_id(eventId);
  if (options.empty()) {
    // An event without options cannot be shown, but it uses up its turn; otherwise another would
    // be drawn on the very next call.
    ++handledEvents_;
    return std::nullopt;
  }
  eventOpen_ = true;
  return RoadEvent{options.front()->Id, participant};
}

void FetchBrideRun::CloseRoadEvent() {
  // A second call for the same event does nothing, so it is not counted twice.
  if (!eventOpen_) return;
  eventOpen_ = false;
  ++handledEvents_;
}

void FetchBrideRun::JudgeIfDue(const Action& onClose) {
  if (!finished_ || eventOpen_ || judged_) return;
  // Set before the callbacks, so that calling this each frame judges a journey once. Begin clears
  // it for a restart.
  judged_ = true;
  // Exactly zero already counts as too late.
  if (auspiciousRemain() <= 0) return OfferAnotherHour(onClose);

  MarryManager& marriage = MarryManager::Instance();
  // A copy, taken before the manager's deposit is cleared. The screen is closed next and the
  // wedding opened last, from this copy; without a deposit no wedding opens.
  const std::optional<ProposeMarriageDeposit> deposit = marriage.proposeMarriageDeposit();
  marriage.ClearProposeMarriageDeposit();
  Invoke(onClose);
  if (deposit) MarryProtocol::PrepareAndOpenMarryUI(deposit->myRoleId, deposit->targetRoleId, deposit->marriageForm);
}

void FetchBrideRun::OfferAnotherHour(Action onClose) {
  const cfg::ItemPrice price = GlobalDefines::另择吉时消耗;
  NotifyManager::Instance().Notify(
      "迎亲", "迎亲进度已满，但已错过吉时，是否另择吉时？", price, "结束迎亲", "另择吉时",
      [onClose] {
        // The procession screen has no way out of its own, so a price that cannot be paid asks again.
        FetchBrideRun& run = MarryManager::Instance().fetchBrideRun();
        if (!run.TryRestart()) run.OfferAnotherHour(onClose);
      },
      [onClose] {
        MarryManager::Instance().fetchBrideRun().EndFetching();
        Invoke(onClose);
      });
}

// Begin follows only a successful payment, so a refusal leaves the finished journey as it stands.
bool FetchBrideRun::TryRestart() {
  const cfg::ItemPrice price = GlobalDefines::另择吉时消耗;
  if (!ItemProtocol::CheckItemEnough(price) || !ItemManager::Instance().TryRemoveItem(price)) return false;
  Begin();
  return true;
}

// The deposit goes back because no wedding follows.
void FetchBrideRun::EndFetching() { MarryProtocol::RefundProposeMarriageDeposit(newPersonId1_, newPersonId2_); }

}  // namespace qelmara
