#include "ui/screens/clan/succession/succession_screen_presenter.h"

#include <utility>

#include "gameplay/newgame/load_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/clan/succession/heir_select_ui.h"
#include "ui/screens/clan/succession/the_clan_change_ui.h"
#include "ui/screens/clan/succession/the_clan_fell_ui.h"

namespace qelmara {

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

void SuccessionScreenPresenter::ShowClanChangeUI(const TheClanChangeUIParam& snapshot) {
  UIManager::Instance().Show<TheClanChangeUI>(snapshot);
}

void SuccessionScreenPresenter::ShowClanFellUI(const TheClanFellUIParam& snapshot) {
  UIManager::Instance().Show<TheClanFellUI>(snapshot);
}

void SuccessionScreenPresenter::ReturnToMainMenu() { LoadManager::Instance().ReturnToMainMenu(); }

}  // namespace qelmara
