#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/notify/notify_manager.h"
#include "gameplay/families/succession/succession_presenter.h"

namespace qelmara {

// Stands in for every screen that a rule can open, and answers the way a sensible player would.
class SimPresenter : public INotifyPresenter, public ISuccessionPresenter {
 public:
  SimPresenter();
  SimPresenter(const SimPresenter&) = delete;
  SimPresenter& operator=(const SimPresenter&) = delete;
  ~SimPresenter();

  // Presses the confirming button of each dialog that opens, until none is left.
  void AnswerDialogs();
  // Presses the first green button that asks no price, the free way of two, in each dialog that opens.
  void AnswerDialogsFreely();
  // Picks the heir whom the player has chosen, while the picker is open.
  void AnswerHeirPicker();
  // The curtain opens; the player answers what the year has asked.
  void AnswerTheYear();

  // Every text shown since the last call.
  std::vector<std::string> TakeShownTexts();

  void ShowNotify(NotifyUIParam param) override;
  void CloseNotify() override { notify_.reset(); }
  void ShowTips(TipsUIParam param) override { shown_.push_back(std::move(param.content)); }
  void ShowToast(ToastUIParam param) override { shown_.push_back(std::move(param.content)); }
  void ShowDialog(DialogUIParam param) override;
  void ShowProgress(GeneralProgressUIParam param) override;
  void ShowReward(RewardUIParam param) override { shown_.push_back(std::move(param.extraStr)); }
  void MoneyFly(MoneyFlyParam param) override;

  void ShowHeirPicker(std::function<void(RoleId)> onRoleClick) override { onPick_ = std::move(onRoleClick); }
  void CloseHeirPicker() override { onPick_ = nullptr; }
  bool IsHeirPickerOpen() const override { return onPick_ != nullptr; }
  bool CanShowNotice() const override { return !notify_.has_value(); }
  void ShowClanChangeUI(const TheClanChangeUIParam& snapshot) override;
  void ShowClanFellUI(const TheClanFellUIParam& snapshot) override;
  void ShowClanMergeUI(const TheClanMergeUIParam& snapshot) override;
  void ReturnToMainMenu() override { returnedToMainMenu = true; }

  int clanChanges = 0;
  // Prints each rival's new line as it is founded.
  bool reportClanChanges = false;
  bool playerClanFell = false;
  bool returnedToMainMenu = false;

 private:
  std::optional<NotifyUIParam> notify_;
  std::function<void(RoleId)> onPick_;
  std::vector<std::string> shown_;
};

}  // namespace qelmara
