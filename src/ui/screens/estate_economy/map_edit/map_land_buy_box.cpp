/*
 * Turns a press on a plot's price into a question, and hands the purchase over as that question's
 * callback. The map editor must set familyId and buyPos before a press; the cost is looked up by
 * the plot's distance from the family's centre.
 */
#include "ui/screens/estate_economy/map_edit/map_land_buy_box.h"

#include <fmt/format.h>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_land_tile.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_protocol.h"

namespace qelmara {
namespace {

std::string StandingOnPlotLine(Cell cell) {
  const BuildBasic* standing = BuildManager::Instance().GetSurfaceBuild(cell);
  const cfg::BuildMain* row = standing != nullptr ? ConfigUtils::GetBuildMainCfg(standing->buildId()) : nullptr;
  // An empty line adds nothing to the question, so bare plots and buildings without a config row
  // need no check in the caller.
  if (row == nullptr) return {};
  const std::string name = "「" + row->Name + "」";
  // Tested before storability, so the market gets its own wording whatever its build type.
  if (row->Id == GlobalDefines::BUILD_MARKET_ID)
    return "\n此地有" + name + "：买下后在此集市卖货免去市税，但不能在此另行营造。";
  if (MapProtocol::IsStorableBuildType(row->BuildType))
    return "\n此地已有" + name + "，买下归本族；须先贮存或拆除，方可另建。";
  return "\n此地已有" + name + "，买下也不能在此另行营造。";
}

}  // namespace

void MapLandBuyBox::OnInit() {
  btnp购买.OnClick([this] { BuyLane(); });
}

void MapLandBuyBox::BuyLane() const {
  const Family* family = FamilyManager::Instance().GetFamily(familyId);
  if (family == nullptr) return;
  const auto* ring = Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family->centerPos(), buyPos));
  if (ring == nullptr) return;
  std::string question = fmt::format("请问是否消耗{0}{1}购买该地块？", ring->Consume.NeedCount,
                                     EmojiHelper::GetEmoji(ring->Consume.ItemId));
  // A lake costs what dry land does and holds no building of its own.
  if (MapBuildTerrain::IsBridgeableWater(buyPos) && !MapBuildTerrain::IsBuildableSurface(buyPos)) {
    question += "\n此地为水面，须先架木桥，桥上方可营造。";
  }
  // Nor does a plot that something already stands on: the buyer learns what it gets before the purse is spent.
  question += StandingOnPlotLine(buyPos);
  // Family and cell are captured by value: the editor refills these boxes when money changes, and
  // the answer must still buy the plot that was asked about.
  NotifyManager::Instance().Notify(question, [buyer = familyId, cell = buyPos] { MapProtocol::BuyPos(buyer, cell); });
}

}  // namespace qelmara
