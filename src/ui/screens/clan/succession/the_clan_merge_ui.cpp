/*
 * Explains which clan took over the ended one and why, with the counts of what passed to it. The
 * wording depends on whether the player's clan was absorbed, was the receiver, or stood outside.
 * OnShow keeps isPlayerAbsorbed_ because the acknowledge button needs it later to choose between
 * the main menu and the map.
 */
#include "ui/screens/clan/succession/the_clan_merge_ui.h"

#include <fmt/format.h>

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/clan/succession/clan_end_common.h"
#include "ui/screens/clan/succession/succession_screen_presenter.h"
#include "views/the_clan_merge_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(TheClanMergeUI);

// The player's own loss is tested first, so it wins if both flags are set. With absorbed 王 and
// receiver 李, the neutral text opens with 由于王氏 and ends with 尽数归入李氏; the two player texts say 本族
// for the player's side instead of its surname.
std::string TheClanMergeUI::BuildMergeReasonText(const TheClanMergeUIParam& param) {
  // Id 0 stands for no known heir child and skips the lookup; a lookup that returns null ends in
  // the same general word.
  const RoleBasic* heirChild = param.heirChildId != 0 ? RoleManager::Instance().GetRole(param.heirChildId) : nullptr;
  const std::string heir = heirChild != nullptr ? heirChild->fullName() : "嫡系";
  const std::string& absorbed = param.absorbedFamilySurname;
  const std::string& receiver = param.receiverFamilySurname;
  if (param.isPlayerAbsorbed) {
    return "由于本族最后的嫡系" + heir + "早已并入" + receiver + "氏，本族宗祧断绝，宗庙领土尽数归入" + receiver +
           "氏。";
  }
  if (param.isPlayerReceiver) {
    return "由于" + absorbed + "氏最后的嫡系" + heir + "早已并入本族，" + absorbed +
           "氏宗祧断绝，其土地、产业与族人尽数归入本族。";
  }
  return "由于" + absorbed + "氏最后的嫡系" + heir + "早已并入" + param.receiverFamilyFullName + "，" + absorbed +
         "氏宗祧断绝，其土地、产业与族人尽数归入" + receiver + "氏。";
}

void TheClanMergeUI::OnInit() {
  auto& view = uiView();
  view.btnp头像框.OnClick([this] { OnAvatarClick(); });
  view.btnp知晓.OnClick([this] { OnAcknowledgeClick(); });
  // The locate call comes first in the || so that later taps still reach it.
  view.btnp定位.OnClick([this] { located_ = clan_end::OnLocateClick(locatePos_, uiView().rtfbg) || located_; });
}

void TheClanMergeUI::OnShow() {
  const TheClanMergeUIParam* param = uiParam();
  if (param == nullptr) return Close();
  absorbedLastLeaderId_ = param->absorbedLastLeaderId;
  locatePos_ = param->locatePos;
  located_ = false;
  isPlayerAbsorbed_ = param->isPlayerAbsorbed;
  RefreshContent(*param);
}

void TheClanMergeUI::RefreshContent(const TheClanMergeUIParam& param) {
  auto& view = uiView();
  view.textp兼并家族名称.SetText(param.receiverFamilyFullName);
  view.textp兼并家族姓氏.SetText(param.receiverFamilySurname);
  view.textp断绝原因.SetText(param.absorbedFamilySurname + "氏主世系断绝，无人承续，族宅已消散，余产并入" +
                             param.receiverFamilySurname + "氏。");
  view.textp兼并原因.SetText(BuildMergeReasonText(param));
  view.textp被兼并土地数量.SetText(fmt::format("土地：{0}", param.landCount));
  view.textp被兼并建筑数量.SetText(fmt::format("建筑：{0}", param.buildCount));
  view.textp被兼并族人数量.SetText(fmt::format("族人：{0}", param.memberCount));

  const RoleBasic* leader = clan_end::ShowLastLeader(view.avatarRoleMask, view.gray头像框, absorbedLastLeaderId_);
  view.textp末代族长.SetText(leader != nullptr ? leader->fullName() : std::string());
}

void TheClanMergeUI::OnAvatarClick() const { clan_end::OpenLeaderSheet(absorbedLastLeaderId_); }

void TheClanMergeUI::OnAcknowledgeClick() {
  Close();
  // The game is over here, so the seat is not centred; the presenter also drops announcements
  // still waiting.
  if (isPlayerAbsorbed_) return SuccessionScreenPresenter::Instance().ReturnToMainMenu();
  clan_end::CentreLocatedSeat(locatePos_, located_);
}

}  // namespace qelmara
