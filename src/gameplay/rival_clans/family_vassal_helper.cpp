#include "gameplay/rival_clans/family_vassal_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

int FamilyVassalHelper::SettleAnnualTributeToPlayer() {
  Unbuilt("vassals");
  return 0;
}

bool FamilyVassalHelper::IsVassalOfPlayer(const Family*) {
  Unbuilt("vassals");
  return false;
}

std::vector<Family*> FamilyVassalHelper::CollectPlayerVassals() {
  Unbuilt("vassals");
  return {};
}

int FamilyVassalHelper::GetAnnualTributeCopper(const Family*) {
  Unbuilt("vassals");
  return 0;
}

}  // namespace qelmara
