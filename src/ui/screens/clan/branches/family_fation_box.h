/*
 * Declares the list row that FamilyFationUI draws for one branch or for a whole group. RenderBox
 * there calls Create while created() is false, then one of the three public binds, so Create comes
 * before any bind. The tutorial's questions reach a box through the const queries, which the
 * screen puts to its first box and its first servant box.
 */
#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "gameplay/branches/family_faction_query.h"
#include "views/family_fation_box_view.h"

namespace qelmara {

class FamilyFationUI;
// Declared without its values, which is enough for a parameter and a member here; code that names
// a value needs family_fation_ui.h.
enum class FamilyFationRowKind;
namespace cfg {
struct FactionUpkeepTier;
}

// One row of the branches screen: a branch, folded to a summary line or open in full; or a group's upkeep row.
class FamilyFationBox : public FamilyFationBoxView {
 public:
  struct ConsumeItemData {
    int itemId = 0;
    int count = 0;
    int index = 0;
  };

  using FamilyFationBoxView::FamilyFationBoxView;

  void Create(FamilyFationUI& owner);
  void Bind(const FamilyFactionView& view, bool isExpanded);
  void BindOuterGlobal();
  void BindServantGlobal();

  bool created() const { return created_; }
  bool IsGlobalRow() const;
  // 0 stands for no branch, the same 0 the screen uses for no row open.
  int FactionId() const { return view_ ? view_->FactionId : 0; }
  bool IsExpanded() const { return expanded_; }

  // For the tutorial: each is nothing when the row is not of its kind or state.
  std::optional<Rect> TryGetExpandButtonRect() const;
  std::optional<Rect> TryGetUpkeepRect() const;
  std::optional<Rect> TryGetHouseholdListRect() const;
  std::optional<Rect> TryGetServantCostRect() const;
  std::optional<Rect> TryGetLowestUpkeepButtonRect() const;
  bool IsOnLowestUpkeepTier() const;
  std::optional<Rect> TryGetFirstKeyRoleButtonRect() const;

 private:
  void BindGlobal(FamilyFationRowKind kind);
  void ToggleExpand();

  void ApplyRowModeVisual();
  void ApplyExpandVisual(bool expanded);
  void RefreshCollapsed();
  void RefreshExpanded();
  void RefreshSupportLevels();
  void RefreshHouseholdOrServantCost();
  void RefreshHousehold();
  void RefreshServantCost();
  void RefreshKeyRoles();
  void RefreshGlobalSupport();
  void OnTierClick(const cfg::FactionUpkeepTier* tier);
  void OnGlobalTierClick(const cfg::FactionUpkeepTier* tier);
  void OnKeyRoleClick(RoleId roleId);
  void OnMembersClick() const;
  void OnAuthorityClick() const;
  void OnHouseholdExplainClick() const;
  void OnPromoteClick();
  void OnExpelClick();
  std::string ResolveBranchSurname() const;

  FamilyFationUI* owner_ = nullptr;
  // Held by value, since the screen clears its own rows_ at each rebuild.
  std::optional<FamilyFactionView> view_;
  bool expanded_ = false;
  bool created_ = false;
  // Starts at 0, which is Faction.
  FamilyFationRowKind rowKind_{};
};

}  // namespace qelmara
