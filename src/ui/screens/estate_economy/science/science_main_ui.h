/*
 * Declares a screen that places the rows of one tree at a time on a three-column grid and
 * remembers where each node went. The current tab, the node positions and the laid-out rows are
 * the state its private methods share.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ordered.h"
#include "config/enums/tab_type.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct ScienceTree;
}
struct ScienceNodeBoxView;
struct ScienceResearchBoxView;

// The family's research: the points, three researchers' seats, and the family and garden trees.
class ScienceMainUI : public UIScreen<ScienceMainUI> {
 public:
  static constexpr int FamilyRootId = 1;
  static constexpr int GardenRootId = 101;
  static constexpr float RootPosY = -100.0f;
  static constexpr float RowStepY = 230.0f;
  static constexpr float ColLeftX = -300.0f;
  static constexpr float ColMidX = 0.0f;
  static constexpr float ColRightX = 300.0f;
  static constexpr float ContentPadY = 200.0f;
  // The columns stand 300 units apart and mirror each other about x = 0, so index 0 is left, 1 is
  // middle and 2 is right.
  static constexpr std::array<float, 3> ColXs{ColLeftX, ColMidX, ColRightX};

  std::optional<Rect> TryGetArrangeScribeButtonRect() const;

 private:
  void RefreshDisplay();

  void OnInit() override;
  void OnShow() override;

  void RefreshAll();
  void RefreshTabs();
  void RefreshResearchers();
  void RefreshTree();
  void SwitchTab(cfg::TabType tab);
  void BuildLayout(int rootId);
  void ApplyContentSize();
  void RenderNodeBox(ScienceNodeBoxView& box, const cfg::ScienceTree& row);
  void UpdateNodeLines(ScienceNodeBoxView& box, const cfg::ScienceTree& row);
  void OnTechClick(int techId);
  void RenderResearchBox(ScienceResearchBoxView& box, int seat);
  void BindResearchBox(ScienceResearchBoxView& box);
  void OnResearcherClick(int seat);
  void OpenResearcherSelect(int seat);

  cfg::TabType currentTab = cfg::TabType::家族;
  OrderedMap<int, Vec2> nodePositions_;
  // Plain pointers that this vector never frees: the rows they point to must outlive the layout.
  std::vector<const cfg::ScienceTree*> layoutNodes_;
};

}  // namespace qelmara
