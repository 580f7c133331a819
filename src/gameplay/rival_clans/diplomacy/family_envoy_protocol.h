#pragma once

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"

namespace qelmara {

class Family;
class RoleBasic;

// The player's envoys at rival clans: one holder of the envoy post per clan, working on its grace or on the
// player's hold inside it.
class FamilyEnvoyProtocol {
 public:
  static constexpr char NoClanTip[] = "目标世家不存在";

  static bool HasAnyEnvoyAssignee();
  // Only an envoy who is alive and still holds the post.
  static RoleBasic* GetStationedEnvoy(const Family* target);
  static Family* FindStationedFamily(RoleId roleId);
  static int GetYearlyDelta(const RoleBasic* envoy);
  static bool Station(FamilyId targetFamilyId, RoleId roleId);
  // Recalls the person from every clan where they are stationed.
  static void ClearAllStationsForRole(RoleId roleId);
  static bool ClearStation(FamilyId targetFamilyId);
  static bool SetStrategy(FamilyId targetFamilyId, EnvoyStrategy strategy);
  static bool TrySpendYuanbaoBoost(FamilyId targetFamilyId);
  static void ApplyAnnualTick();

 private:
  // Why nobody works at the clan: no envoy is stationed there.
  static Refusal NoEnvoyRefusal(FamilyId targetFamilyId);
};

}  // namespace qelmara
