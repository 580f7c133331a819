#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"

namespace qelmara {

// Follows the player's children through the schools: how many years each sat in one from six to fifteen, and their
// arts when they turn sixteen, so that a run shows what a school is worth. It only reads the world, so a run with it
// prints the same digests as one without.
class PupilCensus {
 public:
  // The students on the lists as the year ends, after the player has seated them.
  void CountStudents();
  // A line for each member who turned sixteen this year: years schooled, the art of the school sat in most, that
  // art, and the best and the sum of the six.
  std::vector<std::string> TakeSixteens();
  // Every fiftieth year, the highest of each art among the clan's living adults: a school that taught too much would
  // carry its lifelong students, the officers, past every scale the arts are read on.
  std::optional<std::string> TakeTopArts() const;

 private:
  struct Schooling {
    int years = 0;
    std::map<int, int> yearsByArt;
  };
  std::map<RoleId, Schooling> schooled_;
  std::map<RoleId, bool> told_;
};

}  // namespace qelmara
