#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/ids.h"
#include "base/ordered.h"
#include "gameplay/families/family_core.h"
#include "gameplay/families/family_estate.h"
#include "gameplay/families/family_kind.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct FamilyInfluence;
}  // namespace cfg

class RoleBasic;

// One clan, over its saved record. Whatever needs a component that this kind of family lacks
// answers a neutral value, so callers need not test the kind first.
class Family {
 public:
  // The record is taken as it is; FamilyFactory::FromProto repairs it first.
  explicit Family(msg::FamilyInfo proto);
  ~Family();
  Family(const Family&) = delete;
  Family& operator=(const Family&) = delete;

  msg::FamilyInfo& Proto() {
    core_.Settle();
    return *proto_;
  }
  const msg::FamilyInfo& Proto() const {
    core_.Settle();
    return *proto_;
  }
  FamilyCore& Core() { return core_; }
  FamilyEstate* Estate() { return estate_.get(); }
  const FamilyEstate* Estate() const { return estate_.get(); }
  FamilyNpcInteract* Npc() { return npc_.get(); }
  const FamilyNpcInteract* Npc() const { return npc_.get(); }
  // The scheme offers and cooldowns against a rival clan, created on first use; null for others.
  msg::FamilySchemeRecord* Scheme();

  // Kind.
  FamilyKind Kind() const { return core_.Kind(); }
  bool IsPlayer() const { return Kind() == FamilyKind::Player; }
  bool IsNpcEstate() const { return Kind() == FamilyKind::NpcEstate; }
  bool IsWild() const { return Kind() == FamilyKind::Wild; }
  bool HasEstate() const { return estate_ != nullptr; }
  bool IsDestroyed() const;
  // Standing, with an estate on the map.
  bool HoldsLand() const { return HasEstate() && !IsDestroyed(); }
  void MarkDestroyed();

  // Identity.
  FamilyId familyId() const { return core_.Id(); }
  int officialGenealogyId() const { return core_.OfficialGenealogyId(); }
  RoleId leaderId() const { return core_.LeaderId(); }
  // Publishes nothing. A rival clan's new leader brings a new base atmosphere.
  void SetFamilyLeader(RoleId roleId);
  const std::string& name() const { return core_.DisplayName(); }
  std::string fullName() const { return core_.FullDisplayName(); }

  // Members, in the order they joined. roleList is a view of the living and the dead that a move invalidates; the
  // other lists are copies, safe to walk while people die or move. livingRoleList passes no dead, but keeps whoever
  // belongs to another family now and is still listed, as a walk of roleList that skips the dead sees them;
  // aliveRoleList leaves them out.
  std::span<const RoleId> roleList() const { return core_.MemberIds(); }
  std::vector<RoleId> livingRoleList() const;
  std::vector<RoleId> aliveRoleList() const { return core_.AliveMemberIds(); }
  // The living and those who have died since the last call, in that order; the first call gives everyone listed.
  std::vector<RoleId> TakeLivingAndNewlyDeadRoleList() { return core_.TakeLivingAndNewlyDeadIds(); }
  std::vector<RoleId> childList() const { return core_.ChildMemberIds(); }
  bool IsCurrentAliveMember(RoleId roleId) const { return core_.IsCurrentAliveMember(roleId); }
  int GetAliveRoleCount() const { return core_.GetAliveMemberCount(); }
  void AddRole(RoleId roleId);
  void RemoveRole(RoleId roleId);
  int PurgeStaleMembers();
  // Asked for every building on screen, so the answer is kept for the frame.
  bool HasIdleAssignableLeader() const;
  void InvalidateIdleAssignableLeaderCache() { idleLeaderCacheFrame_.reset(); }
  bool HasIdleAssignableSchoolTeacher() const;

