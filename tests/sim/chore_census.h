#pragma once

#include <string>

namespace qelmara {

// Counts what a grown clan's year lays before the player: the steward's letters by how they are dealt with, the
// orders in their last year, and which of the checks before the year's end would stop a player who pressed for the
// next year at once. It only reads the world, so a run with it prints the same digests as one without.
class ChoreCensus {
 public:
  // The year as the player finds it, before anything is done.
  void BeginYear();
  std::string TakeYear() const { return line_; }

 private:
  std::string line_;
};

}  // namespace qelmara
