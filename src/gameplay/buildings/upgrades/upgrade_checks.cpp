/*
 * Decides whether a building's next level can be bought and which buildings earn a red dot. A
 * looked-up building is turned into an offer holding either a price or a refusal. The Can queries
 * quietly compare that price with the items held, while the Check queries report the reason for a
 * failure. Both start from the same offer, so they agree on level caps and configuration.
 */
#include "gameplay/buildings/build_manager.h"

#include <algorithm>
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

namespace {

// The price of a building's next level, or why it has none.
struct UpgradeOffer {
  // The functions below set exactly one of the two fields, so an offer without a refusal has a
  // price that can be dereferenced.
  std::optional<cfg::ItemPrice> price;
  Refusal refusal;
};

UpgradeOffer Refused(const char* tip) { return {std::nullopt, tip}; }

UpgradeOffer NextLevelOffer(const BuildBasic& build, bool isCapped) {
  // The cap is tested before the price lookup, so a finished building reports its top level and
  // not a missing configuration.
  if (isCapped) return Refused(BuildProtocol::TopLevelTip);
  std::optional<cfg::ItemPrice> price = BuildUtils::GetLevelPrice(build, build.level() + 1);
  if (!price) return Refused("升级配置不存在");
  return {price, std::nullopt};
}

UpgradeOffer NodeOffer(const BuildIndustryNode* node) {
  // The node is dereferenced only after this gives no refusal.
  if (const Refusal refusal = BuildProtocol::FinishedNodeRefusal(node)) return {std::nullopt, refusal};
  return NextLevelOffer(*node, node->level() >= GlobalDefines::INDUSTRY_NODE_MAX_LV);
}

UpgradeOffer BuildingOffer(const BuildBasic* build) {
  if (build == nullptr) return Refused(BuildProtocol::NoSuchBuildTip);
  if (!build->IsConstructionComplete()) return Refused("建筑尚未建成");
  return NextLevelOffer(*build, BuildUtils::IsPlayMaxLevel(build));
}

bool CanAfford(const UpgradeOffer& offer) {
  // A refused offer has no price, and the test stops there before dereferencing it.
  return offer.price && ItemManager::Instance().CheckItemEnough(*offer.price);
}

bool CheckWithTips(const UpgradeOffer& offer) {
  return offer.refusal ? Refuse(*offer.refusal) : ItemProtocol::CheckItemEnough(*offer.price);
}

template <typename Predicate>
bool AnyOfPlayers(Predicate hasRedDot) {
  // Without a player family there is nothing to scan, and no red dot.
  const Family* player = FamilyManager::Instance().myFamily();
  return player != nullptr && std::ranges::any_of(player->buildList(), hasRedDot);
}

}  // namespace

bool BuildManager::CanUpgradeIndustryNode(BuildUnitId unitId) const {
  return CanAfford(NodeOffer(GetIndustryNodeBuild(unitId)));
}

bool BuildManager::CanUpgradeResourceBuild(BuildUnitId unitId) const {
  return CanAfford(BuildingOffer(GetResourceBuild(unitId)));
}

bool BuildManager::CanUpgradeProcess(BuildUnitId unitId) const {
  return CanAfford(BuildingOffer(GetProcessBuild(unitId)));
}

bool BuildManager::CanUpgradeSchool(BuildUnitId unitId) const {
  return CanAfford(BuildingOffer(GetSchoolBuild(unitId)));
}

bool BuildManager::CheckUpgradeIndustryNode(BuildUnitId unitId) const {
  return CheckWithTips(NodeOffer(GetIndustryNodeBuild(unitId)));
}

bool BuildManager::CheckUpgradeResourceBuild(BuildUnitId unitId) const {
  return CheckWithTips(BuildingOffer(GetResourceBuild(unitId)));
}

bool BuildManager::CheckUpgradeProcess(BuildUnitId unitId) const {
  return CheckWithTips(BuildingOffer(GetProcessBuild(unitId)));
}

bool BuildManager::CheckUpgradeSchool(BuildUnitId unitId) const {
  return CheckWithTips(BuildingOffer(GetSchoolBuild(unitId)));
}

Refusal BuildManager::SchoolUpgradeRefusal(BuildUnitId unitId) const {
  // Gives the reason without showing a tip. Cost is not part of it: an empty refusal means the
  // level exists, not that the player can pay for it.
  return BuildingOffer(GetSchoolBuild(unitId)).refusal;
}

bool BuildManager::IsIndustryRedDot(BuildUnitId unitId) const {
  // The lookup comes first, so an id that is no industry node lights nothing and never reaches the
  // leader test.
  return GetIndustryNodeBuild(unitId) != nullptr &&
         (CanUpgradeIndustryNode(unitId) || BuildProtocol::CanAssignLeader(unitId));
}

bool BuildManager::IsSchoolRedDot(BuildUnitId unitId) const {
  return GetSchoolBuild(unitId) != nullptr && (CanUpgradeSchool(unitId) || SchoolProtocol::CanAssignTeacher(unitId));
}

bool BuildManager::AnyIndustryRedDot() const {
  return AnyOfPlayers([this](BuildUnitId unitId) { return IsIndustryRedDot(unitId); });
}

bool BuildManager::AnyResourceRedDot() const {
  return AnyOfPlayers([this](BuildUnitId unitId) { return IsResourceRedDot(unitId); });
}

bool BuildManager::AnyProcessRedDot() const {
  return AnyOfPlayers([this](BuildUnitId unitId) { return IsProcessRedDot(unitId); });
}

bool BuildManager::AnySchoolRedDot() const {
  return AnyOfPlayers([this](BuildUnitId unitId) { return IsSchoolRedDot(unitId); });
}

}  // namespace qelmara
