/*
 * Fills the announcement with the old and new clan's details and lets the player open either
 * leader's sheet or locate the seat. OnShow copies the ids and the cell out of the parameter, and
 * the buttons wired in OnInit read those copies when tapped. Acknowledging closes the screen first
 * and then hands the cell and located_ to the shared helper.
 */
#include "ui/screens/clan/succession/the_clan_change_ui.h"

#include <string>

#include "core/misc_utils.h"
#include "gameplay/roles/role_basic.h"
#include "ui/screens/clan/succession/clan_end_common.h"
#include "views/the_clan_change_ui_view.h"

namespace qelmara {
namespace {

// A leader ShowLeader can't find leaves a dash for the name.
void RefreshLeader(AvatarGraphic& portrait, TextPro& name, RoleId leaderId, bool gray) {
  const RoleBasic* leader = clan_end::ShowLeader(portrait, leaderId, gray);
  name.SetText(leader != nullptr ? leader->fullName() : "—");
}

}  // namespace

REGISTER_SCREEN(TheClanChangeUI);

void TheClanChangeUI::OnInit() {
  auto& view = uiView();
  view.btnp旧族长.OnClick([this] { OnOldLeaderClick(); });
  view.btnp新族长.OnClick([this] { OnNewLeaderClick(); });
  view.btnp知晓.OnClick([this] {
    Close();
    clan_end::CentreLocatedSeat(centerPos_, located_);
  });
  // The call stands before the ||, so a repeated tap moves the camera again; an earlier success
  // survives a later false.
  view.btnp定位.OnClick([this] { located_ = clan_end::OnLocateClick(centerPos_, uiView().rtfbg) || located_; });
}

void TheClanChangeUI::OnShow() {
  const TheClanChangeUIParam* param = uiParam();
  if (param == nullptr) return Close();
  oldLeaderId_ = param->oldLeaderId;
  newLeaderId_ = param->newLeaderId;
  centerPos_ = param->centerPos;
  located_ = false;
  RefreshContent(*param);
}

void TheClanChangeUI::RefreshContent(const TheClanChangeUIParam& param) {
  auto& view = uiView();
  view.textp门第.SetText("门第：" + param.newFamilyLevelName);
  view.textp易主时间.SetText("易主时间：第" + MiscUtils::NumberToChinese(param.changeTurn) + "年");
  view.textp描述.SetText(param.oldFamilySurname + "氏主世系断绝，旁支于原址开立新族" + param.newFamilySurname +
                         "氏，门第重置为" + param.newFamilyLevelName + "。");
  RefreshLeader(view.avatar旧族长, view.textp旧族长名字, oldLeaderId_, /*gray=*/true);
  RefreshLeader(view.avatar新族长, view.textp新族长名字, newLeaderId_, /*gray=*/false);
}

void TheClanChangeUI::OnOldLeaderClick() const { clan_end::OpenLeaderSheet(oldLeaderId_); }

void TheClanChangeUI::OnNewLeaderClick() const { clan_end::OpenLeaderSheet(newLeaderId_); }

}  // namespace qelmara
