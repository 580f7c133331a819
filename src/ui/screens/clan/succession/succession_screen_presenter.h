#pragma once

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
  void ReturnToMainMenu() override;
};

}  // namespace qelmara
