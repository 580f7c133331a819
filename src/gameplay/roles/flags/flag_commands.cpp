/*
 * Sets and removes flags on people and moves them along ladders. The ladder commands all end in
 * SetRoleFlagLadderRank, which checks the rank, changes the flags through ApplyRoleFlag or
 * RemoveRoleFlag, and then publishes the change.
 */
#include <utility>

#include "config/tables/tb_role_flag.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/entries.h"

namespace qelmara {
namespace {

const RoleFlagComponent& Flags() { return RoleManager::Instance().roleFlagComponent(); }

void ClearLadderGroupFlags(const RoleBasic& role, int ladderGroup, int keepFlagId) {
  // The ids are gathered into a separate list first, so removing flags does not disturb the loop.
  for (const int flagId : Flags().CollectLadderFlagIds(role, ladderGroup)) {
    if (flagId != keepFlagId) RoleProtocol::RemoveRoleFlag(role.id(), flagId);
  }
}

int LadderRankOf(RoleId roleId, int ladderGroup) {
  return Flags().GetLadderRank(RoleManager::Instance().GetRole(roleId), ladderGroup);
}

}  // namespace

void RoleProtocol::ApplyRoleFlag(RoleId roleId, int flagId, const ConfigureFlag& configure) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const auto* row = Table<cfg::TbRoleFlag>().GetOrDefault(flagId);
  if (role == nullptr || row == nullptr) return;

  // Removes the other rungs, so that one at most is held. Group 0 has no rungs, so a flag of no
  // ladder displaces nothing.
  ClearLadderGroupFlags(*role, row->LadderGroup, flagId);

  msg::RoleFlagEntry flag;
  flag.set_flag_id(flagId);
  // A duration of 3 on turn 10 gives expiry 13, and 0 stands for no end.
  flag.set_expire_turn_index(row->DurationTurns >= 1 ? CurrentTurn() + row->DurationTurns : 0);
  // Runs after the id and term are set and may change them. The flag is built afresh, so values
  // from an earlier application are lost unless set again.
  if (configure) configure(flag);

  auto& flags = *RoleInfoExtensions::EnsureFlagBlock(role->MainInfo()).mutable_flags();
  *EnsureEntry(flags, flagId).mutable_value() = std::move(flag);
  RoleManager::Instance().WatchTimedStateOf(*role);
}

void RoleProtocol::RemoveRoleFlag(RoleId roleId, int flagId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // Tested first, because mutable access would create an empty block.
  if (role == nullptr || !role->MainInfo().has_flag_block()) return;
  RemoveEntry(*role->MainInfo().mutable_flag_block()->mutable_flags(), flagId);
}

bool RoleProtocol::UpgradeRoleFlagLadder(RoleId roleId, int ladderGroup) {
  // Someone on no rung has rank 0 and rises to 1; at the top rank the call returns false.
  return SetRoleFlagLadderRank(roleId, ladderGroup, LadderRankOf(roleId, ladderGroup) + 1);
}

bool RoleProtocol::DowngradeRoleFlagLadder(RoleId roleId, int ladderGroup) {
  // Going down from rank 1 leaves the ladder, and from rank 0 the call is refused.
  return SetRoleFlagLadderRank(roleId, ladderGroup, LadderRankOf(roleId, ladderGroup) - 1);
}

bool RoleProtocol::SetRoleFlagLadderRank(RoleId roleId, int ladderGroup, int rank) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const int maxRank = Flags().GetLadderMaxRank(ladderGroup);
  if (role == nullptr || maxRank <= 0 || rank < 0 || rank > maxRank) return false;

  const int oldRank = Flags().GetLadderRank(role, ladderGroup);
  // Setting the rank already held does not renew its term.
  if (rank == oldRank) return false;

  if (rank == 0) {
    // Rank 0 has no row of its own: it means that no rung is held, so all of them are removed.
    ClearLadderGroupFlags(*role, ladderGroup, 0);
  } else {
    const cfg::RoleFlag* rung = Flags().GetLadderConfig(ladderGroup, rank);
    // The table may lack a rank below the highest; nothing has been changed at this point.
    if (rung == nullptr) return false;
    ApplyRoleFlag(roleId, rung->Id);
  }
  Publish(RoleFlagLadderChangedEvent{roleId, ladderGroup, oldRank, rank});
  return true;
}

}  // namespace qelmara
