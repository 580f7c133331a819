#pragma once

#include <optional>
#include <vector>

#include "base/ids.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// Death and all that follows from it. A reason is one of GlobalDefines::角色编年史_离世_*.
class RoleDeathComponent {
 public:
  // The deaths of old age.
  void GameTurnStart(const RoleList& aliveRoles);
  // Each poisoning is settled once: by an antidote, by death, or by survival.
  void SettlePoisonDeaths(const RoleList& aliveRoles);
  // How every other feature kills. A leader's death runs succession at once.
  void KillRole(RoleBasic* role, int deathVariant, bool writeChronicle, bool notifyDeathRedDot);

  static void ClearPoisonFlags(RoleId roleId);

  // Between these, FamilyMemberChangedEvents are held back and merged into one. Pair them with a scope guard.
  void BeginSuppressFamilyMemberEvent() { ++suppressFamilyMemberEventDepth_; }
  void EndSuppressFamilyMemberEvent(bool publishIfPending);

 private:
  static void RebuildUnburiedDeathList();
  // In percent, by the strongest poison; nothing for someone who is not poisoned.
  static std::optional<int> TryGetPoisonDeathChance(const RoleBasic& role);
  static std::vector<RoleId>& unburiedDeathList();
  void Die(RoleBasic& role, int deathVariant, bool writeChronicle);
  void TrySettlePoisonDeath(RoleBasic& role);

  int suppressFamilyMemberEventDepth_ = 0;
  bool pendingFamilyMemberEvent_ = false;
};

}  // namespace qelmara
