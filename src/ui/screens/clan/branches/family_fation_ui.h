#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "gameplay/branches/family_faction_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class FamilyFationBox;

struct FamilyFationUIParam {};

enum class FamilyFationRowKind { Faction = 0, OuterGlobal = 1, ServantGlobal = 2 };

struct FamilyFationListRow {
  FamilyFationRowKind Kind = FamilyFationRowKind::Faction;
  std::optional<FamilyFactionView> View;  // None for a group row.
};

// The branches of the player's clan, one row each, and a row before the outer and the servant branches that provides
// for the whole group. One row is open at a time.
class FamilyFationUI : public UIScreen<FamilyFationUI> {
 public:
  // Row heights of the layout.
  static constexpr float ExpandedHeight = 1300;
  static constexpr float CollapsedHeight = 180;
  static constexpr float GlobalSupportHeight = 260;
  static constexpr int OuterGlobalMinCount = 3;

  void OnBoxExpandToggle(const FamilyFationBox& box, bool expand);
  void SetGlobalUpkeepTier(bool outer, int tier);
  // Rebuilds the list if the screen is shown.
  void RefreshIfShown();

  const std::vector<FamilyFationListRow>& rows() const { return rows_; }

  // Tutorial hooks.
  std::optional<Rect> TryGetFirstExpandButtonRect() const;
  std::optional<Rect> TryGetFirstHouseholdListRect() const;
  std::optional<Rect> TryGetFirstUpkeepRect() const;
  std::optional<Rect> TryGetFirstLowestUpkeepButtonRect() const;
  bool IsFirstBoxOnLowestUpkeepTier() const;
  std::optional<Rect> TryGetFirstKeyRoleButtonRect() const;
  std::optional<Rect> TryGetFirstServantExpandButtonRect() const;
  bool IsFirstServantBoxExpanded() const;
  std::optional<Rect> TryGetFirstServantCostRect() const;
  std::optional<Rect> TryGetBackButtonRect() const;
  // Scrolls the first servant branch's costs up to the list's middle, as far as the list goes, so that the words
  // about them find room below rather than over the branch's upkeep tiers above.
  void CenterFirstServantCostForGuide();
  // Folds the row open, so that the rows fit the page again with room below them.
  void FoldForGuide();

 private:
  FamilyFationBox* TryGetFirstBox() const;
  FamilyFationBox* TryGetFirstServantBox() const;

  void OnInit() override;
  void OnShow() override;
  void OnResume() override;

  void RefreshContent();
  float GetItemHeight(int index) const;
  void RenderBox(FamilyFationBox& box, int index);

  std::vector<FamilyFationListRow> rows_;
  int expandedFactionId_ = 0;
  int firstServantFactionId_ = 0;
  FamilyFationBox* firstBox_ = nullptr;
  FamilyFationBox* firstServantBox_ = nullptr;
  bool settingGlobalUpkeep_ = false;
};

}  // namespace qelmara
