/*
 * Declares the matchmaking list screen, whose query and two outer-house flags decide together
 * which members the list holds and whether a footer follows them.
 */
#pragma once

#include <vector>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct MatchmakingUIParam {
  FamilyId familyId = 0;  // Not read.
};

// The entry of marriage: the clan's marriageable members, and the two roads to a match for each.
class MatchmakingUI : public UIScreen<MatchmakingUI> {
 public:
 private:
  void ExpandOuterHouse();

  void OnInit() override;
  void OnShow() override;
  void OnResume() override;

  int GetDisplayCount() const;
  void SetAgeAscending(bool ascending);
  void ToggleAttrSort(cfg::AttrType art);
  void OnFilterClick();
  void RefreshRoles();
  void RefreshSortButtons();
  void RefreshInfos();
  template <typename Row>
  void RenderMatchmakingBox(Row& row, int index);
  void ShowMatchmakingTypeDialog(RoleId roleId);
  static void OnSeekCommonerClick(RoleId roleId);
  static void OnSeekNobilityClick(RoleId roleId);
  static void OnNobilityTargetSelected(RoleId matchRoleId, RoleId targetRoleId);

  // Ids in display order; a row's index points straight into it, so it may change only together
  // with a redraw of the list.
  std::vector<RoleId> unmarriedList_;
  RoleListQueryParam queryParam_;
  bool outerHouseExpanded_ = false;
  // Derived in RefreshRoles: true only while the outer house is collapsed and has an eligible
  // member who matches the query.
  bool showExpandOuterFooter_ = false;
};

}  // namespace qelmara
