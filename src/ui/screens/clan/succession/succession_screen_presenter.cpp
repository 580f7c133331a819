/*
 * Turns the succession rules' calls into screen openings and spaces out the clan-end announcements
 * so that they don't open over one another. An announcement arrives as a snapshot, joins waiting_
 * behind earlier ones, and is shown when none of the three announcement screens is open in the
 * stack. While some still wait, waiter_ tries again on frame updates.
 */
#include "ui/screens/clan/succession/succession_screen_presenter.h"

#include <utility>

#include "base/routines/frame_clock.h"

#include "gameplay/newgame/load_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/clan/succession/heir_select_ui.h"
#include "ui/screens/clan/succession/the_clan_change_ui.h"
#include "ui/screens/clan/succession/the_clan_fell_ui.h"
#include "ui/screens/clan/succession/the_clan_merge_ui.h"

namespace qelmara {
namespace {

void ShowAnnouncement(const TheClanChangeUIParam& param) { UIManager::Instance().Show<TheClanChangeUI>(param); }
void ShowAnnouncement(const TheClanFellUIParam& param) { UIManager::Instance().Show<TheClanFellUI>(param); }
void ShowAnnouncement(const TheClanMergeUIParam& param) { UIManager::Instance().Show<TheClanMergeUI>(param); }

bool IsAnnouncementOpen() {
  const UIManager& screens = UIManager::Instance();
  return screens.IsUIOpenInStack<TheClanChangeUI>() || screens.IsUIOpenInStack<TheClanFellUI>() ||
         screens.IsUIOpenInStack<TheClanMergeUI>();
}

}  // namespace

void SuccessionScreenPresenter::ShowHeirPicker(std::function<void(RoleId)> onRoleClick) {
  UIManager::Instance().Show<HeirSelectUI>({.onRoleClick = std::move(onRoleClick)});
}

void SuccessionScreenPresenter::CloseHeirPicker() { UIManager::Instance().Close<HeirSelectUI>(); }

bool SuccessionScreenPresenter::IsHeirPickerOpen() const {
  return UIManager::Instance().IsUIOpenInStack<HeirSelectUI>();
}

bool SuccessionScreenPresenter::CanShowNotice() const {
  const UIManager& screens = UIManager::Instance();
  return screens.IsUIShow<MainUI>() && !screens.IsUIShow<NotifyUI>();
}

void SuccessionScreenPresenter::ShowClanChangeUI(const TheClanChangeUIParam& snapshot) { Announce(snapshot); }

void SuccessionScreenPresenter::ShowClanFellUI(const TheClanFellUIParam& snapshot) { Announce(snapshot); }

void SuccessionScreenPresenter::ShowClanMergeUI(const TheClanMergeUIParam& snapshot) { Announce(snapshot); }

// Three calls in a row with nothing open: the first is shown at once, the second finds it open and
// starts the subscription, the third just queues. Testing waiter_ keeps a second subscription from
// being added.
void SuccessionScreenPresenter::Announce(Announcement announcement) {
  waiting_.push_back(std::move(announcement));
  ShowNextWhenFree();
  if (!waiting_.empty() && !waiter_) waiter_ = FrameClock::OnUpdate([this] { ShowNextWhenFree(); });
}

void SuccessionScreenPresenter::ShowNextWhenFree() {
  if (IsAnnouncementOpen()) return;
  if (!waiting_.empty()) {
    std::visit([](const auto& param) { ShowAnnouncement(param); }, waiting_.front());
    waiting_.pop_front();
  }
  // An empty waiter_ lets a later Announce subscribe afresh.
  if (waiting_.empty()) waiter_ = {};
}

// The queue counts too: after one announcement closes, the next opens on a later frame update, and
// other dialogs must not slip in between.
bool SuccessionScreenPresenter::IsAnnouncing() const { return !waiting_.empty() || IsAnnouncementOpen(); }

void SuccessionScreenPresenter::ReturnToMainMenu() {
  // What the ended game still had to tell belongs to it.
  waiting_.clear();
  // Dropped before leaving, so no frame update goes on polling for the ended game.
  waiter_.Reset();
  LoadManager::Instance().ReturnToMainMenu();
}

}  // namespace qelmara
