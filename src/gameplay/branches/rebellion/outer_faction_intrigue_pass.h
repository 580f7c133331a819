#pragma once

#include <optional>
#include <vector>

#include "base/ids.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

namespace cfg {
struct OuterFactionIntrigueEvent;
}
class Family;
class RoleBasic;
struct GameEventActivationContext;

// Whether a member of the player's family carries the intrigue mark; null means the player's family.
class OuterFactionIntrigueHelper {
 public:
  static bool AnyIntrigueRedDot(const Family* family = nullptr);
  // A living person with the mark.
  static bool HasIntrigueFlag(const RoleBasic* role);
};

// A tap on a marked key role resolves the intrigue in place of opening the sheet.
class OuterFactionIntrigueTrigger {
 public:
  // The mark goes, and no penalty follows, whether or not an event can start.
  static void OnInteractionCompleted(RoleBasic* role);

 private:
  static const cfg::OuterFactionIntrigueEvent* PickWeighted(
      const std::vector<const cfg::OuterFactionIntrigueEvent*>& pool);
  // A living friend of the person within the player's family, 0 for none.
  static RoleId PickPlayerFamilyFriend(const RoleBasic* target);
  static void TryActivateRandomEvent(RoleBasic* target);
  static bool TryBuildContext(const cfg::OuterFactionIntrigueEvent& row, const RoleBasic& target,
                              GameEventActivationContext& context);
};

// Each year some key roles of the player's non-main branches start scheming; a mark left untouched for a year
// expires with a grudge.
class OuterFactionIntriguePass {
 public:
  static void Run();

 private:
  static int RollAssignCount();
  static void ExpireUninteracted(Family& family);
  static void AssignNew(Family& family);
  static RoleList CollectOuterKeyRoles(const Family* family);
};

}  // namespace qelmara
