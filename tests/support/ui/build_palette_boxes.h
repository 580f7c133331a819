/*
 * Finds a building's entry in the build palette by the label on it.
 */
#pragma once

#include "config/tables/tb_build_main.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "views/build_building_box_view.h"
#include "views/build_main_ui_view.h"

namespace qelmara {

// The build palette's shown entry that names the building, or null.
inline BuildBuildingBoxView* ShownPaletteBox(int buildId) {
  const BuildMainUI* palette = UIManager::Instance().GetUI<BuildMainUI>();
  const cfg::BuildMain* row = Table<cfg::TbBuildMain>().GetOrDefault(buildId);
  // No palette, or an id without a row, gives null before the name is needed.
  if (palette == nullptr || row == nullptr) return nullptr;
  // Inactive boxes are passed over even when their label still matches.
  return palette->uiView().goBuildBuildingBox.Find([&row](const BuildBuildingBoxView& box) {
    return box.gameObject().activeSelf() && box.textp建筑名称.text() == row->Name;
  });
}

}  // namespace qelmara
