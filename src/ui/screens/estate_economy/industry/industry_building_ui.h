/*
 * Draws one industry node, found through a building unit id, in separate passes for restock,
 * specialty, steward and upgrade that are handed the node by reference.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "ui/framework/boxes/ui_box_container.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/estate_economy/industry/industry_steward_box_helper.h"

namespace qelmara {

class BuildIndustryNode;

struct IndustryBuildingUIParam {
  std::int64_t buildUnitId = 0;
};

// One industry node of the player's family: its market supply, its specialty, its steward and its level.
class IndustryBuildingUI : public UIScreen<IndustryBuildingUI> {
 public:
  static constexpr char TagColor[] = "#7FC97D";

 private:
  void RefreshAll();

  void OnInit() override;
  void OnShow() override;

  void RefreshRestockText(const BuildIndustryNode& node);
  void RefreshSpecialty(const BuildIndustryNode& node);
  void RefreshSuperProduceCost();
  void RefreshLeader(const BuildIndustryNode& node);
  void RefreshUpgrade(const BuildIndustryNode& node);
  void OnUpgradeClick();
  void OnSuperProduceClick();
  void OnSpecialtyTipClick();
  void OnSpecialtyItemClick();
  // Gives a pointer while the refresh passes take a reference, so null has to be ruled out before
  // one is called.
  BuildIndustryNode* mainBuild() const;

  BuildUnitId buildUnitId = 0;
  // Holds the box type that IndustryStewardBoxHelper::RenderSlot fills.
  std::unique_ptr<UIBoxContainer<IndustryNodeLeaderBox>> leaderContainer;
};

}  // namespace qelmara
