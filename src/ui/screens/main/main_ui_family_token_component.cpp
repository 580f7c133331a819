#include "ui/screens/main/main_ui_family_token_component.h"

#include <algorithm>
#include <cmath>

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
// A board's size at the usual zoom, in world units: a little wider than a cell, under half a row high.
constexpr float kBoardReachX = HexMetrics::kCellWidth * 1.1f;
constexpr float kBoardReachY = HexMetrics::kRowPitch * 0.45f;
constexpr int kMaxDrops = 3;
// Half a row further down the screen, in world units: just clear of the board above, still by its own building.
const float kDrop =
    (HexMetrics::CellToWorld(HexMetrics::GetNeighbor({0, 0}, HexDirection::SE)).y - HexMetrics::CellToWorld({0, 0}).y) /
    2;

// Two names on cells side by side would cover each other: the later board hangs half a row lower, then lower again.
Vec2 FreeSpot(Vec2 wanted, const std::vector<Vec2>& placed) {
  Vec2 spot = wanted;
  for (int drop = 0; drop < kMaxDrops; ++drop) {
    const bool covers = std::ranges::any_of(placed, [&](Vec2 other) {
      return std::abs(other.x - spot.x) < kBoardReachX && std::abs(other.y - spot.y) < kBoardReachY;
    });
    if (!covers) break;
    spot.y += kDrop;
  }
  return spot;
}

}  // namespace

void MainUI_FamilyTokenComponent::RefreshContent() {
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
  const Vec2 spot = FreeSpot(worldPosition, placed_);
  placed_.push_back(spot);
  token.root.SetWorldPos(spot);
}

}  // namespace qelmara
