/*
 * Answers questions about a person's flags by matching the stored entries with the flag table, and
 * clears out expired entries once a turn. Most reads pass through the activity test, so a spent
 * flag counts as absent while it is still stored. Ladder questions walk the group's rows and look
 * for one that the person holds.
 */
#include "gameplay/roles/flags/role_flag_component.h"

#include <algorithm>
#include <span>

#include "base/ranges.h"
#include "base/text.h"
#include "config/tables/tb_role_flag.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/entries.h"

namespace qelmara {
namespace {

const auto& FlagsOf(const RoleBasic& role) { return role.MainInfo().flag_block().flags(); }

bool IsActive(const msg::RoleFlagEntry& flag) {
  // Expiry 13 is still active on turn 13, and 0 or less never ends.
  return flag.expire_turn_index() <= 0 || CurrentTurn() <= flag.expire_turn_index();
}

// In table order. Group 0 holds the flags of no ladder, and so has no rungs.
std::span<const cfg::RoleFlag* const> RungsOf(int ladderGroup) {
  if (ladderGroup <= 0) return {};
  return Table<cfg::TbRoleFlag>().GetDataListByladder_group(ladderGroup);
}

// In the order in which they were first gained.
std::vector<const cfg::RoleFlag*> CollectShowableFlags(const RoleBasic* role) {
  std::vector<const cfg::RoleFlag*> rows;
  if (role == nullptr) return rows;
  for (const auto& entry : FlagsOf(*role)) {
    const auto* row = Table<cfg::TbRoleFlag>().GetOrDefault(entry.key());
    // Flags whose row is gone, that are not meant to be shown, or that have expired are left out.
    if (row != nullptr && row->CanShow && IsActive(entry.value())) rows.push_back(row);
  }
  return rows;
}

}  // namespace

const msg::RoleFlagEntry* RoleFlagComponent::GetActiveFlag(const RoleBasic* role, int flagId) const {
  // The entries are searched only for a person who exists and for whom mayCarryFlag agrees.
  const auto* entry = role != nullptr && role->mayCarryFlag(flagId) ? FindEntry(FlagsOf(*role), flagId) : nullptr;
  return entry != nullptr && IsActive(entry->value()) ? &entry->value() : nullptr;
}

msg::RoleFlagEntry* RoleFlagComponent::GetActiveFlag(RoleBasic* role, int flagId) const {
  // HasActiveFlag takes a const person and so uses the const overload. Somebody without the flag
  // is turned away before the record is opened for writing.
  if (!HasActiveFlag(role, flagId)) return nullptr;
  // The caller may give the flag a term.
  RoleManager::Instance().WatchTimedStateOf(*role);
  // The entry must exist, as the same id was found just above.
  return FindEntry(*role->MainInfo().mutable_flag_block()->mutable_flags(), flagId)->mutable_value();
}

bool RoleFlagComponent::HasAnyShowableFlag(const RoleBasic* role) const { return !CollectShowableFlags(role).empty(); }

std::string RoleFlagComponent::BuildShowableFlagNamesText(const RoleBasic* role) const {
  std::vector<std::string> lines;
  for (const cfg::RoleFlag* row : CollectShowableFlags(role)) {
    lines.push_back(fmt::format("{}<color=#7FC97D>({})</color>", row->Name, row->Desc));
  }
  return Join(lines, "\n");
}

const cfg::RoleFlag* RoleFlagComponent::FindHeldRung(const RoleBasic* role, int ladderGroup) const {
  // Should several rungs be active, the first in table order wins, whatever its rank.
  for (const cfg::RoleFlag* rung : RungsOf(ladderGroup)) {
    if (HasActiveFlag(role, rung->Id)) return rung;
  }
  return nullptr;
}

int RoleFlagComponent::GetLadderRank(const RoleBasic* role, int ladderGroup) const {
  const cfg::RoleFlag* rung = FindHeldRung(role, ladderGroup);
  // Rank 0 means that no rung is held, which is also what SetRoleFlagLadderRank takes it to mean.
  return rung != nullptr ? rung->LadderRank : 0;
}

int RoleFlagComponent::GetLadderFlagId(const RoleBasic* role, int ladderGroup) const {
  const cfg::RoleFlag* rung = FindHeldRung(role, ladderGroup);
  return rung != nullptr ? rung->Id : 0;
}

const cfg::RoleFlag* RoleFlagComponent::GetLadderConfig(int ladderGroup, int rank) const {
  // Rank 0 is the state of being off the ladder, so it has no row.
  if (rank <= 0) return nullptr;
  for (const cfg::RoleFlag* rung : RungsOf(ladderGroup)) {
    if (rung->LadderRank == rank) return rung;
  }
  return nullptr;
}

int RoleFlagComponent::GetLadderMaxRank(int ladderGroup) const {
  // An unknown group keeps this 0, and SetRoleFlagLadderRank refuses such a ladder.
  int maxRank = 0;
  for (const cfg::RoleFlag* rung : RungsOf(ladderGroup)) maxRank = std::max(maxRank, rung->LadderRank);
  return maxRank;
}

std::vector<int> RoleFlagComponent::CollectLadderFlagIds(const RoleBasic& role, int ladderGroup) const {
  std::vector<int> ids;
  for (const cfg::RoleFlag* rung : RungsOf(ladderGroup)) {
    // Expiry is deliberately not tested: ClearLadderGroupFlags uses this list to remove spent
    // rungs along with the active one.
    if (FindEntry(FlagsOf(role), rung->Id) != nullptr) ids.push_back(rung->Id);
  }
  return ids;
}

void RoleFlagComponent::GameTurnStart() {
  const auto isDue = [turn = CurrentTurn()](const auto& entry) {
    const int expiry = entry.value().expire_turn_index();
    // Includes the current turn, on which the flag still reads as active. A flag with expiry 13
    // therefore goes in the pass of turn 13, and whatever needs it that turn must run before.
    return expiry >= 1 && expiry <= turn;
  };
  // The dead too, or their spent flags would stay in the save for ever.
  const RoleManager& roles = RoleManager::Instance();
  for (const RoleList* people : {&roles.GetAliveRoles(), &roles.GetDeadWithTimedState()}) {
    for (RoleBasic* role : *people) {
      // Only a record that loses a flag is handed out for writing.
      if (std::ranges::any_of(FlagsOf(*role), isDue))
        EraseIf(*role->MainInfo().mutable_flag_block()->mutable_flags(), isDue);
    }
  }
}

bool RoleFlagComponent::HasTimedFlag(const RoleBasic& role) const {
  // Flags without an end do not count.
  return std::ranges::any_of(FlagsOf(role), [](const auto& entry) { return entry.value().expire_turn_index() >= 1; });
}

}  // namespace qelmara
