/*
 * Each shrine query calls Unbuilt with the name of its feature, then returns false, 0 or a default
 * ItemCounts. Arguments go unread, and GmSetNianProgress stores nothing, so it gives 0 for
 * whatever progress it is passed.
 */
#include "gameplay/branches/family_enshrine_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

bool FamilyEnshrineProtocol::IsManifesting(int) {
  Unbuilt("the shrine");
  return false;
}

bool FamilyEnshrineProtocol::IsSpecialActive(int) {
  Unbuilt("the shrine");
  return false;
}

int FamilyEnshrineProtocol::GetNianProgress() {
  Unbuilt("the shrine");
  return 0;
}

int FamilyEnshrineProtocol::GmSetNianProgress(int) {
  Unbuilt("the shrine");
  return 0;
}

ItemCounts FamilyEnshrineProtocol::CollectYearlyOfferHouseholdDemand() {
  Unbuilt("the shrine");
  return {};
}

bool FamilyEnshrineProtocol::IsNianProgressFull() {
  Unbuilt("the Nian beast");
  return false;
}

bool FamilyEnshrineProtocol::NeedShowCanManifestRedDot() {
  Unbuilt("the shrine");
  return false;
}

}  // namespace qelmara
