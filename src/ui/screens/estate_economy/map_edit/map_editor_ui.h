#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/cell.h"
#include "base/geometry.h"
#include "base/ids.h"
#include "gameplay/map/state/map_state.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class MapLandBuyBox;
class MapChestBoxView;
namespace engine {
class Image;
class UIParticlePlayer;
}  // namespace engine

struct MapEditorUIParam {
  MapState mapState = MapState::None;
};

// Laid over the map in its editing states: the toolbar over the preview, the prices of the land that can be bought,
// the chests on the family's land, and the outline of the cells where a building fits. The map states drive it, and it
// hands the player's presses back to them. What it is told before its layout exists is applied once it does.
class MapEditorUI : public UIScreen<MapEditorUI> {
 public:
  void SetLayoutActive(bool active);
  void SetLaneBuyActive(bool active);
  // The cells of the player's land, and of the land on offer, where the building may stand; `alwaysIncludePos` too.
  void ShowBuildableGrid(int buildId, BuildUnitId parentNodeUnitId, std::optional<Cell> alwaysIncludePos,
                         BuildUnitId excludeAncillaryUnitId, BuildUnitId excludeIndustryNodeUnitId);
  void ClearBuildableGrid();
  // Puts the toolbar over the preview.
  void RefreshLayout();

  // For the tutorial. None when the widget is not there.
  std::optional<Rect> TryGetFinishButtonRect() const;
  std::optional<Rect> TryGetPlaceButtonRect() const;
  std::optional<Rect> TryGetBuyButtonRect(Cell cell) const;
  // Where the prices of the cells for sale, and the chests on the family's land, are drawn on the screen.
  std::vector<Rect> ShownPriceRects() const;
  std::vector<Rect> ShownChestRects() const;
  void InvokeGuideBuyButtonClick(Cell cell) const;
  // Two neighbouring cells on offer that make a plain first purchase.
  std::optional<std::pair<Cell, Cell>> TryPickGuideBuyLandPair() const;

 private:
  static constexpr float layoutOffsetY = 0.8f;  // World units above the preview.

  // The price box shown for a cell, if any.
  MapLandBuyBox* FindBuyBox(Cell cell) const;

  struct BuildableGrid {
    int buildId = 0;
    BuildUnitId parentNodeUnitId = 0;
    std::optional<Cell> originPos;
    BuildUnitId excludeAncillaryUnitId = 0;
    BuildUnitId excludeIndustryNodeUnitId = 0;
  };

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void OnUpdate() override;

  void ShowLaneBuy();
  void RefreshMapChestBoxes();
  void BindScenicChestIconForLandBuyBox(MapLandBuyBox& box) const;
  void ApplyScenicChestSprite(engine::Image& image, Cell cell) const;
  // Only a gold chest sparkles.
  void ApplyScenicChestQualityVfx(engine::UIParticlePlayer& effect, Cell cell) const;
  void RefreshBuildableGridIfActive();
  void OnGridEvent();
  void OnPlaceClick();
  void OnCancelClick();
  void ShowHint();
  // A cell's hexagon box on the screen.
  static Rect CellScreenBox(Cell cell);
  // Marks the building being placed or moved as a spot the tips keep off.
  void CoverPreview(std::optional<Cell> cell);
  // Slides the toolbar along the preview's column to where it covers the fewest words, then the least of the seat.
  void KeepToolbarOffWords();

  bool layoutActive_ = false;
  bool showBuyLane_ = false;
  std::optional<BuildableGrid> buildableGrid_;
  // The cell of the building being placed or moved, where no chest is drawn over it.
  std::optional<Cell> chestsClearOf_;
  // What the toolbar's spot was chosen for: the preview's cell, the zoom, and when.
  std::optional<Cell> toolbarCell_;
  std::vector<Rect> boards_;  // The name boards, which the chests keep off.
  float toolbarZoom_ = 0;
  double toolbarCheckedAt_ = 0;
};

}  // namespace qelmara
