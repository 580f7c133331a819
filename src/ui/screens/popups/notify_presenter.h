/*
 * Implements the notification interface with one override per kind of request, so code that raises
 * a request depends on the interface and not on the screens.
 */
#pragma once

#include "core/notify/notify_manager.h"
#include "core/singleton.h"

namespace qelmara {

// Shows NotifyManager's requests on the real screens.
class NotifyPresenter final : public Singleton<NotifyPresenter>, public INotifyPresenter {
 public:
  // Parameters are taken by value, so an override may move their contents onward, as ShowTips and
  // MoneyFly do.
  void ShowNotify(NotifyUIParam param) override;
  void CloseNotify() override;
  void ShowTips(TipsUIParam param) override;
  void ShowToast(ToastUIParam param) override;
  void ShowDialog(DialogUIParam param) override;
  void ShowProgress(GeneralProgressUIParam param) override;
  void ShowReward(RewardUIParam param) override;
  void MoneyFly(MoneyFlyParam param) override;
};

}  // namespace qelmara
