#include "ui/screens/estate_economy/map_edit/map_editor_ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_land_tile.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "engine/widgets/text.h"
#include "engine/world/camera.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_events.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"
#include "gameplay/map/scenic_chests/scenic_chest_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/map/tile_map_controller.h"
#include "gameplay/newgame/guide_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/estate_economy/map_edit/map_land_buy_box.h"
#include "ui/screens/main/main_ui.h"
#include "views/map_editor_ui_view.h"

namespace qelmara {
namespace {

using cfg::BuildType;

MapState CurrentState() { return MapStateController::Instance().GetCurMapState(); }

// The unclaimed chest on a cell, or null.
const ScenicChestRuntimeEntry* OpenChestAt(Cell cell) {
  const auto* chest = ScenicChestManager::Instance().GetScenicChestRuntimeEntryAtGrid(cell);
  return chest != nullptr && !chest->RewardClaimed ? chest : nullptr;
}

// A price's pill, inside the button's margin for the touch.
Rect PillOf(const MapLandBuyBox& box) {
  constexpr float kMargin = 10;
  const Rect button = box.btnp购买.screenRect();
  return {button.x + kMargin, button.y + kMargin, button.width - 2 * kMargin, button.height - 2 * kMargin};
}

bool HasOpenChestOnOwnLand() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return false;
  return std::ranges::any_of(family->posList(), [](Cell cell) { return OpenChestAt(cell) != nullptr; });
}

// At the cap a chest's prestige lands nowhere, so the line under the map does not offer it.
bool HasWorthwhileChestOnOwnLand() {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->DescribeInfluenceCap().empty() && HasOpenChestOnOwnLand();
}

// A parent node never changes where its building may stand.
bool CheckCanShowBuildAtPos(Cell cell, int buildId, BuildUnitId excludeAncillaryUnitId,
                            BuildUnitId excludeIndustryNodeUnitId) {
  const MapManager& map = MapManager::Instance();
  const auto* row = buildId > 0 ? Table<cfg::TbBuildMain>().GetOrDefault(buildId) : nullptr;
  switch (row != nullptr ? row->BuildType : BuildType::None) {
    case BuildType::产业节点:
      return map.CheckPosCanIndustryNodeBuild(cell, excludeIndustryNodeUnitId);
    case BuildType::原料建筑:
      return map.CheckPosCanShowAncillaryBuildingBuild(cell, excludeAncillaryUnitId);
    case BuildType::水面基建:
      return map.CheckPosCanBridgeBuild(cell);
    default:
      return map.CheckPosCanBuildingBuild(cell);
  }
}

// A plain cell for a first purchase: dry, and with nothing on it that the player would miss.
bool IsLessonCell(Cell cell) {
  const auto* ground = TileMapController::groundController();
  if (!MapBuildTerrain::CanBuyLandAt(cell) || ground == nullptr || ground->IsFlatWater(cell)) return false;
  if (BuildManager::Instance().GetHistoricScenicBuild(cell) != nullptr) return false;
  const BuildBasic* surface = BuildManager::Instance().GetSurfaceBuild(cell);
  return surface == nullptr || surface->buildType() != BuildType::自然造物;
}

std::optional<Rect> RectOf(const engine::Node& node) {
  return node.activeInHierarchy() ? std::optional(node.screenRect()) : std::nullopt;
}

Rect Union(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// A medallion's label hangs below it and a tap on it is the button's: the guide's spotlight takes in both.
std::optional<Rect> RectWithLabel(const engine::Node& button) {
  std::optional<Rect> rect = RectOf(button);
  if (!rect) return rect;
  const auto walk = [&](const auto& self, const engine::Node& node) -> void {
    if (!node.activeInHierarchy()) return;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) {
      if (const std::optional<Rect> words = UIUtils::DrawnWords(*text)) rect = Union(*rect, *words);
    }
    for (const engine::Node* child : node.children()) self(self, *child);
  };
  walk(walk, button);
  return rect;
}

}  // namespace

REGISTER_SCREEN(MapEditorUI);

