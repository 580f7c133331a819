/*
 * Shows when a clan fell, what it held and who led it last. OnShow takes the leader's id and the
 * seat's cell from the parameter before RefreshContent, which needs the id for the portrait; the
 * tap handlers use the same copies later.
 */
#include "ui/screens/clan/succession/the_clan_fell_ui.h"

#include <fmt/format.h>

#include "core/misc_utils.h"
#include "gameplay/roles/role_basic.h"
#include "ui/screens/clan/succession/clan_end_common.h"
#include "views/the_clan_fell_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(TheClanFellUI);

void TheClanFellUI::OnInit() {
  auto& view = uiView();
  view.btnp头像框.OnClick([this] { OnAvatarClick(); });
  view.btnp知晓.OnClick([this] {
    Close();
    clan_end::CentreLocatedSeat(centerPos_, located_);
  });
  // OnLocateClick must run on a second tap as well, so it comes before located_ in the ||.
  view.btnp定位.OnClick([this] { located_ = clan_end::OnLocateClick(centerPos_, uiView().rtfbg) || located_; });
}

void TheClanFellUI::OnShow() {
  const TheClanFellUIParam* param = uiParam();
  if (param == nullptr) return Close();
  lastLeaderId_ = param->lastLeaderId;
  centerPos_ = param->centerPos;
  // A locate from an earlier showing must not move the map when this one is acknowledged.
  located_ = false;
  RefreshContent(*param);
}

void TheClanFellUI::RefreshContent(const TheClanFellUIParam& param) {
  auto& view = uiView();
  view.textp门第.SetText("门第：" + param.familyLevelName);
  view.textp灭亡时间.SetText("灭亡时间：第" + MiscUtils::NumberToChinese(param.fallTurn) + "年");
  view.textp描述.SetText(param.familySurname + "氏主世系断绝，无人承续，其宅邸与产业已从地图上消散。");
  view.textp土地.SetText(fmt::format("土地：{0}", param.landCount));
  view.textp产业.SetText(fmt::format("产业：{0}", param.industryCount));
  view.textp家族总人口.SetText(fmt::format("家族总人数：{0}", param.totalPopulation));

  const RoleBasic* leader = clan_end::ShowLastLeader(view.avatarRoleMask, view.gray头像框, lastLeaderId_);
  // The label stays and a dash follows it when no leader is returned.
  view.textp末代族长.SetText("末代族长：" + (leader != nullptr ? leader->fullName() : std::string("—")));
}

void TheClanFellUI::OnAvatarClick() const { clan_end::OpenLeaderSheet(lastLeaderId_); }

}  // namespace qelmara
