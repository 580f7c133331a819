#pragma once

#include <deque>
#include <variant>

#include "base/signal.h"
#include "core/singleton.h"
#include "gameplay/families/succession/succession_presenter.h"

namespace qelmara {

// Opens the real screens for the succession rules.
class SuccessionScreenPresenter final : public Singleton<SuccessionScreenPresenter>, public ISuccessionPresenter {
 public:
  void ShowHeirPicker(std::function<void(RoleId)> onRoleClick) override;
  void CloseHeirPicker() override;
  bool IsHeirPickerOpen() const override;
  bool CanShowNotice() const override;
  void ShowClanChangeUI(const TheClanChangeUIParam& snapshot) override;
  void ShowClanFellUI(const TheClanFellUIParam& snapshot) override;
  void ShowClanMergeUI(const TheClanMergeUIParam& snapshot) override;
  void ReturnToMainMenu() override;
  // A clan's end told or still waiting its turn; the year's other dialogs wait behind it.
  bool IsAnnouncing() const;

 private:
  using Announcement = std::variant<TheClanChangeUIParam, TheClanFellUIParam, TheClanMergeUIParam>;

  // Several clans can end in one year; each is told in turn, not the last alone.
  void Announce(Announcement announcement);
  void ShowNextWhenFree();

  std::deque<Announcement> waiting_;
  Subscription waiter_;
};

}  // namespace qelmara
