/*
 * Seats a member and a partner in the male and female portraits by the member's sex alone; whoever
 * is null leaves a portrait untouched.
 */
#include "ui/screens/people/marriage/couple_portraits.h"

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

void FillCouple(AvatarGraphic& male, AvatarGraphic& female, RoleId memberId, const msg::RoleInfo* partner) {
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  // A member who is not found counts as not male, so the partner then takes the male seat.
  const bool memberIsMale = member != nullptr && member->isMale();
  AvatarGraphic& memberSeat = memberIsMale ? male : female;
  AvatarGraphic& partnerSeat = memberIsMale ? female : male;
  if (member != nullptr) memberSeat.Fill(member->MainInfo());
  if (partner != nullptr) partnerSeat.Fill(*partner);
}

}  // namespace qelmara
