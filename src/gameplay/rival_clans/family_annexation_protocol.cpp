/*
 * Merges one clan into another, moving its people, land, buildings, industry nodes and servants,
 * and then seals it as destroyed. TryAnnex is the way in: it validates, records the counts and the
 * screen data while the absorbed clan is still whole, abandons schemes against it and only then
 * calls PerformAnnexation. Steps that publish events can change the clans, so pointers are fetched
 * again by id after them. Land and buildings pass over only when the receiver has an estate;
 * otherwise the absorbed clan's buildings are torn down or released.
 */
#include "gameplay/rival_clans/family_annexation_protocol.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/config_table.h"
#include "config/tables/tb_build_area.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_lifecycle.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

constexpr char kNoClanTip[] = "目标世族无效";

// A destroyed clan can still be found by id, so a null test alone is not enough.
bool IsStanding(const Family* family) { return family != nullptr && !family->IsDestroyed(); }

}  // namespace

// The Result carries either a refusal or the counts of what changed hands. Every refusal comes
// before the first change, so a refused call leaves both clans as they were.
FamilyAnnexationProtocol::Result FamilyAnnexationProtocol::TryAnnex(FamilyId absorbedFamilyId,
                                                                    FamilyId receiverFamilyId, bool showMergeUi,
                                                                    bool validateSchemeAcceptCond,
                                                                    std::optional<int> keepActiveSchemeId,
                                                                    const RoleBasic* heirChildForUi) {
  Result refused;
  auto& families = FamilyManager::Instance();
  Family* absorbed = families.GetFamily(absorbedFamilyId);
  // The comma expression stores the reason first and then returns the whole Result.
  if (!IsStanding(absorbed)) return refused.refusal = kNoClanTip, refused;
  Family* receiver = families.GetFamily(receiverFamilyId);
  if (!IsStanding(receiver)) return refused.refusal = FamilySchemeRuntime::CannotClaimTip, refused;
  if (absorbedFamilyId == receiverFamilyId) return refused.refusal = "无法并吞本族", refused;
  // The acceptance rules measure the target against the player's clan, so they apply only when the
  // player is the receiver and the caller asks for them.
  if (validateSchemeAcceptCond && receiver == families.myFamily()) {
    // Assigns and tests at once: an empty refusal counts as false and lets the merger go on.
    if ((refused.refusal = AnnexAcceptRefusal(absorbed))) return refused;
  }

  // Counted before anything moves. Afterwards the members would belong to the receiver and its
  // land would already include these cells, so the counts would come out wrong.
  Result result = BuildPreviewResult(absorbed, receiver);
  std::optional<TheClanMergeUIParam> snapshot;
  // The screen data is gathered now for the same reason, although the screen itself opens after
  // the merger.
  if (showMergeUi) {
    snapshot = CreateClanMergeSnapshot(absorbed, receiver, absorbed == families.myFamily(), heirChildForUi);
  }
  CleanupSchemesBeforeAnnexation(absorbedFamilyId, keepActiveSchemeId);
  // Abandoning schemes publishes events: look both clans up again.
  PerformAnnexation(families.GetFamily(absorbedFamilyId), families.GetFamily(receiverFamilyId));
  if (snapshot) {
    // Without a presenter the merger still goes through, just with no screen.
    if (ISuccessionPresenter* screens = FamilySuccessionManager::Presenter()) screens->ShowClanMergeUI(*snapshot);
  }
  result.succeeded = true;
  return result;
}

// Returns the first reason that applies, from the cheapest question to the land totals. The target
// must be a standing rival clan with an estate, lie near the player's land, hold fewer cells than
// SmallClanMaxLandCount and fit within the player's plot limit.
Refusal FamilyAnnexationProtocol::AnnexAcceptRefusal(const Family* target) {
  if (!IsStanding(target) || !target->IsNpcEstate()) return kNoClanTip;
  if (!FamilyClanLandGate::IsLandNearbyToMyFamily(target->familyId())) return FamilyClanLandGate::LandNearbyBlockTip;
  const int cells = static_cast<int>(target->posList().size());
  if (cells >= SmallClanMaxLandCount) {
    return fmt::format("对方土地过多（当前{}，需少于{}）", cells, SmallClanMaxLandCount);
  }
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return FamilySchemeRuntime::CannotClaimTip;
  if (WouldExceedPlotLimitAfterMerge(player, target)) return "合并后将超过地块上限，请提升世家等级或威望";
  return std::nullopt;
}

