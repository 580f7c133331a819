#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct SummaryMarketBoxView;

struct SummaryMarketUIParam {};

// The markets of the trade areas, sorted by level.
class SummaryMarketUI : public UIScreen<SummaryMarketUI> {
 public:
 private:
  void OnInit() override;
  void OnShow() override;
  void RebuildList();
  void RenderBox(SummaryMarketBoxView& box, int index);

  std::vector<int> list;
  bool levelAscending = true;
  std::optional<Rect> firstGoButtonRect;
};

}  // namespace qelmara
