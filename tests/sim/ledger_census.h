#pragma once

#include <string>

namespace qelmara {

// The year's ledger by good as the player's house would read it before the year's end: each good's need and what the
// estate sets out for it, the sale, the taxes and the purchase, then the estate's fields and workshops by level and
// what the steward says of it. It only reads the world, so a run with it prints the same digests as one without.
class LedgerCensus {
 public:
  static std::string TakeYear(int year);
};

}  // namespace qelmara
