#include "ui/screens/estate_economy/map_edit/map_land_buy_box.h"

#include <fmt/format.h>

#include "config/tables/tb_land_tile.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_protocol.h"

namespace qelmara {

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
  NotifyManager::Instance().Notify(question, [buyer = familyId, cell = buyPos] { MapProtocol::BuyPos(buyer, cell); });
}

}  // namespace qelmara
