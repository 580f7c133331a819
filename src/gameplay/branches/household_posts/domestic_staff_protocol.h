#pragma once

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;
class RoleBasic;

// The commands on household posts, on the player's family unless one is given. A role's post and the post's roster
// change together; the repair mends what disagrees.
class DomesticStaffProtocol {
 public:
  static bool Assign(int postId, RoleId roleId);
  // Later holders move up a seat.
  static bool ClearAt(int postId, int rosterIndex);
  static void ClearHeldByRole(RoleId roleId);
  static void ClearButlerIfLeader(Family* family = nullptr);
  // Repairs every roster and locks the envoys and the butler again.
  static void SyncAllRosters(Family* family = nullptr);

  // Creates the roster when it is missing, and drops the dead, the unknown and those beyond the open seats. Publishes
  // nothing.
  static msg::FamilyInternalPostRoster* EnsureRoster(int postId, Family* family = nullptr);

 private:
  static void CompactInvalidEntries(msg::FamilyInternalPostRoster& roster, int postId);
  static int IndexOfRole(const msg::FamilyInternalPostRoster& roster, RoleId roleId);
  static void ClearOtherDutiesForRole(RoleBasic& role);
};

}  // namespace qelmara