  // Influence (the player's family only), level and tradition.
  int influence() const;
  void ModifyInfluence(int delta);
  int GetInfluenceCap() const;
  // Empty while a gain of influence would land; otherwise what holds it back, told in place of the gain.
  std::string DescribeInfluenceCap() const;
  const cfg::FamilyInfluence* GetInfluenceTierCfg() const;
  int GetOwnPlotLimit() const;
  int level() const;
  void SetFamilyLevelId(int levelId);
  // Null only when the level table is empty.
  const cfg::FamilyLevel* GetLevelCfg() const;
  std::string levelStr() const;
  int traditionId() const;
  std::string traditionStr() const;
  // Item id to count.
  OrderedMap<int, int> GetHouseholdDemand() const;

  // A rival clan's values.
  int grace() const { return npc_ ? npc_->Grace() : 0; }
  int infiltration() const { return npc_ ? npc_->Infiltration() : 0; }
  int decadence() const { return npc_ ? npc_->Decadence() : 0; }
  int harmony() const { return npc_ ? npc_->Harmony() : 0; }
  int proposeBonusCount() const { return npc_ ? npc_->ProposeBonusCount() : 0; }
  int initialAvatarIndex() const { return npc_ ? npc_->InitialAvatarIndex() : 0; }
  std::string graceStr() const { return npc_ ? npc_->GraceTierStr() : ""; }
  std::string infiltrationStr() const { return npc_ ? npc_->InfiltrationTierStr() : ""; }
  std::string decadenceStr() const { return npc_ ? npc_->DecadenceTierStr() : ""; }
  std::string harmonyStr() const { return npc_ ? npc_->HarmonyTierStr() : ""; }
  std::vector<const msg::FamilyChronicleEntry*> chronicleEntries() const;
  void PushChronicleEntry(const msg::FamilyChronicleEntry& entry);
  ClanValueChange TryModifyGrace(int delta);
  ClanValueChange TryModifyInfiltration(int delta);
  ClanValueChange TryModifyDecadence(int delta);
  ClanValueChange TryModifyHarmony(int delta);

  // Land.
  Cell centerPos() const { return estate_ ? estate_->CenterPos() : Cell{}; }
  const std::vector<Cell>& posList() const;
  void AddPos(Cell cell);
  void RemovePos(Cell cell);
  bool ExistPos(Cell cell) const { return estate_ && estate_->ContainsPosition(cell); }
  std::optional<Cell> TryFindSuitBuildPos() const;
  std::vector<Cell> GetNeighbors() const;
  int borderColorIndex() const { return estate_ ? estate_->BorderColorIndex() : 0; }
  Color borderColor() const;

  // Buildings.
  std::span<const BuildUnitId> buildList() const;
  void AddBuild(BuildUnitId unitId);
  void RemoveBuild(BuildUnitId unitId);
  bool ExistBuild(BuildUnitId unitId) const { return estate_ && estate_->ContainsBuilding(unitId); }
  std::vector<BuildIndustryNode*> GetIndustryNodeBuildList() const;
  std::vector<BuildSchool*> GetSchoolBuildList() const;
  std::vector<BuildResource*> GetResourceBuildList() const;
  std::vector<BuildProcess*> GetProcessBuildList() const;
  std::span<const int> unlockBuildIndustryNodeIdList() const;
  void AddIndustryNode(int nodeId);
  bool IsIndustryNodeUnlock(int nodeId) const;

  // Household.
  int servantCount() const { return estate_ ? estate_->ServantCount() : 0; }
  void AddServant(int count);
  RoleId GetOfficeRoleId(cfg::FamilyOfficeType office) const;
  void SetOfficeRoleId(cfg::FamilyOfficeType office, RoleId roleId);

 private:
  void RebuildComponentsFromProto();
  void DetachNpc();
  void DetachLanded();
  void OnMembersChanged();

  std::unique_ptr<msg::FamilyInfo> proto_;
  FamilyCore core_;
  std::unique_ptr<FamilyEstate> estate_;
  std::unique_ptr<FamilyNpcInteract> npc_;
  mutable std::optional<std::int64_t> idleLeaderCacheFrame_;
  mutable bool idleLeaderCacheValue_ = false;
};

}  // namespace qelmara
