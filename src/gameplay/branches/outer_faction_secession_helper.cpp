/*
 * Answers each secession request with false and leaves the reason text untouched.
 */
#include "gameplay/branches/outer_faction_secession_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

bool OuterFactionSecessionHelper::TrySecede(int, std::string*) {
  Unbuilt("the secession of outer branches");
  return false;
}

}  // namespace qelmara
