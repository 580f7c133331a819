#pragma once

#include <optional>
#include <string_view>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "config/enums/family_behavior.h"
#include "config/enums/family_office_type.h"
#include "core/refusal.h"

namespace qelmara {

class Family;
class RoleBasic;

// What a spell of family work earned.
struct FamilyWorkGain {
  int copperGain = 0;
  int expGain = 0;
};

// The commands on clans: leader, level, offices, work, and the rival clans' values.
class FamilyProtocol {
 public:
  static constexpr char NoWorkerTip[] = "请先指派家族成员";

  static constexpr std::string_view ClanStateKeyGrace = "grace";
  static constexpr std::string_view ClanStateKeyInfiltration = "infiltration";
  static constexpr std::string_view ClanStateKeyDecadence = "decadence";
  static constexpr std::string_view ClanStateKeyHarmony = "harmony";

  // Each is true when the value of a standing rival clan moved.
  static bool ModifyGrace(FamilyId familyId, int delta, bool publishEvent = true);
  static bool ModifyInfiltration(FamilyId familyId, int delta, bool publishEvent = true);
  static bool ModifyDecadence(FamilyId familyId, int delta, bool publishEvent = true);
  static bool ModifyHarmony(FamilyId familyId, int delta, bool publishEvent = true);
  static void PublishClanStateChanged(FamilyId familyId, std::string_view stateKey, int oldValue, int newValue,
                                      int oldTierId, int newTierId);
  static bool SetNpcCurrentBehavior(FamilyId familyId, cfg::FamilyBehavior behavior);
  static bool AddProposeBonus(FamilyId familyId, int count);
  static bool TryConsumeProposeBonus(FamilyId familyId);

  // Hands the player's family to a living member of its main line.
  static void SetFamilyLeader(RoleId roleId);
  // The leader change itself, for a caller that has judged the heir by its own rule.
  static void InstallPlayerLeader(Family& family, RoleBasic& leader);

  // Asks before the rise.
  static bool ConfirmFamilyLevelBreakthrough();

  static bool AppointOffice(cfg::FamilyOfficeType office, RoleId roleId);
  static bool ClearOffice(cfg::FamilyOfficeType office);
  static void ClearOfficesHeldByRole(RoleId roleId);

  static std::optional<FamilyWorkGain> DoFamilyWork(RoleId roleId, cfg::AttrType art, int costAp);

  // What a person lays down on leaving any family, on leaving the player's, and on dying.
  static void ClearFamilyBoundDuties(const RoleBasic* role);
  static void ClearPlayerFamilyBindings(const RoleBasic* role);
  static void ClearAllRoleDuties(const RoleBasic* role);

 private:
  // Why the clan cannot rise to the next tier now.
  static Refusal BreakthroughRefusal();

  // Only the events whose scene fits the job's art, all for None.
  static void TryTriggerWorkSuddenEvent(RoleId workerRoleId, int costAp, cfg::AttrType art = cfg::AttrType::None);
  static bool ClearOfficeInternal(Family& family, cfg::FamilyOfficeType office);
};

}  // namespace qelmara
