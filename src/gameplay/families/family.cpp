/*
 * Presents one clan over its saved record and forwards each question to the part that can answer
 * it. The core is present in every family, while the estate and the rival-clan component exist
 * only when the record's landed part calls for them. Both are built on submessages of the record,
 * so a component is dropped before its submessage is cleared. The player's influence is the
 * exception: it is kept by FamilyManager and only reached through here. Membership changes pass
 * through OnMembersChanged, which keeps the per-frame leader cache honest.
 */
#include "gameplay/families/family.h"

#include <algorithm>
#include <utility>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_tradition.h"
#include "core/event_manager.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// The first person of every world is the player's founder.
constexpr RoleId kFirstRoleId = 1;

// Stops at the first match and answers false for an empty list. Ids without a role are skipped,
// and the predicate runs last, so it only ever sees a living adult.
template <typename Predicate>
bool AnyLivingAdult(std::span<const RoleId> ids, Predicate predicate) {
  return std::ranges::any_of(ids, [&](RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    return role != nullptr && !role->isDead() && role->isAdult() && predicate(*role);
  });
}

}  // namespace

// The record is moved to the heap before core_ is built from it. This relies on proto_ being
// declared ahead of core_ in the class, since members are initialised in declaration order.
Family::Family(msg::FamilyInfo proto) : proto_(std::make_unique<msg::FamilyInfo>(std::move(proto))), core_(*proto_) {
  RebuildComponentsFromProto();
}

// Defaulted here rather than in the header because unique_ptr needs the complete message type to
// delete the record.
Family::~Family() = default;

// Both components are dropped first, so the early return leaves neither behind. The rival-clan
// part needs an estate, the NpcEstate kind and its own submessage; a player's record that carries
// one still gets no npc_.
void Family::RebuildComponentsFromProto() {
  estate_.reset();
  npc_.reset();
  if (!proto_->landed().has_estate()) return;

  msg::LandedFamilyProfile& landed = *proto_->mutable_landed();
  estate_ = std::make_unique<FamilyEstate>(familyId(), *landed.mutable_estate());
  if (IsNpcEstate() && landed.has_npc()) {
    npc_ = std::make_unique<FamilyNpcInteract>(*landed.mutable_npc());
  }
}

msg::FamilySchemeRecord* Family::Scheme() { return npc_ ? npc_->Proto().mutable_scheme_record() : nullptr; }

bool Family::IsDestroyed() const { return proto_->is_destroyed(); }

// Interaction state is cleared while the component still exists, and the component goes before the
// submessage it was built on. The has_landed test matters because mutable_landed would otherwise
// create an empty landed part.
void Family::DetachNpc() {
  if (npc_) npc_->ClearInteractState();
  npc_.reset();
  if (proto_->has_landed()) proto_->mutable_landed()->clear_npc();
}

// Once the kind is Wild and both components are gone, land and building queries turn empty, and
// level() falls back to the first row of the level table.
void Family::DetachLanded() {
  DetachNpc();
  estate_.reset();
  proto_->clear_landed();
  core_.SetKind(FamilyKind::Wild);
}

// The flag sits outside the landed part, so it survives the clearing that follows.
void Family::MarkDestroyed() {
  proto_->set_is_destroyed(true);
  DetachLanded();
}

// Naming the present leader again must change nothing, otherwise a rival clan's base atmosphere
// would be rerolled without a change of leader.
void Family::SetFamilyLeader(RoleId roleId) {
  if (roleId == leaderId()) return;
  core_.SetLeaderId(roleId);
  if (npc_) npc_->RerollBaseAtmosphere();
}

std::vector<RoleId> Family::livingRoleList() const {
  const std::span<const RoleId> ids = core_.LivingMemberIds();
  return {ids.begin(), ids.end()};
}

void Family::AddRole(RoleId roleId) {
  core_.AddMember(roleId);
  OnMembersChanged();
}

void Family::RemoveRole(RoleId roleId) {
  core_.RemoveMember(roleId);
  OnMembersChanged();
}

// However many members are dropped, listeners hear of it once, and not at all when nobody was
// stale.
int Family::PurgeStaleMembers() {
  const int removed = core_.PurgeStaleMembers();
  if (removed > 0) OnMembersChanged();
  return removed;
}

// The cache is cleared for every kind of family, but only the player's clan announces the change.
void Family::OnMembersChanged() {
  InvalidateIdleAssignableLeaderCache();
  if (IsPlayer()) Publish(FamilyMemberChangedEvent{});
}