void MapEditorUI::OnInit() {
  auto& view = uiView();
  view.btnp完成.OnClick([] { MapStateController::Instance().ChangeState2Normal(); });
  view.btnp网格.OnClick([] {
    if (MapScene* scene = MapScene::Current()) scene->SwitchHexGrid();
  });
  view.btnp取消.OnClick([this] { OnCancelClick(); });
  view.btnp放置.OnClick([this] { OnPlaceClick(); });
  view.btnp旋转.OnClick([] {
    if (MapScene* scene = MapScene::Current()) scene->layoutRender().SwitchFlipX();
  });
  view.btnp摧毁.OnClick([] {
    if (CurrentState() == MapState::Editor) MapStateController::Instance().EditorDelete();
  });
  view.btnp贮存.OnClick([] {
    if (CurrentState() == MapState::Editor) MapStateController::Instance().EditorStore();
  });

  Listen<MapGridEvent>([this](const MapGridEvent& event) {
    if (event.eventType == MapGridEvent::EventType::Buy && showBuyLane_) OnGridEvent();
  });
  Listen<MoneyEvent>([this](const MoneyEvent&) {
    if (showBuyLane_) ShowLaneBuy();
  });
}

void MapEditorUI::OnShow() {
  SetLayoutActive(layoutActive_);
  SetLaneBuyActive(showBuyLane_);
  ShowHint();
}

// The boards as the main screen last drew them, read before the chests follow the camera, late in the frame.
void MapEditorUI::OnUpdate() {
  const MainUI* main = UIManager::Instance().GetUI<MainUI>();
  if (main != nullptr) boards_ = main->boardRects();
}

void MapEditorUI::OnClose() {
  chestsClearOf_.reset();
  SetLayoutActive(false);
  SetLaneBuyActive(false);
  ClearBuildableGrid();
  // The land guide that ended while the player still bought land, by its close button, could not start the building
  // guide behind it, and the tutorial stood still until the game was loaded again.
  if (!GuideManager::Instance().IsRunning()) GuideManager::Instance().TryStartGuide1004();
}

void MapEditorUI::SetLayoutActive(bool active) {
  layoutActive_ = active;
  if (!IsAssetInit()) return;
  auto& view = uiView();
  view.rtf布局.SetActive(active);
  view.btnp取消.SetActive(true);
  view.btnp旋转.SetActive(true);
  view.btnp完成.SetActive(true);
  const bool isPlacing = CurrentState() == MapState::Place;
  view.btnp摧毁.SetActive(!isPlacing);
  view.btnp贮存.SetActive(!isPlacing);
  if (active) RefreshLayout();
}

void MapEditorUI::SetLaneBuyActive(bool active) {
  showBuyLane_ = active;
  MapScene* scene = MapScene::Current();
  if (!active && scene != nullptr) scene->hexTileBuyGrid().SetActive(false);
  if (!IsAssetInit()) return;
  auto& view = uiView();
  if (active) {
    view.goBuyLandRoot.SetActive(true);
    if (scene != nullptr) scene->hexTileBuyGrid().SetActive(true);
    ShowLaneBuy();
  } else {
    view.goMapLandBuyBox.Clear();
    view.goMapChestBox.Clear();
    view.goBuyLandRoot.SetActive(false);
  }
}

void MapEditorUI::ShowLaneBuy() {
  if (!IsAssetInit()) return;
  const Family* family = FamilyManager::Instance().myFamily();
  const std::vector<Cell> offered = family != nullptr ? family->GetNeighbors() : std::vector<Cell>{};
  uiView().goMapLandBuyBox.Fill(offered, [&](MapLandBuyBox& box, Cell cell) {
    box.familyId = family->familyId();
    box.buyPos = cell;
    BindScenicChestIconForLandBuyBox(box);
    box.root.SetWorldPos(TileMapUtils::GetWorldPositionFromGrid(cell));
    // A cell at the screen's edge keeps its price readable, and clear of its neighbour's in the row, where that
    // neighbour is for sale too: at the map's side, where the view can go no farther, a price beside the family's
    // own land had hidden for good at the farthest view.
    const auto forSale = [&offered](Cell other) { return std::ranges::find(offered, other) != offered.end(); };
    const auto spacingTowards = [&](HexDirection side) {
      return forSale(HexMetrics::GetNeighbor(cell, side)) ? HexMetrics::kCellWidth : 0.f;
    };
    box.root.SetEdgeInset(box.btnp购买.size().x / 2, spacingTowards(HexDirection::E), spacingTowards(HexDirection::W));
    // What the main screen keeps over the map while land is bought, as the chip of what the household lacks, would
    // cut a price at the map's top: one partly under it slides out, one deeper makes way.
    if (const MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr) {
      const Rect pill = PillOf(box);
      const Vec2 point = box.root.screenPosition();
      box.root.SetKeepClear({pill.x - point.x, pill.y - point.y, pill.width, pill.height}, main->mapCovers(),
                            pill.height, nullptr);
    }
    const auto* ring = Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family->centerPos(), cell));
    if (ring != nullptr) box.textp价格.SetText(std::to_string(ring->Consume.NeedCount));
    box.reddotDot.UnBind();
    box.reddotDot.RefreshWithCount(0);
  });
  RefreshMapChestBoxes();

  MapScene* scene = MapScene::Current();
  if (scene != nullptr && CurrentState() != MapState::Place && !buildableGrid_)
    scene->hexTileBuyGrid().DrawGrid(offered);
  ShowHint();
}

