/*
 * Applies the shared betrothal offer to taking a side partner, with no divination step. The
 * param's flag picks the offer's kind and which of the two confirm buttons is shown; both lead to
 * the same confirmation.
 */
#include "ui/screens/people/marriage/take_concubine_ui.h"

#include "views/take_concubine_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(TakeConcubineUI);

void TakeConcubineUI::OnInit() {
  InitOffer();
  uiView().btnp纳妾.OnClick([this] { OnConfirmClick(); });
  uiView().btnp纳侍.OnClick([this] { OnConfirmClick(); });
}

void TakeConcubineUI::OnShow() {
  const TakeConcubineUIParam* param = uiParam();
  if (param == nullptr) return Close();
  const auto kind = param->isTakingConcubine ? BetrothalOffer::Kind::Concubine : BetrothalOffer::Kind::MaleServant;
  // After a refusal offer_ is empty and the screen has closed, so the title and refreshes below
  // must not run.
  if (!ShowOffer(BetrothalOffer(kind, param->myRoleId, param->roleId))) return;
  uiView().textp标题.SetText(offer_->actionTitle());
  uiView().btnp纳妾.SetActive(param->isTakingConcubine);
  uiView().btnp纳侍.SetActive(!param->isTakingConcubine);
  RefreshAll();
}

void TakeConcubineUI::OnClose() { CloseOffer(); }

void TakeConcubineUI::RefreshAll() {
  RefreshBetrothalText();
  RefreshItems();
  RefreshBonusList();
  RefreshSuccessRate();
}

void TakeConcubineUI::OnConfirmClick() {
  if (!offer_) return;
  const std::string title = offer_->actionTitle();
  // Both texts are built from the action title: a title of 纳妾 asks 是否确定纳妾？ and shows 纳妾中... during
  // the wait.
  Propose("是否确定" + title + "？", title + "中...");
}

}  // namespace qelmara
