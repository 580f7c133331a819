#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

// Counts, for one year, whom the year's news warns that their span is ending, of what and at what age, what cures
// the world offers the player that year (the merchant's two shelves, the neighbours' inner treasuries at the grace
// the player holds with them, the open orders that pay in pills), and how many of the warned die at the year's turn.
// It only reads the world, so a run with it prints the same digests as one without.
class CureCensus {
 public:
  // The year as the player finds it: the warned, the wounded and the cures on offer.
  void BeginYear();
  // After the turn: the year's line, counting the warned who died at it.
  std::string TakeYear() const;

 private:
  std::string offered_;
  std::vector<RoleId> warnedShort_;
  std::vector<RoleId> warnedOld_;
  std::vector<int> shortAges_;
  // The warned by how many longevity pills they had taken, none to all three.
  std::array<std::vector<RoleId>, 4> warnedByPillsTaken_;
  // The warned by which longevity pills they may still take, as a mask of the three, weakest in the lowest bit.
  std::array<std::vector<RoleId>, 8> warnedByPillsLeft_;
  int wounded_ = 0;
  int warnedNoPillLeft_ = 0;
  int turn_ = 0;
};

}  // namespace qelmara