void MapEditorUI::BindScenicChestIconForLandBuyBox(MapLandBuyBox& box) const {
  ApplyScenicChestSprite(box.img宝箱, box.buyPos);
  ApplyScenicChestQualityVfx(box.vfx特效, box.buyPos);
}

void MapEditorUI::ApplyScenicChestQualityVfx(engine::UIParticlePlayer& effect, Cell cell) const {
  const auto* chest = OpenChestAt(cell);
  if (chest == nullptr || chest->Quality != ScenicChestRuntimeEntry::kQualityScenic) return effect.Stop();
  if (!effect.IsPlaying()) effect.Play();
}

void MapEditorUI::ApplyScenicChestSprite(engine::Image& image, Cell cell) const {
  const auto* chest = OpenChestAt(cell);
  if (chest == nullptr) return image.SetActive(false);
  const engine::Sprite sprite = uiView().atlasBinder().GetSprite(
      chest->Quality == ScenicChestRuntimeEntry::kQualityPath ? "银色宝箱" : "金色宝箱");
  image.SetActive(static_cast<bool>(sprite));
  if (sprite) image.SetSprite(sprite);
}

void MapEditorUI::RefreshMapChestBoxes() {
  const Family* family = FamilyManager::Instance().myFamily();
  auto& chests = uiView().goMapChestBox;
  chests.StartRender();
  for (const Cell cell : family != nullptr ? family->posList() : std::span<const Cell>{}) {
    const auto* chest = OpenChestAt(cell);
    if (chest == nullptr || cell == chestsClearOf_) continue;
    MapChestBoxView& box = chests.Render();
    ApplyScenicChestSprite(box.img宝箱, cell);
    box.btnp宝箱.OnClick([this, uid = chest->Uid] {
      if (ScenicChestProtocol::ClaimScenicChest(uid) && showBuyLane_) ShowLaneBuy();
    });
    box.uiBWP宝箱.SetWorldPos(TileMapUtils::GetWorldPositionFromGrid(cell) + Vec2{0, HexMetrics::kCellHeight / 2});
    // Nor on a name board, which may hang over the cell's upper part when a bubble or another board is below it.
    const Rect picture = box.img宝箱.screenRect();
    const Vec2 point = box.uiBWP宝箱.screenPosition();
    box.uiBWP宝箱.SetKeepClear({picture.x - point.x, picture.y - point.y, picture.width, picture.height}, &boards_,
                               picture.width, nullptr);
  }
  chests.EndRender();
}

void MapEditorUI::ShowBuildableGrid(int buildId, BuildUnitId parentNodeUnitId, std::optional<Cell> alwaysIncludePos,
                                    BuildUnitId excludeAncillaryUnitId, BuildUnitId excludeIndustryNodeUnitId) {
  buildableGrid_ =
      BuildableGrid{buildId, parentNodeUnitId, alwaysIncludePos, excludeAncillaryUnitId, excludeIndustryNodeUnitId};
  const Family* family = FamilyManager::Instance().myFamily();
  std::vector<Cell> cells;
  if (family != nullptr) {
    const auto fits = [&](Cell cell) {
      return CheckCanShowBuildAtPos(cell, buildId, excludeAncillaryUnitId, excludeIndustryNodeUnitId);
    };
    std::ranges::copy_if(family->posList(), std::back_inserter(cells), fits);
    std::ranges::copy_if(family->GetNeighbors(), std::back_inserter(cells), fits);
  }
  if (alwaysIncludePos && std::ranges::find(cells, *alwaysIncludePos) == cells.end())
    cells.push_back(*alwaysIncludePos);
  if (MapScene* scene = MapScene::Current()) {
    scene->hexTileBuyGrid().SetActive(true);
    scene->hexTileBuyGrid().DrawGrid(cells);
  }
  ShowHint();
}

