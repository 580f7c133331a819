#pragma once

namespace qelmara {

// The goods that rival clans' treasuries offer.
class FamilyTreasuryProtocol {
 public:
  static void EnsureAllRefreshed();
};

}  // namespace qelmara
