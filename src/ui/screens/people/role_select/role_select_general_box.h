#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/atlas/atlas_binder.h"
#include "views/role_select_general_box_view.h"

namespace qelmara {

// The sortable, filterable list of people that every picker embeds. It owns a copy of its query.
class RoleSelectGeneralBox : public RoleSelectGeneralBoxView {
 public:
  using RoleClick = std::function<void(RoleId)>;

  using RoleSelectGeneralBoxView::RoleSelectGeneralBoxView;

  void OnInit() override;

  // The difficulty is the proposal's points with the sign turned, and a proposal is sure only at 600 of them: "negative
  // is easy" read as a near-certain match beside a 求亲 page giving it under one in a hundred.
  static constexpr std::string_view kDifficultyLegend = "难度越低越易，成算满600方必成";

  // A null query lists the player's living clansmen without duty. The caller's query is never changed.
  void Refresh(const RoleListQueryParam* param, RoleClick onClick, std::optional<AtlasBinder> binder,
               RoleId selectedRoleId, bool showMatchmakingDifficulty, bool restrictInteractionOnRoleUI);

  // None before the first Refresh.
  std::optional<RoleListQueryParam> GetQueryParam() const { return queryParam_; }
  // Everyone alive, of any clan, by age.
  static RoleListQueryParam CreateLivingQueryParam(bool ageAscending);
  // The words of the two direction buttons, rising and falling, for the order the query keeps.
  static std::pair<const char*, const char*> DirectionWords(const RoleListQueryParam* query);

  void SetSelectedRoleId(RoleId roleId);
  // Fills the shown rows again from their people, in the same order and place.
  void RedrawRows();
  // Whom the list takes in, for a list whose query names its people one by one; empty for the query's own words.
  void SetScopeText(std::string text) { scopeText_ = std::move(text); }

  // Tutorial hooks.
  std::optional<Rect> TryGetFirstRoleClickRect() const;
  bool IsListEmpty() const { return roleIdList_.empty(); }
  void InvokeFirstRoleClick();

  // Runs after every refresh of the content.
  std::function<void()> onQueryParamChanged;

 private:
  void RefreshContent();

  static RoleListQueryParam CreateDefaultQueryParam();

  void OnSortDropdownChanged(int index);
  void OnArtSortClick(cfg::AttrType art);
  void OnAgeDirectionClick(bool ascending);
  void OnIncludeWorkingClick();
  void OnFilterClick();
  void ShowNewOrder();
  void SyncSortDropdown();
  void RefreshSortButtons();
  void RefreshIncludeWorkingButton();
  void RebuildList();
  std::string EmptyListText() const;
  void RenderRoleBox(RoleSelectBoxView& cell, int index);

  std::optional<RoleListQueryParam> queryParam_;
  std::string scopeText_;
  RoleClick onRoleClick_;
  std::optional<AtlasBinder> atlasBinder_;
  std::vector<RoleId> roleIdList_;
  RoleId selectedRoleId_ = 0;
  bool showMatchmakingDifficulty_ = false;
  bool restrictInteractionOnRoleUI_ = false;
};

}  // namespace qelmara
