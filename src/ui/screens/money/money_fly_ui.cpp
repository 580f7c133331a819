/*
 * Queues requests for icon flights and hands them to the MoneyFly that OnInit builds from the
 * layout's template. A request made before the layout is loaded stays in the queue until OnShow
 * plays it.
 */
#include "ui/screens/money/money_fly_ui.h"

#include "ui/framework/ui_manager.h"
#include "views/money_fly_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(MoneyFlyUI);

void MoneyFlyUI::RequestPlay(MoneyFlyParam param) {
  MoneyFlyUI& screen = *UIManager::Instance().Show<MoneyFlyUI>();
  screen.pendingPlays_.push_back(std::move(param));
  if (screen.IsAssetInit()) screen.PlayPending();
}

void MoneyFlyUI::StopAll() {
  MoneyFlyUI* screen = UIManager::Instance().GetUI<MoneyFlyUI>();
  if (screen == nullptr) return;
  // The queue is swapped out before the callbacks run, so a request made inside one joins a fresh
  // queue instead of changing the list being walked.
  for (const MoneyFlyParam& request : std::exchange(screen->pendingPlays_, {})) Invoke(request.onComplete);
  if (screen->moneyFly_) screen->moneyFly_->StopAll();
}

void MoneyFlyUI::OnInit() { moneyFly_.emplace(uiView().goFlyIconTemplate.seed()); }

void MoneyFlyUI::PlayPending() {
  for (const MoneyFlyParam& request : std::exchange(pendingPlays_, {})) moneyFly_->Play(request);
}

}  // namespace qelmara