void MapEditorUI::ClearBuildableGrid() {
  buildableGrid_.reset();
  if (MapScene* scene = MapScene::Current()) scene->hexTileBuyGrid().SetActive(false);
}

void MapEditorUI::RefreshBuildableGridIfActive() {
  if (!buildableGrid_) return;
  const BuildableGrid grid = *buildableGrid_;
  ShowBuildableGrid(grid.buildId, grid.parentNodeUnitId, grid.originPos, grid.excludeAncillaryUnitId,
                    grid.excludeIndustryNodeUnitId);
}

void MapEditorUI::OnGridEvent() {
  ShowLaneBuy();
  const MapState state = CurrentState();
  if (state == MapState::Editor) RefreshBuildableGridIfActive();
  if (state != MapState::Place) return;
  if (MapScene* scene = MapScene::Current()) {
    const MapBuildLayoutRender& preview = scene->layoutRender();
    ShowBuildableGrid(preview.curBuildId(), preview.curParentNodeUnitId(), std::nullopt, 0, 0);
  }
}

void MapEditorUI::RefreshLayout() {
  MapScene* scene = MapScene::Current();
  if (!IsAssetInit() || scene == nullptr) return;
  uiView().uiBWP布局.SetWorldPos(scene->layoutRender().position() + Vec2{0, layoutOffsetY});
  const MapBuildLayoutRender& preview = scene->layoutRender();
  const std::optional<Cell> under = preview.isActive() ? std::optional(preview.curPos()) : std::nullopt;
  if (under != chestsClearOf_) {
    chestsClearOf_ = under;
    if (showBuyLane_) RefreshMapChestBoxes();
  }
  CoverPreview(under);
  KeepToolbarOffWords();
}

void MapEditorUI::KeepToolbarOffWords() {
  auto& view = uiView();
  engine::Node& bar = view.rtf布局;
  const engine::Node& preview = view.rtf预览;
  if (!bar.activeInHierarchy() || !preview.activeInHierarchy()) return;
  // The words move with the map, so a spot stays right while the camera pans; a new cell or zoom, or words that
  // came and went meanwhile, ask again.
  const float zoom = preview.screenRect().width;
  const double now = FrameClock::realTime();
  if (toolbarCell_ == chestsClearOf_ && std::abs(zoom - toolbarZoom_) < 1 && now - toolbarCheckedAt_ < 0.25) return;
  toolbarCell_ = chestsClearOf_;
  toolbarZoom_ = zoom;
  toolbarCheckedAt_ = now;

  // Tips pass and keep off the building themselves, so the bar does not chase them.
  std::vector<Rect> words = UIUtils::ReadableWords(
      std::array{UIDefines::MapEditorUI, UIDefines::TipsUI, UIDefines::MoneyFlyUI, UIDefines::TurnCloudUI});
  for (int i = 0; i < view.goMapLandBuyBox.usedCount(); ++i) {
    if (const engine::Node& price = view.goMapLandBuyBox[i].btnp购买; price.activeInHierarchy())
      words.push_back(price.screenRect());
  }
  const Rect building = preview.screenRect();
  // The family's seat is what the map is read by: the bar keeps off its house too, though less than off words.
  std::optional<Rect> seat;
  if (const Family* family = FamilyManager::Instance().myFamily(); family != nullptr && family->HasEstate()) {
    if (family->centerPos() != chestsClearOf_) seat = CellScreenBox(family->centerPos());
  }
  constexpr float kSeatWeight = 0.25f;

  // The bar may rise a little from the layout's spot or come down to just beneath the building; it tries the spots
  // where an edge of it meets an edge of a word or of the building. The least covered wins, then the nearest.
  bar.Set("shift", 0.0f);
  const Rect layoutSpot = bar.screenRect();
  const float layoutPerScreen = bar.GetFloat("height") / layoutSpot.height;
  const float down = building.center().y < layoutSpot.center().y ? -1.0f : 1.0f;  // screen y toward the building
  constexpr float kGap = 6;
  const auto coveredArea = [&](const Rect& spot) {
    float area = 0;
    for (const Rect& word : words) {
      const float w = std::min(spot.xMax(), word.xMax()) - std::max(spot.x, word.x);
      const float h = std::min(spot.yMax(), word.yMax()) - std::max(spot.y, word.y);
      if (w > 0 && h > 0) area += w * h;
    }
    if (const std::optional<Rect> under = seat ? UIUtils::Within(spot, *seat) : std::nullopt)
      area += kSeatWeight * under->width * under->height;
    return area;
  };
  // Screen offsets toward the building.
  const float lowest =
      std::abs(building.center().y - layoutSpot.center().y) + building.height / 2 + 2 * layoutSpot.height;
  const float highest = -layoutSpot.height;
  std::vector<float> offsets{0};
  const auto meet = [&](const Rect& other) {
    // Where the bar's bottom in screen y sits just past the other's one side or the other.
    for (const float y : {other.y - kGap - layoutSpot.height, other.yMax() + kGap})
      offsets.push_back((y - layoutSpot.y) * down);
  };
  for (const Rect& word : words) meet(word);
  meet(building);
  if (seat) meet(*seat);
  float best = 0;
  float least = coveredArea(layoutSpot);
  for (const float offset : offsets) {
    if (least <= 0) break;
    if (offset < highest || offset > lowest) continue;
    Rect spot = layoutSpot;
    spot.y += offset * down;
    if (spot.Overlaps(building)) continue;
    const float area = coveredArea(spot);
    if (area < least || (area == least && std::abs(offset) < std::abs(best))) {
      least = area;
      best = offset;
    }
  }
  bar.Set("shift", best * layoutPerScreen);
}

