#pragma once

#include <vector>

#include "core/refusal.h"

namespace qelmara {

class Family;

// Disloyal outer branches rise at the start of the year; the player may also drive one out, at the risk of a rising.
class OuterFactionRebellionPass {
 public:
  static void Run();
  // Refuses when the player may not drive the branch out now; loyalty plays no part.
  static bool TryActivateRebellion(int factionId);

  // The records first, then the branches that only living members name; never the main house.
  static std::vector<int> CollectOuterFactionIds(const Family& family, int mainHouseId);

 private:
  static Refusal RebellionRefusal(int factionId);
  static bool ShouldTrigger(int factionId, const Family& family, int mainHouseId);
  static bool HasPendingSuddenForFaction(int factionId);
  // A branch that seceded before founded a clan under its own genealogy.
  static bool HasActiveWarForGenealogy(int genealogyId);
};

}  // namespace qelmara
