#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct AffairBoxView;
struct AffairOrderBoxView;

struct AffairMainUIParam {
  bool openOpportunityTab = false;
};

// The family's open business: the orders of the court and the neighbouring clans, and the opportunities that wait.
class AffairMainUI : public UIScreen<AffairMainUI> {
 public:
  enum class Tab { Order = 0, Opportunity = 1 };
  struct AffairListItem {
    int graphId = 0;
    std::int32_t instanceId = 0;
    std::int32_t familyId = 0;
  };

  // For the tutorial, which points at the court's order.
  void SwitchToOrderTabForGuide();
  std::optional<Rect> TryGetCourtOrderBoxRect() const;

 private:
  void RefreshDisplay();
  void SwitchTab(Tab tab);

  void OnInit() override;
  void OnShow() override;

  Tab ResolveInitialTab() const;
  void RefreshContent();
  void RebuildOpportunityList();
  void RenderOrderBox(AffairOrderBoxView& box, int index);
  void RenderOpportunityBox(AffairBoxView& box, int index);
  void OnCompleteOrderClick(int index);
  void OnOrderIssuerClick(int index);
  void OnGoOpportunityClick(int index);
  AffairOrderBoxView* FindCourtOrderBox() const;

  Tab currentTab_ = Tab::Order;
  std::vector<std::int32_t> orderInstanceIds;
  std::vector<AffairListItem> opportunityList;
};

}  // namespace qelmara
