/*
 * Passes each notification request on to the screen that displays it, mostly by showing that
 * screen with the request as its parameter.
 */
#include "ui/screens/popups/notify_presenter.h"

#include "ui/framework/ui_manager.h"
#include "ui/screens/money/money_fly_ui.h"
#include "ui/screens/popups/tips_ui.h"

namespace qelmara {

void NotifyPresenter::ShowNotify(NotifyUIParam param) { UIManager::Instance().Show<NotifyUI>(param); }
void NotifyPresenter::CloseNotify() { UIManager::Instance().Close<NotifyUI>(); }
// Tips are queued instead of passed as the screen's parameter, so a new one does not replace those
// still waiting, and the refusal flag goes along with it.
void NotifyPresenter::ShowTips(TipsUIParam param) {
  UIManager::Instance().Show<TipsUI>()->Enqueue(std::move(param.content), param.waitsForDialogs, param.refusal);
}
void NotifyPresenter::ShowToast(ToastUIParam param) { UIManager::Instance().Show<ToastUI>(param); }
void NotifyPresenter::ShowDialog(DialogUIParam param) { UIManager::Instance().Show<DialogUI>(param); }
void NotifyPresenter::ShowProgress(GeneralProgressUIParam param) {
  UIManager::Instance().Show<GeneralProgressUI>(param);
}
void NotifyPresenter::ShowReward(RewardUIParam param) { UIManager::Instance().Show<RewardUI>(param); }
// Money flights go through the screen's own request function, not through a Show here.
void NotifyPresenter::MoneyFly(MoneyFlyParam param) { MoneyFlyUI::RequestPlay(std::move(param)); }

}  // namespace qelmara
