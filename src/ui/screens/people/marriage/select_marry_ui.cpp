/*
 * Presents the current matchmaking candidates as cards and lets the player inspect, court or
 * redraw them. The list lives in the marriage manager's context; selection_ opens it, redraws it
 * and knows whether the next redraw is free. RefreshContext rebuilds cards and price together
 * after either step. Courting closes this screen and passes the chosen match info to the
 * matchmaker screen.
 */
#include "ui/screens/people/marriage/select_marry_ui.h"

#include <fmt/format.h>

#include <array>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "ui/screens/people/marriage/matchmaking/select_matchmaker_ui.h"
#include "ui/screens/people/role_appearance_ui.h"
#include "views/select_marry_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SelectMarryUI);

void SelectMarryUI::OnInit() {
  uiView().btnpClose.OnClick([this] { OnCloseClick(); });
  uiView().btnp换一批.OnClick([this] { OnChangeMarry(); });
}

void SelectMarryUI::OnShow() {
  const SelectMarryUIParam* param = uiParam();
  // Without a param the selection opens with no list to keep and family id 0.
  selection_.Open(param != nullptr && param->ContainMatchInfos, param != nullptr ? param->familyId : 0);
  RefreshContext();
}

void SelectMarryUI::OnCloseClick() {
  // Leaving by the close button asks first, because the matchmaking attempt is already spent.
  // Courting a candidate closes without this question.
  NotifyManager::Instance().Notify("提示", "请问是否要退出说媒？（说媒次数已被消耗）", [this] { Close(); });
}

void SelectMarryUI::OnChangeMarry() {
  // A redraw that fails leaves the cards and the price as they were.
  if (selection_.Redraw()) RefreshContext();
}

void SelectMarryUI::RefreshContext() {
  RefreshMarryBox();
  RefreshMoneyBtn();
}

void SelectMarryUI::RefreshMarryBox() {
  const MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  uiView().goSelectMarryBox.Fill(context.matchInfoList(), [this, &context](auto& card, const MarryMatchInfoPtr& info) {
    card.btnp查看头像.OnClick([info] { UIManager::Instance().Show<RoleAppearanceUI>({.roleInfo = info->roleInfo}); });
    // The handler keeps its own copy of the info pointer, because the callback's parameter is a
    // reference that need not outlast the fill.
    card.btnp说媒.OnClick([this, info] {
      // Whether the candidate can be courted is asked again at the click; the grey look set below
      // is only a display.
      if (!SpouseSelection::CanCourt(info->roleInfo.id())) return;
      Close();
      UIManager::Instance().Show<SelectMatchmakerUI>({.matchInfo = info});
    });
    // A temporary role built from the match info, used for the name, age and attributes of this
    // card.
    const RoleBasic candidate(info->roleInfo);
    card.avatarRoleMask.Fill(info->roleInfo);
    card.textpName.SetText(candidate.fullName());
    card.textpAge.SetText(fmt::format("{}岁", candidate.yearAge()));
    // Text i receives attribute i, so this order must match SixArts::All. The loop runs to the
    // size of All, which must therefore not exceed the six texts here.
    const std::array values = {&card.textp礼, &card.textp乐, &card.textp射,
                               &card.textp御, &card.textp书, &card.textp数};
    for (std::size_t i = 0; i < SixArts::All.size(); ++i) values[i]->SetText(candidate.GetAttr(SixArts::All[i]));
    card.textp成功率.SetText(fmt::format("成功率\n{}%", info->successRate));
    card.textp描述.SetText(info->desc + " <color=#DD3E3E>" + info->GetInheritTraitDesc());
    card.img佳.SetActive(info->IsHighQuality());
    // A candidate already tried stays in the list, greyed and with a notice, instead of being
    // removed.
    const bool tried = context.RoleMatchIsDone(info->roleInfo.id());
    card.gray说媒.SetGray(tried);
    card.textp缘分未到.SetActive(tried);
  });
}

void SelectMarryUI::RefreshMoneyBtn() {
  // The price is replaced by the word for free when the selection says so; the line below counts
  // the draws left until a candidate with a high-grade trait is guaranteed.
  uiView().textp价格.SetText(selection_.isFree() ? "免费" : GlobalDefines::切换说媒对象.GetText());
  uiView().textp保底.SetText(
      fmt::format("<color=#DD3E3E>{}</color>次后必出高级遗传特质的对象",
                  MarryManager::Instance().matchMarryComponent().GetRemainingCountToGuarantee()));
}

}  // namespace qelmara
