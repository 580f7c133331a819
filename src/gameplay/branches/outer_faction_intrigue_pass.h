#pragma once

namespace qelmara {

class Family;
class RoleBasic;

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
  static void OnInteractionCompleted(RoleBasic* role);
};

// The yearly intrigue of the outer branches.

class OuterFactionIntriguePass {
 public:
  static void Run();
};

}  // namespace qelmara
