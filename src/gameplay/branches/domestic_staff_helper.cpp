/*
 * Answers each household post query with null, 0 or false after a call to Unbuilt, without looking
 * at the post or the family passed.
 */
#include "gameplay/branches/domestic_staff_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

const cfg::InternalPost* DomesticStaffHelper::GetPostCfg(int) {
  Unbuilt("household posts");
  return nullptr;
}

int DomesticStaffHelper::GetTargetValue(int, const Family*) {
  Unbuilt("household posts");
  return 0;
}

bool DomesticStaffHelper::IsThresholdMet(int, const Family*) {
  Unbuilt("household posts");
  return false;
}

int DomesticStaffHelper::GetTotalContribute(int, const Family*) {
  Unbuilt("household posts");
  return 0;
}

}  // namespace qelmara
