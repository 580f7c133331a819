#include "ui/screens/main/main_ui_family_token_component.h"

#include <algorithm>
#include <cmath>

#include "engine/world/camera.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_custom.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "persistence/global_save/setting_manager.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/main/main_ui.h"
#include "views/main_ui_view.h"

namespace qelmara {
namespace {

constexpr int kNameFontSize = 36;
constexpr int kPlaceFontSize = 44;
// How far below its point a board hangs at the closest view, and its words' shift to the right of its pin.
constexpr float kBoardHang = 64;
constexpr float kNameShift = 14;
// Half a row further down the screen, in world units: just clear of the board above, still by its own building.
const float kDrop =
    (HexMetrics::CellToWorld(HexMetrics::GetNeighbor({0, 0}, HexDirection::SE)).y - HexMetrics::CellToWorld({0, 0}).y) /
    2;
// The part of a cell that its building's picture fills, as a half size about the cell's middle: the ground's rim and
// the cell's corners stay free for a neighbour's board.
constexpr Vec2 kRoofHalf{HexMetrics::kCellWidth * 0.42f, HexMetrics::kCellHeight * 0.32f};

}  // namespace

float CoveredArea(Vec2 spot, Vec2 halfSize, const std::vector<BoardSpan>& others) {
  float area = 0;
  for (const BoardSpan& other : others) {
    const float w = other.halfSize.x + halfSize.x - std::abs(other.center.x - spot.x);
    const float h = other.halfSize.y + halfSize.y - std::abs(other.center.y - spot.y);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

// Boards keep their size on the screen while the cells grow with the zoom, so whether two cover each other is
// decided from their sizes at this zoom. A later board that would cover an earlier one, or the round of a bubble,
// hangs half a row lower, or over its own building, or half a cell aside, or a row lower, whichever is clear first.
// Among a crowd of bubbles, or zoomed out where a cell is narrower than a bubble, those steps stay under the rounds:
// then it tries steps of its own size, nearest first. With none clear, where it covers least, and no round if it can.
float RoofCoveredBeyond(Vec2 spot, Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& roofs) {
  if (roofs.empty()) return 0;
  // Past its own cell a board hangs by another building, where it reads as that one's name.
  if (std::abs(spot.x - wanted.x) > HexMetrics::kCellWidth || std::abs(spot.y - wanted.y) > HexMetrics::kCellHeight / 2)
    return 4 * halfSize.x * halfSize.y;
  return std::max(0.f, CoveredArea(spot, halfSize, roofs) - CoveredArea(wanted, halfSize, roofs));
}

// A board that steps off its building onto another's picture, or past its own cell, reads as another building's name
// and hides its roof: a step stays within its own cell and covers no more of the other buildings than the board covers
// where it was wanted, else the board makes way.
Vec2 FreeBoardSpot(Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& placed,
                   const std::vector<BoardSpan>& bubbles, const std::vector<BoardSpan>& roofs) {
  const float aside = HexMetrics::kCellWidth / 2;
  // Half a cell aside keeps a board by its building; a whole row down puts it on the next row's, so that comes last.
  std::vector<Vec2> tries = {{0, 0},          {0, kDrop},      {0, -kDrop},    {-aside, 0},
                             {aside, 0},      {-aside, kDrop}, {aside, kDrop}, {-aside, -kDrop},
                             {aside, -kDrop}, {0, 2 * kDrop},  {0, 3 * kDrop}};
  std::vector<Vec2> wider;
  // No farther than four boards' height up or down or half a board aside, where it still reads as its building's name.
  for (int row = -4; row <= 4; ++row) {
    for (int column = -1; column <= 1; ++column) {
      wider.push_back({static_cast<float>(column) * halfSize.x, static_cast<float>(row) * halfSize.y * 2});
    }
  }
  std::ranges::stable_sort(wider, {}, [](Vec2 step) { return step.length(); });
  tries.insert(tries.end(), wider.begin(), wider.end());
  Vec2 best = wanted;
  float least = -1;
  bool bestClearOfRounds = false;
  for (const Vec2& step : tries) {
    const Vec2 spot = wanted + step;
    const float onRounds = CoveredArea(spot, halfSize, bubbles);
    const float area =
        CoveredArea(spot, halfSize, placed) + onRounds + RoofCoveredBeyond(spot, wanted, halfSize, roofs);
    if (area <= 0) return spot;
    const bool clearOfRounds = onRounds <= 0;
    if (least < 0 || (clearOfRounds && !bestClearOfRounds) || (clearOfRounds == bestClearOfRounds && area < least)) {
      least = area;
      best = spot;
      bestClearOfRounds = clearOfRounds;
    }
  }
  return best;
}

std::optional<Vec2> SeatBoardSpot(Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& placed,
                                  const std::vector<BoardSpan>& bubbles, const std::vector<BoardSpan>& roofs) {
  // Finer than the other boards' steps: at the first view a bubble's round came down a few pixels onto the seat's
  // board, and half a row down lay on the next row's roofs.
  constexpr int kRungs = 4;
  std::vector<Vec2> tries;
  for (int row = -kRungs; row <= kRungs; ++row) {
    for (int column = -2; column <= 2; ++column) {
      tries.push_back(
          {static_cast<float>(column) * HexMetrics::kCellWidth / 4, -static_cast<float>(row) * kDrop / kRungs});
    }
  }
  std::ranges::stable_sort(tries, {}, [](Vec2 step) { return step.length(); });
  std::optional<Vec2> best;
  float least = 0;
  for (const Vec2& step : tries) {
    const Vec2 spot = wanted + step;
    if (CoveredArea(spot, halfSize, placed) > 0 || CoveredArea(spot, halfSize, bubbles) > 0) continue;
    const float onRoofs = CoveredArea(spot, halfSize, roofs);
    if (!best || onRoofs < least) {
      best = spot;
      least = onRoofs;
    }
  }
  return best;
}

std::vector<Rect> MainUI_FamilyTokenComponent::BoardsOver(Cell cell) const {
  std::vector<Rect> boards;
  const Vec2 over = TileMapUtils::GetWorldPositionFromGrid(cell);
  for (const Shown& shown : shown_) {
    if (shown.at != over || !shown.root || !shown.board) continue;
    if (shown.board->activeInHierarchy() && shown.root->alpha() > 0) boards.push_back(shown.board->screenRect());
  }
  return boards;
}

MainUI_FamilyTokenComponent::MainUI_FamilyTokenComponent(MainUI& mainUI)
    : mainUI_(mainUI), zoom_(engine::Camera::Main().orthographicSize()) {
  // Panning keeps the boards' places on the screen; only a zoom changes which of them cover each other.
  cameraChanged_ = engine::Camera::Main().onChanged.Connect([this] {
    if (engine::Camera::Main().orthographicSize() != zoom_) RefreshContent();
  });
}

void MainUI_FamilyTokenComponent::RefreshContent() {
  zoom_ = engine::Camera::Main().orthographicSize();
  std::vector<const BuildIndustryNode*> nodes;
  std::vector<const BuildCustom*> customs;
  std::vector<const BuildHistoricScenic*> sites;
  for (const BuildBasic* build : BuildManager::Instance().buildInfoComponent().GetBuilds()) {
    if (const auto* node = dynamic_cast<const BuildIndustryNode*>(build)) nodes.push_back(node);
    if (const auto* custom = dynamic_cast<const BuildCustom*>(build)) customs.push_back(custom);
    if (const auto* site = dynamic_cast<const BuildHistoricScenic*>(build)) sites.push_back(site);
  }

  const SettingManager& settings = SettingManager::Instance();
  const BuildManager& builds = BuildManager::Instance();
  auto& tokens = mainUI_.uiView().goMainFamilyTokenBox;
  const auto at = [](Cell cell) { return TileMapUtils::GetWorldPositionFromGrid(cell); };
  placed_.clear();
  shown_.clear();
  bubbles_ = mainUI_.MapBubbleSpans();
  roofs_.clear();
  const auto addRoof = [&](Cell cell) {
    const Vec2 middle = at(cell);
    if (std::ranges::none_of(roofs_, [&](const BoardSpan& roof) { return roof.center == middle; }))
      roofs_.push_back({middle, kRoofHalf});
  };
  for (const BuildBasic* build : BuildManager::Instance().buildInfoComponent().GetBuilds()) addRoof(build->pos());
  for (const Family* family : FamilyManager::Instance().GetFamilies()) {
    if (!family->IsDestroyed() && family->HasEstate()) addRoof(family->centerPos());
  }
  tokens.StartRender();
  if (settings.ShowFamilyName()) {
    for (const Family* family : FamilyManager::Instance().GetFamilies()) {
      if (family->IsDestroyed() || !family->HasEstate()) continue;
      RenderToken(family->name() + "家", kNameFontSize, "家族令牌", at(family->centerPos()),
                  family == FamilyManager::Instance().myFamily());
    }
  }
  for (const BuildIndustryNode* node : nodes) {
    if (!node->IsConstructionComplete()) continue;
    const bool isMine = builds.ExistBuildBelongToPlayer(node->unitId());
    if (!(isMine ? settings.ShowPlayerBuildingName() : settings.ShowOtherFamilyBuildingName())) continue;
    RenderToken(node->fullName(), kNameFontSize, "产业节点令牌", at(node->pos()));
  }
  if (settings.ShowMarketName()) {
    for (const BuildCustom* custom : customs)
      RenderToken(custom->buildName(), kPlaceFontSize, "自定义建筑令牌", at(custom->pos()));
  }
  if (settings.ShowScenicName()) {
    for (const BuildHistoricScenic* site : sites)
      RenderToken(site->buildName(), kPlaceFontSize, "自定义建筑令牌", at(site->pos()));
  }
  tokens.EndRender();
}

void MainUI_FamilyTokenComponent::RenderToken(const std::string& text, int fontSize, const char* spriteName,
                                              Vec2 worldPosition, bool isSeat) {
  auto& token = mainUI_.uiView().goMainFamilyTokenBox.Render();
  token.textp家族名.SetText(text);
  token.textp家族名.SetFontSize(static_cast<float>(fontSize));
  token.img令牌.SetSprite(mainUI_.uiView().atlasBinder().GetSprite(spriteName));
  token.img令牌.SetNativeSize();
  const float perUnit = engine::Camera::Main().pixelsPerUnit();
  const Vec2 halfSize = token.img令牌.size() / (2 * perUnit);
  // Zoomed out, a board hung below its point lay over the tops of the cells of the next row: it rises so that its
  // foot stays within its own cell's straight sides, and hangs lower as the cells grow.
  const float cellHalf = HexMetrics::kCellHeight / 2 * perUnit;
  const float hang = std::clamp(cellHalf / 2 - token.img令牌.size().y / 2, 0.f, kBoardHang);
  token.img令牌.SetAnchoredPosition({0, -hang});
  token.textp家族名.SetAnchoredPosition({kNameShift, -hang});
  // The bubbles' rounds and the other buildings' pictures, as seen from this board's point.
  std::vector<BoardSpan> rounds;
  for (const BoardSpan& round : bubbles_) rounds.push_back({round.center + Vec2{0, hang / perUnit}, round.halfSize});
  std::vector<BoardSpan> roofs;
  for (const BoardSpan& roof : roofs_) {
    if (roof.center != worldPosition) roofs.push_back({roof.center + Vec2{0, hang / perUnit}, roof.halfSize});
  }
  Vec2 spot = FreeBoardSpot(worldPosition, halfSize, placed_, rounds, roofs);
  // With every spot near its building under a round, on another board or on another building's picture, the board
  // makes way whole until the bubbles are gathered or the map is drawn closer: a plate under a bubble hid its goods or
  // read as the bubble's label, and one on a neighbour's roof read as the neighbour's name. The player's seat does not.
  bool noRoom = CoveredArea(spot, halfSize, rounds) > 0 || CoveredArea(spot, halfSize, placed_) > 0 ||
                RoofCoveredBeyond(spot, worldPosition, halfSize, roofs) > 0;
  if (noRoom && isSeat) {
    if (const std::optional<Vec2> seatSpot = SeatBoardSpot(worldPosition, halfSize, placed_, rounds, roofs)) {
      spot = *seatSpot;
      noRoom = false;
    }
  }
  token.root.SetMadeWay(noRoom);
  if (!noRoom) {
    placed_.push_back({spot, halfSize});
    shown_.push_back({worldPosition, &token.root, &token.img令牌});
  }
  // A board that the feature bar would cut stands whole above it: a market by the seat lay half under the bar at the
  // first view. The board hangs below its point by its offset and half its height.
  const float boardHeight = token.img令牌.size().y;
  const float hangs = token.root.screenRect().center().y - token.img令牌.screenRect().center().y + boardHeight / 2;
  token.root.SetFloor(mainUI_.uiView().rtf功能栏.screenRect().yMax() + hangs, boardHeight);
  // Nor does the screen's side cut it: a market at the map's edge read as half a name.
  token.root.SetEdgeInset(token.img令牌.size().x / 2);
  // Nor a card or button over the map, nor a price while land is bought, from which it slides off when it lies
  // just under one.
  const Rect board = token.img令牌.screenRect();
  const Vec2 point = token.root.screenPosition();
  token.root.SetKeepClear({board.x - point.x, board.y - point.y, board.width, board.height}, mainUI_.boardCovers(),
                          board.height, nullptr);
  token.root.SetWorldPos(spot);
}

}  // namespace qelmara