// A missing clan counts as exceeding, so the merger is refused. A limit below 1 means there is no
// limit. With a limit of 20 and 15 cells held, 5 new cells fit exactly and 6 are too many.
bool FamilyAnnexationProtocol::WouldExceedPlotLimitAfterMerge(const Family* receiver, const Family* absorbed) {
  if (receiver == nullptr || absorbed == nullptr) return true;
  const int limit = receiver->GetOwnPlotLimit();
  if (limit < 1) return false;
  return limit < static_cast<int>(receiver->posList().size()) + CountLandToMerge(receiver, absorbed);
}

// Cells the receiver already holds are left out, so shared land is not counted twice against the
// plot limit.
int FamilyAnnexationProtocol::CountLandToMerge(const Family* receiver, const Family* absorbed) {
  if (receiver == nullptr || absorbed == nullptr || !absorbed->HasEstate()) return 0;
  return static_cast<int>(std::count_if(absorbed->posList().begin(), absorbed->posList().end(),
                                        [receiver](Cell cell) { return !receiver->ExistPos(cell); }));
}

FamilyAnnexationProtocol::Result FamilyAnnexationProtocol::BuildPreviewResult(const Family* absorbed,
                                                                              const Family* receiver) {
  Result result;
  if (absorbed == nullptr) return result;
  result.MemberCount = absorbed->GetAliveRoleCount();
  result.LandCount = CountLandToMerge(receiver, absorbed);
  result.IndustryCount = CountAnnexedIndustryNodes(absorbed);
  return result;
}

TheClanMergeUIParam FamilyAnnexationProtocol::CreateClanMergeSnapshot(const Family* absorbed, const Family* receiver,
                                                                      bool isPlayerAbsorbed,
                                                                      const RoleBasic* heirChild) {
  TheClanMergeUIParam param;
  if (absorbed == nullptr || receiver == nullptr) return param;
  // A child named by the caller comes first. Otherwise the leader's eldest living child is taken,
  // and if there is none the heir id stays 0.
  if (heirChild == nullptr && absorbed->leaderId() != 0) {
    heirChild = PickEldestLivingChild(RoleManager::Instance().GetRole(absorbed->leaderId()));
  }
  param.mergeTurn = CurrentTurn();
  param.absorbedLastLeaderId = absorbed->leaderId();
  param.heirChildId = heirChild != nullptr ? heirChild->id() : 0;
  param.absorbedFamilySurname = absorbed->name();
  param.receiverFamilySurname = receiver->name();
  param.receiverFamilyFullName = receiver->name() + "氏家族";
  param.isPlayerReceiver = receiver == FamilyManager::Instance().myFamily();
  param.isPlayerAbsorbed = isPlayerAbsorbed;
  // This is all the absorbed clan's land, while LandCount in the Result holds only the cells new
  // to the receiver; the two can differ.
  param.landCount = static_cast<int>(absorbed->posList().size());
  param.buildCount = CountAnnexedBuilds(absorbed);
  param.memberCount = absorbed->GetAliveRoleCount();
  param.locatePos = receiver->HasEstate() ? receiver->centerPos() : Cell{};
  return param;
}

