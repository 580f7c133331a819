#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notify/notify_manager.h"

namespace qelmara {

// Stands in for the feedback screens while it lives.
class NotifyRecorder : public INotifyPresenter {
 public:
  NotifyRecorder() { NotifyManager::Instance().SetPresenter(this); }
  NotifyRecorder(const NotifyRecorder&) = delete;
  NotifyRecorder& operator=(const NotifyRecorder&) = delete;
  virtual ~NotifyRecorder() { NotifyManager::Instance().SetPresenter(nullptr); }

  std::string lastTip() const { return tips.empty() ? "" : tips.back(); }
  // Presses a button of the open dialog. Fails the test when there is none with that text.
  void Press(std::string_view buttonText);

  void ShowNotify(NotifyUIParam param) override { notify = std::move(param); }
  void CloseNotify() override { notify.reset(); }
  void ShowTips(TipsUIParam param) override { tips.push_back(std::move(param.content)); }
  void ShowToast(ToastUIParam param) override { toasts.push_back(std::move(param.content)); }
  void ShowDialog(DialogUIParam param) override { dialogs.push_back(std::move(param)); }
  void ShowReward(RewardUIParam param) override { rewards.push_back(std::move(param)); }
  // Animations are over at once.
  void ShowProgress(GeneralProgressUIParam param) override { Invoke(param.onComplete); }
  void MoneyFly(MoneyFlyParam param) override { Invoke(param.onComplete); }

  // The dialog that is open.
  std::optional<NotifyUIParam> notify;
  std::vector<std::string> tips;
  std::vector<std::string> toasts;
  std::vector<DialogUIParam> dialogs;
  std::vector<RewardUIParam> rewards;
};

}  // namespace qelmara
