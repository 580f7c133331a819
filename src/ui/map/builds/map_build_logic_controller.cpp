/*
 * Decides what a tap on a map cell opens. The click event leads to OnBuildClick, which sorts out
 * unfinished buildings, scenic places and markets first. What remains goes to OpenOwnedBuild,
 * where the answer depends on the owner and the kind of building.
 */
#include "ui/map/builds/map_build_logic_controller.h"

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_trade_area.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/map/state/map_state_controller.h"
#include "gameplay/markets/trade/trade_component.h"
#include "messages/role.h"
#include "ui/framework/ui_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/map/map_normal_click_event.h"
#include "ui/map/map_screens.h"

namespace qelmara {
namespace {

constexpr char kKeepOutDialog[] = "请你离开_1_1";

// Null stands for no owner, and the callers then show nothing.
const Family* FamilyOf(std::optional<FamilyId> id) { return id ? FamilyManager::Instance().GetFamily(*id) : nullptr; }

void ShowConstruction(const BuildBasic& build) {
  const Family* owner = FamilyOf(FamilyManager::Instance().IsPosHasOwner(build.pos()));
  if (owner == nullptr) return;
  // With a BuildTurn of 5 and 2 rounds built, the notice says 3.
  const int turnsLeft = build.mainCfg()->BuildTurn - build.hasBuildRound();
  NotifyManager::Instance().SimpleNotify("建设中",
                                         fmt::format("拥有者:{0} 剩余完成回合：{1}", owner->fullName(), turnsLeft));
}

void OpenMarket(const BuildBasic& build) {
  // A market knows its trade area only through this lookup by unit; without a match the player
  // gets a tip instead of a screen.
  const auto* area = TradeComponent::GetTradeAreaByMarketBuild(build.unitId());
  if (area == nullptr) return ShowTips("未找到对应交易区");
  MapScreens::ShowMarket(area->Id);
}

void TurnAway(const Family& owner) {
  // A speaker is generated from the owner's family id at each call, so the dialog needs no
  // particular member of that family.
  RoleGenerateContext context;
  context.SummariseFamilyId = owner.familyId();
  const auto member = std::make_shared<const msg::RoleInfo>(RoleCreateGenerator::Generate(context));
  NotifyManager::Instance().ShowCustomDialog(kKeepOutDialog, DialogSpeaker{owner.name() + "家族人", member});
}

void OpenOwnedBuild(const BuildBasic& build) {
  const Family* owner = FamilyOf(FamilyManager::Instance().IsBuildHasOwner(build.unitId()));
  if (owner == nullptr) return;
  const bool isMansion = build.buildId() == GlobalDefines::BUILD_POOR_HOUSE_ID;
  // Another family's house opens that family's screen, while its other buildings turn the player
  // away.
  if (!owner->IsPlayer()) return isMansion ? MapScreens::ShowFamily(owner->familyId()) : TurnAway(*owner);
  // The player's own house is recognised by its building id, so it is dealt with before the choice
  // by type.
  if (isMansion) {
    UIManager::Instance().Show(UIDefines::MyFamilyMainUI);
    return;
  }
  switch (build.buildType()) {
    case cfg::BuildType::产业节点:
      return MapScreens::ShowIndustryBuilding(build.unitId());
    case cfg::BuildType::原料建筑:
      return MapScreens::ShowResourceBuilding(build.unitId());
    case cfg::BuildType::学堂:
      return MapScreens::ShowSchool(build.unitId());
    case cfg::BuildType::加工建筑:
      return MapScreens::ShowProcessBuilding(build.unitId());
    // Owned buildings of other types have no screen here, and the tap ends without a message.
    default:
      return;
  }
}

}  // namespace

MapBuildLogicController::MapBuildLogicController()
    : clicks_(Subscribe<MapNormalClickEvent>([](const MapNormalClickEvent& event) {
        // The interface's click lock is tested only on this path; a direct call of OnBuildClick
        // passes it by.
        if (UIEngine::Instance().IsUIClickEnabled()) OnBuildClick(event.pos);
      })) {}

void MapBuildLogicController::OnBuildClick(Cell cell) {
  // Played before the checks, so a tap on an empty cell or in another map state is heard too.
  AudioEngine::Instance().PlaySFX(GlobalDefines::AUDIO_SFX_CLICK_KEY);
  const BuildBasic* build = BuildManager::Instance().GetBuild(cell);
  if (MapStateController::Instance().GetCurMapState() != MapState::Normal) return;
  if (build == nullptr || build->mainCfg() == nullptr) return;

  // Comes before the checks of kind, so that a building under construction shows its progress and
  // not its screen.
  if (!build->IsConstructionComplete()) return ShowConstruction(*build);
  // Scenic places and markets are answered before ownership is looked up, because OpenOwnedBuild
  // does nothing for a building without an owner.
  if (build->buildType() == cfg::BuildType::名胜古迹) return MapScreens::ShowHistoricScenic(build->unitId());
  if (build->buildId() == GlobalDefines::BUILD_MARKET_ID) return OpenMarket(*build);
  OpenOwnedBuild(*build);
}

}  // namespace qelmara