// The order matters: people first, then the estate, then sealing, because MergeEstate still needs
// the absorbed clan's estate. The map and the proximity graph come last so that they show the
// finished state.
void FamilyAnnexationProtocol::PerformAnnexation(Family* absorbed, Family* receiver) {
  if (absorbed == nullptr || receiver == nullptr || absorbed == receiver) return;
  // The ids are kept because both pointers are replaced once the members have moved.
  const FamilyId absorbedId = absorbed->familyId();
  const FamilyId receiverId = receiver->familyId();
  // Walks a separate vector of members, so the clan's own list may change as people leave it.
  for (RoleBasic* member : CollectAllAliveMembers(absorbed)) member->SetFamily(receiverId);

  // Moving people publishes events; find both clans again.
  auto& families = FamilyManager::Instance();
  absorbed = families.GetFamily(absorbedId);
  receiver = families.GetFamily(receiverId);
  if (absorbed == nullptr || receiver == nullptr) return;
  if (absorbed->HasEstate()) {
    if (receiver->HasEstate()) {
      MergeEstate(*absorbed, *receiver);
    } else {
      // With no estate to join, nothing is handed to the receiver: the mansion goes first, then
      // every other building on the list.
      DestroyAbsorbedFamilyMansion(*absorbed);
      DestroyAbsorbedRemainingBuilds(*absorbed);
    }
  }
  SealDestroyedFamily(*absorbed);
  RefreshMapAfterAnnexation(absorbedId);
  families.RebuildFamilyProximityGraph();
}

std::vector<RoleBasic*> FamilyAnnexationProtocol::CollectAllAliveMembers(const Family* family) {
  std::vector<RoleBasic*> members;
  if (family == nullptr) return members;
  for (const RoleId id : family->aliveRoleList()) {
    if (RoleBasic* role = RoleManager::Instance().GetAliveRole(id)) members.push_back(role);
  }
  return members;
}

int FamilyAnnexationProtocol::CountAnnexedIndustryNodes(const Family* family) {
  return family != nullptr ? static_cast<int>(family->GetIndustryNodeBuildList().size()) : 0;
}

// Leaves out world buildings and the mansion, which the receiver does not gain as ordinary
// buildings. An id whose building cannot be found passes both tests and is counted.
int FamilyAnnexationProtocol::CountAnnexedBuilds(const Family* family) {
  if (family == nullptr) return 0;
  int count = 0;
  for (const BuildUnitId id : family->buildList()) {
    if (IsPersistentWorldBuild(id)) continue;
    if (IsFamilyMansionBuild(BuildManager::Instance().GetBuild(id), family)) continue;
    ++count;
  }
  return count;
}

// The mansion is known by its place alone: it is the building on the clan's centre cell.
bool FamilyAnnexationProtocol::IsFamilyMansionBuild(const BuildBasic* build, const Family* family) {
  if (build == nullptr || family == nullptr || !family->HasEstate()) return false;
  return build->pos() == family->centerPos();
}

// World buildings outlive their owner. They are recognised either by an id listed in the build
// area table or by one of three types; an unknown id is not one of them.
bool FamilyAnnexationProtocol::IsPersistentWorldBuild(BuildUnitId unitId) {
  const BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
  if (build == nullptr) return false;
  for (const cfg::BuildArea& row : Table<cfg::TbBuildArea>().DataList()) {
    if (row.UnitId == unitId) return true;
  }
  const cfg::BuildType type = build->buildType();
  return type == cfg::BuildType::功能节点 || type == cfg::BuildType::名胜古迹 || type == cfg::BuildType::自然造物;
}

const RoleBasic* FamilyAnnexationProtocol::PickEldestLivingChild(const RoleBasic* leader) {
  if (leader == nullptr) return nullptr;
  // Unlike succession, children of one age go by role id, not by their place in the list.
  const RoleBasic* eldest = nullptr;
  const auto seniority = [](const RoleBasic* role) { return std::pair(role->yearAge(), role->id()); };
  for (const RoleId id : leader->sonIdList()) {
    const RoleBasic* child = RoleManager::Instance().GetAliveRole(id);
    if (child == nullptr) continue;
    // Pairs compare age first and id second: of two children aged 12 with ids 7 and 9, the one
    // with id 9 is chosen.
    if (eldest == nullptr || seniority(child) > seniority(eldest)) eldest = child;
  }
  return eldest;
}

void FamilyAnnexationProtocol::CleanupSchemesBeforeAnnexation(FamilyId targetFamilyId,
                                                              std::optional<int> keepActiveSchemeId) {
  FamilySchemeRuntime::AbandonActiveSchemesTargetingFamily(targetFamilyId, keepActiveSchemeId);
}

