/*
 * Each method calls Unbuilt with the tag "buildings"; the getters return 0 if that call comes
 * back.
 */
#include "gameplay/buildings/build_basic.h"

#include "base/unbuilt.h"

namespace qelmara {

int BuildBasic::buildId() const {
  Unbuilt("buildings");
  return 0;
}

int BuildBasic::level() const {
  Unbuilt("buildings");
  return 0;
}

void BuildBasic::SetBuildLv(int) { Unbuilt("buildings"); }

void BuildBasic::SetFamilyId(FamilyId) { Unbuilt("buildings"); }

}  // namespace qelmara
