#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "ui/framework/boxes/ui_box_container.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/estate_economy/industry/industry_steward_box_helper.h"

namespace qelmara {

struct ResourceBuildingUIParam {
  std::int64_t buildUnitId = 0;
};

// One raw-material building of the player's family: its yearly output, its steward and its level.
class ResourceBuildingUI : public UIScreen<ResourceBuildingUI> {
 public:
  // Tutorial hook.
  std::optional<Rect> TryGetBackButtonRect() const;

 private:
  void RefreshAll();

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  BuildUnitId buildUnitId = 0;
  std::unique_ptr<UIBoxContainer<IndustryNodeLeaderBox>> leaderContainer;
};

}  // namespace qelmara
