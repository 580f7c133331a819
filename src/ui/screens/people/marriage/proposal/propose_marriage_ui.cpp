/*
 * Adds the divination step to the shared betrothal offer and guards the final proposal. OnShow
 * builds the offer from the param, and the base class keeps it in offer_ for the sliders, gifts
 * and roll. The tube button opens the divination screen, whose result is written back into the
 * offer and redraws everything, since it changes the success points.
 */
#include "ui/screens/people/marriage/proposal/propose_marriage_ui.h"

#include "config/tables/tb_propose_marriage.h"
#include "ui/screens/people/marriage/proposal/propose_marriage_divination_ui.h"
#include "views/propose_marriage_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(ProposeMarriageUI);

void ProposeMarriageUI::OnInit() {
  InitOffer();
  uiView().btnp竹筒.OnClick([this] { OnDivinationClick(); });
  uiView().btnp求亲.OnClick([this] { OnProposeClick(); });
}

void ProposeMarriageUI::OnShow() {
  const ProposeMarriageUIParam* param = uiParam();
  if (param == nullptr) return Close();
  if (ShowOffer(BetrothalOffer(BetrothalOffer::Kind::Proposal, param->myRoleId, param->roleId, param->marriageForm))) {
    RefreshAll();
  }
}

void ProposeMarriageUI::OnClose() { CloseOffer(); }

void ProposeMarriageUI::RefreshAll() {
  RefreshDivinationState();
  RefreshBetrothalText();
  RefreshItems();
  RefreshBonusList();
  RefreshSuccessRate();
  // The propose button is greyed while a divination is still needed. This is set only in a full
  // refresh, so moving the money sliders leaves it alone.
  uiView().gray求亲.SetGray(offer_->NeedsDivination());
}

void ProposeMarriageUI::RefreshDivinationState() {
  ProposeMarriageUIView& view = uiView();
  const int resultId = offer_->divinationResultId();
  // The two panels exclude each other: id 0 shows the undivined one, id 3 the finished one.
  // Without a table row the texts below are not touched.
  view.go未纳吉.SetActive(resultId < 1);
  view.go纳吉完成.SetActive(resultId > 0);
  const cfg::ProposeMarriage* row = Table<cfg::TbProposeMarriage>().Get(resultId);
  if (row == nullptr) return;
  view.textp纳吉评语.SetText(row->Desc);
  view.textp纳吉结果.SetText(row->Name);
  view.textp纳吉加成.SetText(BetrothalOffer::FormatBonusValue(row->AddSuccessPoints));
}

void ProposeMarriageUI::OnDivinationClick() {
  if (!offer_) return;
  UIManager::Instance().Show<ProposeMarriageDivinationUI>(
      {.divinationResultId = offer_->divinationResultId(), .onComplete = [this](int resultId) {
         if (!offer_) return;
         offer_->SetDivinationResult(resultId);
         RefreshAll();
       }});
}

void ProposeMarriageUI::OnProposeClick() {
  if (!offer_) return;
  // The click asks for a refusal itself instead of relying on the grey look, and shows the reason
  // as a tip before any question is put.
  if (const Refusal refusal = offer_->ProposeRefusal()) return ShowTips(*refusal);
  Propose("是否确定求亲？", "求亲中...");
}

}  // namespace qelmara
