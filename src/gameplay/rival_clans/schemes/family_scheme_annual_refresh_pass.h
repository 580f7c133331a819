#pragma once

#include "messages/fwd.h"

namespace qelmara {

class Family;

namespace cfg {
struct FamilyScheme;
}

// Each year the clans beside the player's land withdraw lapsed offers, renew resident ones and roll chance ones.
class FamilySchemeAnnualRefreshPass {
 public:
  // After the proximity graph is rebuilt and before the running schemes are checked.
  static void Run();
  // Every end of a scheme, rewarded or not, comes here.
  static void RecordSchemeEnded(Family* family, int schemeId, int endTurn);

 private:
  static void RefreshFamily(Family& clan, int turn);
  static void MaintainEntries(int familyId, msg::FamilySchemeRecord& record, int turn);
  static void TryOfferScheme(int familyId, msg::FamilySchemeRecord& record, const cfg::FamilyScheme& row, int turn);
  static void ApplyOffer(msg::FamilySchemeEntry& entry, const cfg::FamilyScheme& row, int turn);
};

}  // namespace qelmara