Rect MapEditorUI::CellScreenBox(Cell cell) {
  const engine::Camera& camera = engine::Camera::Main();
  const Vec2 centre = camera.WorldToScreenPoint(HexMetrics::CellToWorld(cell));
  const Vec2 east = camera.WorldToScreenPoint(HexMetrics::CellToWorld(HexMetrics::GetNeighbor(cell, HexDirection::E)));
  const float width = std::abs(east.x - centre.x);
  const float height = width * HexMetrics::kCellHeight / HexMetrics::kCellWidth;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void MapEditorUI::CoverPreview(std::optional<Cell> cell) {
  engine::Node& cover = uiView().rtf预览;
  const engine::Node* parent = cover.parent();
  cover.SetActive(cell.has_value() && parent != nullptr);
  if (!cell || parent == nullptr) return;
  const Rect box = CellScreenBox(*cell);
  const Vec2 low = parent->ScreenToLocal({box.x, box.y});
  const Vec2 high = parent->ScreenToLocal({box.xMax(), box.yMax()});
  cover.SetPivot({0.5f, 0.5f});
  cover.SetSize({std::abs(high.x - low.x), std::abs(high.y - low.y)});
  cover.SetScreenPosition(box.center());
}

void MapEditorUI::OnCancelClick() {
  switch (CurrentState()) {
    case MapState::Editor:
      return MapStateController::Instance().EditorRevert();
    case MapState::Place:
      return MapStateController::Instance().ChangeState2Normal();
    default:
      return;
  }
}

void MapEditorUI::OnPlaceClick() {
  const MapState state = CurrentState();
  if (state == MapState::Editor) return MapStateController::Instance().EditorPlace();
  MapScene* scene = MapScene::Current();
  if (state != MapState::Place || scene == nullptr) return;

  const MapBuildLayoutRender& preview = scene->layoutRender();
  const int buildId = preview.curBuildId();
  const Cell cell = preview.curPos();
  const bool flipX = preview.flipX();
  if (const auto reason = MapManager::Instance().GetBuildBlockReason(buildId, cell)) return ShowTips(*reason);
  if (const Family* family = FamilyManager::Instance().myFamily()) {
    MapProtocol::AddBuild(family->familyId(), cell, buildId, flipX);
  }
  // Even a purchase that the purse refuses ends the placing.
  MapStateController::Instance().ChangeState2Normal();
  Close();
}

// The line under the map says what to do, or, while nothing can be done, why: a tip passes, and this stays.
void MapEditorUI::ShowHint() {
  if (!IsAssetInit()) return;
  std::string hint;
  switch (CurrentState()) {
    case MapState::BuildLane:
      // A chest on land already held is opened, not bought: the line says so while one lies there.
      if (const auto noLand = MapProtocol::NoLandForSaleReason()) {
        const std::string limit = MapProtocol::PlotLimitLine();
        hint = limit.empty() ? *noLand : limit;
      } else if (const std::string forSale = MapProtocol::LandForSaleLine(); !forSale.empty()) {
        hint = forSale + (HasWorthwhileChestOnOwnLand() ? "；地上宝箱点开可得威望" : "，点选地价购置");
      } else {
        hint =
            HasWorthwhileChestOnOwnLand() ? "点选地价购置相邻田产；地上宝箱点开可得威望" : "点选地价，购置相邻的田产";
      }
      break;
    case MapState::Place:
      hint = buildableGrid_ && MapProtocol::NoRoomReason(buildableGrid_->buildId) ? MapProtocol::NoRoomTip
                                                                                  : "点选己方地块，再按放置";
      break;
    case MapState::Editor:
      hint = "点选己方建筑，可移动、翻转、贮存或拆除";
      break;
    default:
      break;
  }
  uiView().textp提示.SetText(hint);
}

std::optional<Rect> MapEditorUI::TryGetFinishButtonRect() const {
  return IsAssetInit() ? RectOf(uiView().btnp完成) : std::nullopt;
}

std::optional<Rect> MapEditorUI::TryGetPlaceButtonRect() const {
  return IsAssetInit() ? RectWithLabel(uiView().btnp放置) : std::nullopt;
}

MapLandBuyBox* MapEditorUI::FindBuyBox(Cell cell) const {
  if (!IsAssetInit()) return nullptr;
  return uiView().goMapLandBuyBox.Find(
      [cell](const MapLandBuyBox& box) { return box.gameObject().activeSelf() && box.buyPos == cell; });
}

std::optional<Rect> MapEditorUI::TryGetBuyButtonRect(Cell cell) const {
  const MapLandBuyBox* box = FindBuyBox(cell);
  if (box == nullptr) return std::nullopt;
  // A chest on the cell hangs off the price's left end: the spotlight shows it whole.
  const Rect price = box->btnp购买.screenRect();
  return box->img宝箱.activeInHierarchy() ? Union(price, box->img宝箱.screenRect()) : price;
}

std::vector<Rect> MapEditorUI::ShownPriceRects() const {
  std::vector<Rect> marks;
  if (!IsAssetInit()) return marks;
  const auto& boxes = uiView().goMapLandBuyBox;
  for (int i = 0; i < boxes.usedCount(); ++i) {
    const MapLandBuyBox& box = boxes[i];
    // One that makes way for what lies over the map is not seen.
    if (!box.root.activeInHierarchy() || box.root.alpha() == 0) continue;
    marks.push_back(PillOf(box));
  }
  return marks;
}

std::vector<Rect> MapEditorUI::ShownChestRects() const {
  std::vector<Rect> chests;
  if (!IsAssetInit()) return chests;
  const auto& boxes = uiView().goMapChestBox;
  for (int i = 0; i < boxes.usedCount(); ++i) {
    if (boxes[i].img宝箱.activeInHierarchy()) chests.push_back(boxes[i].img宝箱.screenRect());
  }
  return chests;
}

void MapEditorUI::InvokeGuideBuyButtonClick(Cell cell) const {
  if (MapLandBuyBox* box = FindBuyBox(cell)) box->btnp购买.Click();
}

std::optional<std::pair<Cell, Cell>> MapEditorUI::TryPickGuideBuyLandPair() const {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return std::nullopt;
  std::vector<Cell> candidates;
  std::ranges::copy_if(family->GetNeighbors(), std::back_inserter(candidates), IsLessonCell);
  const auto neighboursAmong = [&](Cell cell) {
    std::vector<Cell> found;
    std::ranges::copy_if(HexMetrics::GetNeighbors(cell), std::back_inserter(found),
                         [&](Cell next) { return std::ranges::find(candidates, next) != candidates.end(); });
    return found;
  };
  std::vector<Cell> paired;
  std::ranges::copy_if(candidates, std::back_inserter(paired),
                       [&](Cell cell) { return !neighboursAmong(cell).empty(); });
  if (paired.empty()) return std::nullopt;

  const Cell first = paired[MiscUtils::RandomNumber(0, static_cast<int>(paired.size()) - 1)];
  const std::vector<Cell> seconds = neighboursAmong(first);
  const Cell second = seconds[MiscUtils::RandomNumber(0, static_cast<int>(seconds.size()) - 1)];
  return std::pair{first, second};
}

}  // namespace qelmara
