#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

// Counts what changed the world's people over one year: who came (born or generated as a spouse or newcomer), who
// wed, who died and of what, which clans rose or ended, and whether the Nian struck. It only reads the world, so a
// run with it prints the same digests as one without.
class PopulationCensus {
 public:
  // Takes the world as it stands, so that the first year counts only its own changes.
  void Begin();
  // The year's counts as one line, and the census is ready for the next year.
  std::string TakeYear();

 private:
  std::size_t seenPeople_ = 0;
  std::vector<RoleId> living_;
  std::set<FamilyId> knownClans_;
  std::set<FamilyId> endedClans_;
  // The turn in which each clan that rose during the run was first seen.
  std::map<FamilyId, int> roseIn_;
  int lastNianProgress_ = 0;
  int lastTurn_ = 0;
};

}  // namespace qelmara
