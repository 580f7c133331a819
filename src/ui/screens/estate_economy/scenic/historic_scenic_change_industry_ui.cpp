/*
 * Lets the player choose the industry node a scenic site is bound to. OnShow takes the site id
 * from the parameter and starts the selection at the site's present binding; a tap on a box
 * changes only selectNodeId and draws all the boxes again. Nothing is sent until the confirm
 * button is pressed, which goes straight to ChangeBinding or, when another site holds the chosen
 * node, asks the player first.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_change_industry_ui.h"

#include <fmt/format.h>
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_item.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "views/historic_scenic_change_industry_box_view.h"
#include "views/historic_scenic_change_industry_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(HistoricScenicChangeIndustryUI);

// The site is looked up by id on each call and no pointer is kept, so callers have to handle null.
BuildHistoricScenic* HistoricScenicChangeIndustryUI::mainBuild() const {
  return BuildManager::Instance().GetHistoricScenicBuild(curBuildUnitId);
}

void HistoricScenicChangeIndustryUI::OnInit() {
  // The list stores the addresses of the table's rows, not copies, so it is valid only while the
  // table keeps those rows in place.
  for (const cfg::BuildingIndustryNodeMain& row : Table<cfg::TbBuildingIndustryNodeMain>().DataList())
    nodeCfgList.push_back(&row);
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp按钮.OnClick([this] { OnConfirmClick(); });
}

void HistoricScenicChangeIndustryUI::OnShow() {
  const HistoricScenicChangeIndustryUIParam* param = uiParam();
  if (param == nullptr) return Close();
  curBuildUnitId = param->curBuildUnitId;
  const BuildHistoricScenic* site = mainBuild();
  if (site == nullptr) return Close();
  selectNodeId = site->bindIndustryNode();
  Render();
}

void HistoricScenicChangeIndustryUI::Render() {
  auto& pool = uiView().goHistoricScenicChangeIndustryBox;
  pool.StartRender();
  for (const cfg::BuildingIndustryNodeMain* row : nodeCfgList) {
    pool.Render([&](HistoricScenicChangeIndustryBoxView& box, bool isFirstUse) { RenderBox(box, *row, isFirstUse); });
  }
  pool.EndRender();
}

void HistoricScenicChangeIndustryUI::RenderBox(HistoricScenicChangeIndustryBoxView& box,
                                               const cfg::BuildingIndustryNodeMain& row, bool isFirstUse) {
  // The click handler is set only on a box's first use, so it reads boxIndex at the moment of the
  // tap and does not capture row. The index fits nodeCfgList because Render draws one box per row,
  // in list order.
  if (isFirstUse) {
    box.goItemBox.SetItemClick();
    box.btnpClick.OnClick([this, &box] {
      const int nodeId = nodeCfgList[box.boxIndex]->Id;
      if (nodeId == selectNodeId) return;
      selectNodeId = nodeId;
      Render();
    });
  }
  const BuildHistoricScenic* site = mainBuild();
  box.img建筑.SetSprite(AtlasEngine::Instance().GetBuildTileSprite(row.Id + 1));
  box.goItemBox.ForceRefresh(row.SpecialtyItemId);
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(row.SpecialtyItemId);
  box.textp产出加成.SetText(fmt::format("+{0}/年 {1}进度", site != nullptr ? site->specialtyProgressPerYear() : 0,
                                        item != nullptr ? item->Name : ""));
  const std::optional<BuildUnitId> boundBy =
      BuildManager::Instance().historicScenicComponent().IsIndustryBoundByHistoricScenic(row.Id);
  // With no site bound to this node, helper stays null, which blanks the site name and hides its
  // label.
  const BuildHistoricScenic* helper = boundBy ? BuildManager::Instance().GetHistoricScenicBuild(*boundBy) : nullptr;
  box.textp名胜古迹.SetText(helper != nullptr ? helper->buildName() : "");
  box.textp名胜标签.SetActive(helper != nullptr);
  box.goSelect.SetActive(row.Id == selectNodeId);
}

void HistoricScenicChangeIndustryUI::OnConfirmClick() {
  const BuildHistoricScenic* site = mainBuild();
  if (site == nullptr) return Close();
  if (selectNodeId == site->bindIndustryNode()) return ShowTips("当前名胜古迹已与该产业节点建立绑定关系");
  const std::optional<BuildUnitId> boundBy =
      BuildManager::Instance().historicScenicComponent().IsIndustryBoundByHistoricScenic(selectNodeId);
  if (boundBy && *boundBy != curBuildUnitId) {
    // The node id serves as a TbBuildMain key too; if no row is found, the question is asked
    // without a name.
    const cfg::BuildMain* industry = Table<cfg::TbBuildMain>().GetOrDefault(selectNodeId);
    NotifyManager::Instance().Notify("提示",
                                     "请问是否切换" + (industry != nullptr ? industry->Name : "") + "绑定的名胜古迹？",
                                     "取消", "确定", [this] { ChangeBinding(); });
    return;
  }
  ChangeBinding();
}

void HistoricScenicChangeIndustryUI::ChangeBinding() {
  // Both ids are copied before Close, so the request does not depend on what closing does to the
  // screen's fields.
  const BuildUnitId site = curBuildUnitId;
  const int node = selectNodeId;
  Close();
  BuildProtocol::ChangeHistoricScenicBindIndustry(site, node);
}

}  // namespace qelmara
