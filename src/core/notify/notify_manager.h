#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/notify/notify_params.h"
#include "core/singleton.h"

namespace qelmara {

namespace NotifyDefines {
inline constexpr char 故事开头[] = "故事开头_1";
}

// The screens behind NotifyManager.
class INotifyPresenter {
 public:
  virtual void ShowNotify(NotifyUIParam param) = 0;
  virtual void CloseNotify() = 0;
  virtual void ShowTips(TipsUIParam param) = 0;
  virtual void ShowToast(ToastUIParam param) = 0;
  virtual void ShowDialog(DialogUIParam param) = 0;
  virtual void ShowProgress(GeneralProgressUIParam param) = 0;
  virtual void ShowReward(RewardUIParam param) = 0;
  virtual void MoneyFly(MoneyFlyParam param) = 0;

 protected:
  ~INotifyPresenter() = default;
};

// The one way for a rule to tell the player something. With no presenter nothing is shown.
class NotifyManager : public Singleton<NotifyManager> {
 public:
  void SetPresenter(INotifyPresenter* presenter) { presenter_ = presenter; }

  // Cancel and confirm. Either button closes the dialog before its action runs.
  void Notify(std::string title, std::string content, std::optional<cfg::ItemPrice> price, std::string cancelText,
              std::string confirmText, Action confirmAction, Action cancelAction = {});
  void Notify(std::string title, std::string content, std::string cancelText, std::string confirmText, Action callback);
  void Notify(std::string title, std::string content, cfg::ItemPrice price, Action callback);
  void Notify(std::string title, std::string content, Action confirmAction, Action cancelAction = {});
  void Notify(std::string content, Action callback);
  // Any buttons. They close the dialog only if their actions do.
  void Notify(NotifyUIParam param);
  void SimpleNotify(std::string title, std::string content, Action onConfirm = {});
  void CloseNotify();
  // A button's action that closes the dialog first.
  static Action CloseThen(Action action);

  void ShowTips(std::string content);
  void ShowTipsAfterDialogs(std::string content);
  void ShowRefusal(std::string content);
  void ShowToast(std::string content, Rect staticUI);

  // A dialogue that is not in the table opens nothing, and its callbacks never run.
  void ShowDialog(DialogUIParam param);
  void ShowDialog(std::string id, DialogCallback completeDialog = {}, DialogCallback onEnterDialog = {});
  void ShowCustomDialog(std::string id, DialogSpeaker customSpeaker, DialogCallback completeDialog = {});
  void ShowCustomDialog(std::string id, DialogSpeakerMap customSpeakerMap, DialogCallback completeDialog = {});

  void ShowProgress(std::string title, float time, Action onComplete);
  void ShowReward(std::vector<cfg::IdCount> rewards, std::string extraStr = {});
  void MoneyFly(MoneyFlyParam param);

 private:
  INotifyPresenter* presenter_ = nullptr;
};

void ShowTips(std::string content);
// The year's banner: shown once no dialog is open, so as not to lie over the year's first matters.
void ShowTipsAfterDialogs(std::string content);

// Shows why a command was refused, and gives the command's result.
bool Refuse(std::string tip);

}  // namespace qelmara
