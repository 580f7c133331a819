/*
 * The fill calls Unbuilt with "troops" and returns false.
 */
#include "gameplay/rival_clans/family_army_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

bool FamilyArmyProtocol::TryQuickFillWithYuanbao(Family*) {
  Unbuilt("troops");
  return false;
}

}  // namespace qelmara