// Hands over land, buildings, industry nodes and servants. The absorbed mansion is removed first,
// so it does not pass to the receiver as a second one.
void FamilyAnnexationProtocol::MergeEstate(Family& absorbed, Family& receiver) {
  if (!receiver.HasEstate() || !absorbed.HasEstate()) return;
  DestroyAbsorbedFamilyMansion(absorbed);
  auto& families = FamilyManager::Instance();
  // A copy, so the loop does not depend on the clan's list staying unchanged while AddPos assigns
  // the cells.
  const std::vector<Cell> cells = absorbed.posList();
  for (const Cell cell : cells) {
    if (!receiver.ExistPos(cell)) families.AddPos(receiver.familyId(), cell);
  }
  // Copied because the loop removes each building from the list it came from.
  const std::vector<BuildUnitId> builds(absorbed.buildList().begin(), absorbed.buildList().end());
  for (const BuildUnitId id : builds) {
    BuildBasic* build = BuildManager::Instance().GetBuild(id);
    // Also catches a mansion standing on the default cell, which DestroyAbsorbedFamilyMansion
    // passes over.
    if (IsFamilyMansionBuild(build, &absorbed)) {
      DestroyAbsorbedBuild(build, absorbed);
      continue;
    }
    // The id moves between the two lists even if no building object is found for it; the object's
    // own family id is set afterwards, when there is one.
    if (!receiver.ExistBuild(id)) families.AddBuild(receiver.familyId(), id);
    families.RemoveBuild(absorbed.familyId(), id);
    if (build != nullptr) build->SetFamilyId(receiver.familyId());
  }
  const std::vector<int> nodes(absorbed.unlockBuildIndustryNodeIdList().begin(),
                               absorbed.unlockBuildIndustryNodeIdList().end());
  for (const int nodeId : nodes) receiver.AddIndustryNode(nodeId);
  receiver.AddServant(absorbed.servantCount());
}

void FamilyAnnexationProtocol::DestroyAbsorbedFamilyMansion(Family& family) {
  if (!family.HasEstate() || family.centerPos() == Cell{}) return;
  BuildBasic* mansion = BuildManager::Instance().GetBuild(family.centerPos());
  // The lookup goes by cell, so the building must also be on this clan's list; one that belongs to
  // somebody else stays untouched.
  if (mansion != nullptr && family.ExistBuild(mansion->unitId())) DestroyAbsorbedBuild(mansion, family);
}

void FamilyAnnexationProtocol::DestroyAbsorbedRemainingBuilds(Family& family) {
  // DestroyAbsorbedBuild takes entries off the clan's list, so the loop needs its own copy.
  const std::vector<BuildUnitId> builds(family.buildList().begin(), family.buildList().end());
  for (const BuildUnitId id : builds) DestroyAbsorbedBuild(BuildManager::Instance().GetBuild(id), family);
}

void FamilyAnnexationProtocol::DestroyAbsorbedBuild(BuildBasic* build, Family& owner) {
  if (build == nullptr) return;
  // Id and cell are read up front, because the building is not to be used once its info has been
  // removed.
  const BuildUnitId id = build->unitId();
  const Cell cell = build->pos();
  if (IsPersistentWorldBuild(id)) {
    // A world building stays on the map and merely loses its owner, family id 0. Others are
    // removed and their cell is redrawn.
    build->SetFamilyId(0);
  } else {
    BuildManager::Instance().buildInfoComponent().RemoveBuildInfo(id);
    MapDrawer::SyncBuildCell(cell);
  }
  // Done in both cases, so the clan keeps no id of a building it has lost.
  owner.RemoveBuild(id);
}

void FamilyAnnexationProtocol::SealDestroyedFamily(Family& family) { FamilyLifecycle::SealDestroyed(family); }

// Works from the id alone, as the clan is already sealed by now. Its old border is cleared before
// everything is drawn again.
void FamilyAnnexationProtocol::RefreshMapAfterAnnexation(FamilyId absorbedFamilyId) {
  MapDrawer::ClearBorder(absorbedFamilyId);
  MapDrawer::DrawAll();
}

}  // namespace qelmara
