/*
 * Lists the family's court officials, with a row for each rank in rankList and a box for each
 * official in the row. RefreshContent fills the rows, RenderRank fills a row's boxes, and
 * RenderRole looks up the person and the office by role id. Each CourtEvent redraws the whole list
 * and scrolls it back to the top.
 */
#include "ui/screens/news_events_court/court/court_main_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "core/misc_utils.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/court_ui_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/court.h"
#include "ui/screens/news_events_court/court/court_promotion_ui.h"
#include "views/court_main_rank_box_view.h"
#include "views/court_main_role_box_view.h"
#include "views/court_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(CourtMainUI);

void CourtMainUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  Listen<CourtEvent>([this](const CourtEvent&) { RefreshContent(); });
}

void CourtMainUI::RefreshContent() {
  auto& view = uiView();
  CourtManager& court = CourtManager::Instance();
  view.textp每年获得威望.SetText(CourtUIHelper::FormatYearlyInfluenceTotalText(court.GetFamilyTotalInfluencePerYear()));
  view.goCourtMainRankBox.Fill(rankList, [this](CourtMainRankBoxView& box, int rank) { RenderRank(box, rank); });
  view.scroll官员.ScrollToTop();
}

void CourtMainUI::RenderRank(CourtMainRankBoxView& box, int rank) {
  box.textp品级.SetText(MiscUtils::NumberToChinese(rank) + "品");
  std::vector<RoleId> officials;
  for (const msg::OfficialInfo* info : CourtManager::Instance().GetFamilyOfficialsByRank(rank))
    officials.push_back(info->role_id());
  // The vacancy label and the boxes come from the same list, so the label shows exactly when the
  // row has no officials.
  box.textp空缺.SetActive(officials.empty());
  box.goCourtMainRoleBox.Fill(officials, [](CourtMainRoleBoxView& role, RoleId id) { RenderRole(role, id); });
  box.scroll官员.SetScrollOffset({0, 0});
}

void CourtMainUI::RenderRole(CourtMainRoleBoxView& box, RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const CourtManager& court = CourtManager::Instance();
  const msg::OfficialInfo* info = court.GetOfficialInfo(roleId);
  // The handler reads the id when tapped, so a reused box opens whom it shows now.
  box.btnpClick.OnClick([roleId] { UIManager::Instance().Show<CourtPromotionUI>({.roleId = roleId}); });
  if (role == nullptr || info == nullptr) return;
  box.avatarRoleMask.Fill(roleId);
  box.textp名字.SetText(role->fullName());
  // There are two sets of marks and one test, so every type other than civil gets the military
  // set.
  const bool civil = info->type() == msg::OfficialType::civil;
  box.go文官1.SetActive(civil);
  box.go文官2.SetActive(civil);
  box.go武官1.SetActive(!civil);
  box.go武官2.SetActive(!civil);
  const int need = CourtManager::GetNeedProgress(info->rank());
  // Rank 1 and a need below 1 both count as complete, which also keeps the division below from
  // dividing by zero. Otherwise a progress of 30 with a need of 120 fills a quarter of the bar. A
  // progress of 150 stops the bar at full, though the text still reads 150/120.
  if (info->rank() <= 1 || need < 1) {
    box.slider经验.SetValueWithoutNotify(1);
    box.textp经验.SetText("满级");
  } else {
    box.slider经验.SetValueWithoutNotify(std::min(1.0f, static_cast<float>(info->task_progress()) / need));
    box.textp经验.SetText(fmt::format("{0}/{1}", info->task_progress(), need));
  }
  box.reddotDot.RefreshWithCount(court.CanOfficialDonateForRedDot(roleId) ? 1 : 0);
}

}  // namespace qelmara
