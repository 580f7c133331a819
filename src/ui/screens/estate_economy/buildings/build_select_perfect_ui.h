#pragma once

#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct BuildSelectBoxView;

struct BuildSelectPerfectUIParam {
  // 0 for the player's.
  FamilyId familyId = 0;
};

// Every building of one family, a category to a tab. The player's own lead to their screens and can all be raised
// to the top at once; another family's only show where they stand.
class BuildSelectPerfectUI : public UIScreen<BuildSelectPerfectUI> {
 public:
  enum class BuildTab { Industry, Resource, Process, School };

  static constexpr char LearnBonusColor[] = "#288051";
  static constexpr float ScrollHeightWithMaxBtn = 1251.0f;
  static constexpr float ScrollHeightWithoutMaxBtn = 1322.0f;

 private:
  void OnInit() override;
  void OnShow() override;
  // A building raised or staffed on the detail screen above shows here as soon as that screen closes.
  void OnResume() override { RefreshContent(); }

  BuildTab ResolveDefaultTab() const;
  void SwitchTab(BuildTab tab);
  void RefreshTabs();
  void RefreshTabBadges();
  void RefreshContent();
  void RefreshList();
  void RenderRow(BuildSelectBoxView& row, BuildUnitId unitId);
  void RefreshOneClickMaxButton();
  void OnOneClickMaxClick();
  void OnGoClick(BuildUnitId unitId, BuildTab tab, bool openDetail);
  bool NeedsAttention(BuildTab tab, BuildUnitId unitId) const;
  std::vector<BuildUnitId> CollectOneClickTargets();
  std::vector<BuildUnitId>& currentList();

  FamilyId familyId = 0;
  bool isPlayerFamily = false;
  BuildTab currentTab = BuildTab::Resource;
  // Only the current tab's is filled. Ids, since a building may go while the screen is open.
  std::vector<BuildUnitId> industryList;
  std::vector<BuildUnitId> resourceList;
  std::vector<BuildUnitId> processList;
  std::vector<BuildUnitId> schoolList;
  // What each of the player's workshops makes this year, filled with the workshops' tab.
  OrderedMap<BuildUnitId, int> madeByWorkshop;
};

}  // namespace qelmara
