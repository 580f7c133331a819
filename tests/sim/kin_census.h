#pragma once

#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

// Counts, for one year, what keeps the player's main house growing or shrinking: its members, the couples that can
// bear and what the year's rows let them bear, the unwed of an age to marry, and after the turn the house's births
// and its deaths by cause and age. It only reads the world, so a run with it prints the same digests as one without.
class KinCensus {
 public:
  // The house as the player finds it at the start of the year.
  void BeginYear();
  // After the turn: the year's line.
  std::string TakeYear() const;

 private:
  std::vector<RoleId> members_;
  std::string found_;
  int turn_ = 0;
};

}  // namespace qelmara