// An empty cache frame differs from any frame number, so the first call and the one after an
// invalidation both recompute. An answer worked out in frame 120 holds until frame 121: an
// appointment made in between does not show unless the cache is invalidated.
bool Family::HasIdleAssignableLeader() const {
  const std::int64_t frame = FrameClock::frameCount();
  if (idleLeaderCacheFrame_ != frame) {
    idleLeaderCacheFrame_ = frame;
    idleLeaderCacheValue_ = AnyLivingAdult(livingRoleList(), [](const RoleBasic& role) {
      return !CourtManager::Instance().IsOfficial(role.id()) && !role.hasDuty();
    });
  }
  return idleLeaderCacheValue_;
}

// Worked out afresh on each call. Unlike the idle leader test, it accepts court officials and
// people with a duty.
bool Family::HasIdleAssignableSchoolTeacher() const {
  return AnyLivingAdult(livingRoleList(), [](const RoleBasic& role) { return !role.isSchoolTeacher(); });
}

int Family::influence() const { return IsPlayer() ? FamilyManager::Instance().PlayerInfluence() : 0; }

void Family::ModifyInfluence(int delta) {
  if (IsPlayer()) FamilyManager::Instance().ModifyPlayerInfluence(delta);
}

int Family::GetInfluenceCap() const { return IsPlayer() ? FamilyInfluenceHelper::GetInfluenceCap(level()) : 0; }

// Influence is clamped to the cap when it changes, so reaching the cap means a further gain would
// be lost. A next level id of 0 marks the top level.
std::string Family::DescribeInfluenceCap() const {
  if (!IsPlayer() || influence() < GetInfluenceCap()) return {};
  // Below the top level the cap lifts with the next level.
  return FamilyInfluenceHelper::GetNextFamilyLevelId(level()) != 0 ? "家族威望已满，突破门第后方可再增"
                                                                   : "家族威望已至极，无可再增";
}

const cfg::FamilyInfluence* Family::GetInfluenceTierCfg() const {
  if (!IsPlayer() || !HasEstate()) return nullptr;
  return FamilyInfluenceHelper::GetInfluenceTierCfg(level(), influence());
}

// The bonuses count only on top of a tier. A tier limit of 5 with bonuses of 2, 1 and 1 gives 9,
// but without a tier the answer is 0 whatever the bonuses are.
int Family::GetOwnPlotLimit() const {
  const cfg::FamilyInfluence* tier = GetInfluenceTierCfg();
  if (tier == nullptr) return 0;
  return tier->OwnPlotLimit + FamilyManager::Instance().ExtraUnlockTileCount() +
         ScienceHelper::GetPlotLimitFromResearch() +
         FamilyOfficeHelper::GetEffectAddValue(this, cfg::FamilyOfficeEffectType::土地上限增加);
}

// A family without an estate still reports the lowest level, so a nonzero level does not prove
// that it holds land.
int Family::level() const {
  if (estate_) return estate_->FamilyLevelId();
  const cfg::FamilyLevel* lowest = FamilyInfluenceHelper::GetFirstLevelCfg();
  return lowest != nullptr ? lowest->Id : 0;
}

// Ignored without an estate. Only the level is stored here; staff rosters, the mansion and unlocks
// are handled by FamilyManager::TryBreakthroughLevel.
void Family::SetFamilyLevelId(int levelId) {
  if (estate_) estate_->SetFamilyLevelId(levelId);
}

const cfg::FamilyLevel* Family::GetLevelCfg() const {
  return estate_ ? estate_->GetLevelCfg() : FamilyInfluenceHelper::GetFirstLevelCfg();
}

// The player's clan is named after its influence tier, which is finer than the level; others, or a
// player without a matching tier, use the level's name.
std::string Family::levelStr() const {
  if (!estate_) return "";
  if (const cfg::FamilyInfluence* tier = GetInfluenceTierCfg()) return tier->Name;
  const cfg::FamilyLevel* row = GetLevelCfg();
  return row != nullptr ? row->Name : "";
}

// Reading an unset landed part yields the message's default instance and adds nothing to the
// record.
int Family::traditionId() const { return proto_->landed().tradition_id(); }

std::string Family::traditionStr() const {
  const auto* row = Table<cfg::TbFamilyTradition>().GetOrDefault(traditionId());
  return row != nullptr ? row->Name : "";
}

OrderedMap<int, int> Family::GetHouseholdDemand() const {
  if (!IsPlayer()) return {};
  return FamilyFactionHouseholdHelper::GetPlayerFamilyHouseholdDemand(this);
}

