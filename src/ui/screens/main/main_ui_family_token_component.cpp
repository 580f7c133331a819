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
constexpr int kMaxDrops = 3;
// Half a row further down the screen, in world units: just clear of the board above, still by its own building.
const float kDrop =
    (HexMetrics::CellToWorld(HexMetrics::GetNeighbor({0, 0}, HexDirection::SE)).y - HexMetrics::CellToWorld({0, 0}).y) /
    2;

}  // namespace

// Boards keep their size on the screen while the cells grow with the zoom, so whether two cover each other is
// decided from their sizes at this zoom; a later board that would cover an earlier one hangs half a row lower.
Vec2 FreeBoardSpot(Vec2 wanted, Vec2 halfSize, const std::vector<BoardSpan>& placed) {
  Vec2 spot = wanted;
  for (int drop = 0; drop < kMaxDrops; ++drop) {
    const bool covers = std::ranges::any_of(placed, [&](const BoardSpan& other) {
      return std::abs(other.center.x - spot.x) < other.halfSize.x + halfSize.x &&
             std::abs(other.center.y - spot.y) < other.halfSize.y + halfSize.y;
    });
    if (!covers) break;
    spot.y += kDrop;
  }
  return spot;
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
  tokens.StartRender();
  if (settings.ShowFamilyName()) {
    for (const Family* family : FamilyManager::Instance().GetFamilies()) {
      if (family->IsDestroyed() || !family->HasEstate()) continue;
      RenderToken(family->name() + "家", kNameFontSize, "家族令牌", at(family->centerPos()));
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
                                              Vec2 worldPosition) {
  auto& token = mainUI_.uiView().goMainFamilyTokenBox.Render();
  token.textp家族名.SetText(text);
  token.textp家族名.SetFontSize(static_cast<float>(fontSize));
  token.img令牌.SetSprite(mainUI_.uiView().atlasBinder().GetSprite(spriteName));
  token.img令牌.SetNativeSize();
  const Vec2 halfSize = token.img令牌.size() / (2 * engine::Camera::Main().pixelsPerUnit());
  const Vec2 spot = FreeBoardSpot(worldPosition, halfSize, placed_);
  placed_.push_back({spot, halfSize});
  // A board that the feature bar would cut stands whole above it: a market by the seat lay half under the bar at the
  // first view. The board hangs below its point by its offset and half its height.
  const float boardHeight = token.img令牌.size().y;
  const float hangs = token.root.screenRect().center().y - token.img令牌.screenRect().center().y + boardHeight / 2;
  token.root.SetFloor(mainUI_.uiView().rtf功能栏.screenRect().yMax() + hangs, boardHeight);
  // Nor does the screen's side cut it: a market at the map's edge read as half a name.
  token.root.SetEdgeInset(token.img令牌.size().x / 2);
  token.root.SetWorldPos(spot);
}

}  // namespace qelmara