// These point into the record rather than copy it, so they must not be kept past DetachNpc, which
// clears the entries.
std::vector<const msg::FamilyChronicleEntry*> Family::chronicleEntries() const {
  if (!npc_) return {};
  const auto& entries = npc_->Proto().chronicle_entries();
  return {entries.pointer_begin(), entries.pointer_end()};
}

void Family::PushChronicleEntry(const msg::FamilyChronicleEntry& entry) {
  if (npc_) npc_->PushChronicleEntry(entry);
}

ClanValueChange Family::TryModifyGrace(int delta) { return npc_ ? npc_->TryModifyGrace(delta) : ClanValueChange{}; }

ClanValueChange Family::TryModifyInfiltration(int delta) {
  return npc_ ? npc_->TryModifyInfiltration(delta) : ClanValueChange{};
}

ClanValueChange Family::TryModifyDecadence(int delta) {
  return npc_ ? npc_->TryModifyDecadence(delta) : ClanValueChange{};
}

ClanValueChange Family::TryModifyHarmony(int delta) { return npc_ ? npc_->TryModifyHarmony(delta) : ClanValueChange{}; }

// The return type is a reference, so the empty case needs a list that outlives the call.
const std::vector<Cell>& Family::posList() const {
  static const std::vector<Cell> kNoCells;
  return estate_ ? estate_->OwnedPositions() : kNoCells;
}

void Family::AddPos(Cell cell) {
  if (estate_) estate_->AddPosition(cell);
}

void Family::RemovePos(Cell cell) {
  if (estate_) estate_->RemovePosition(cell);
}

std::optional<Cell> Family::TryFindSuitBuildPos() const {
  return estate_ ? estate_->TryFindEmptyBuildTile() : std::nullopt;
}

std::vector<Cell> Family::GetNeighbors() const { return estate_ ? estate_->GetNeighbors() : std::vector<Cell>{}; }

Color Family::borderColor() const { return estate_ ? estate_->GetBorderColor() : Color{}; }

// A view, not a copy: a caller that removes buildings while walking it should take its own list
// first.
std::span<const BuildUnitId> Family::buildList() const {
  return estate_ ? estate_->OwnedBuildingIds() : std::span<const BuildUnitId>{};
}

void Family::AddBuild(BuildUnitId unitId) {
  if (estate_) estate_->AddBuilding(unitId);
}

void Family::RemoveBuild(BuildUnitId unitId) {
  if (!estate_) return;
  // A steward serves their own clan: a building that another clan takes keeps no steward of this one, who would
  // otherwise still hold the post when the new owner pulls it down.
  if (ExistBuild(unitId)) {
    // Must come before RemoveBuilding, while the building still counts as this family's. An id the
    // family does not own skips this step, so another clan's steward is left in place.
    if (const auto host = BuildStewardHost::Resolve(unitId); host != nullptr && host->hasLeader()) {
      BuildProtocol::ClearStewardSilent(unitId, host->leaderId());
    }
  }
  estate_->RemoveBuilding(unitId);
}

std::vector<BuildIndustryNode*> Family::GetIndustryNodeBuildList() const {
  return estate_ ? estate_->GetIndustryNodeBuildList() : std::vector<BuildIndustryNode*>{};
}

std::vector<BuildSchool*> Family::GetSchoolBuildList() const {
  return estate_ ? estate_->GetSchoolBuildList() : std::vector<BuildSchool*>{};
}

std::vector<BuildResource*> Family::GetResourceBuildList() const {
  return estate_ ? estate_->GetResourceBuildList() : std::vector<BuildResource*>{};
}

std::vector<BuildProcess*> Family::GetProcessBuildList() const {
  return estate_ ? estate_->GetProcessBuildList() : std::vector<BuildProcess*>{};
}

std::span<const int> Family::unlockBuildIndustryNodeIdList() const {
  return estate_ ? estate_->UnlockedIndustryNodeIds() : std::span<const int>{};
}

void Family::AddIndustryNode(int nodeId) {
  if (estate_) estate_->AddIndustryNode(nodeId);
}

bool Family::IsIndustryNodeUnlock(int nodeId) const { return estate_ && estate_->IsIndustryNodeUnlock(nodeId); }

void Family::AddServant(int count) {
  if (estate_) estate_->AddServant(count);
}

// Without an estate the answer is 0, which is nobody, as role ids start at 1.
RoleId Family::GetOfficeRoleId(cfg::FamilyOfficeType office) const {
  return estate_ ? estate_->GetOfficeRoleId(office) : 0;
}

void Family::SetOfficeRoleId(cfg::FamilyOfficeType office, RoleId roleId) {
  if (estate_) estate_->SetOfficeRoleId(office, roleId);
}

}  // namespace qelmara
