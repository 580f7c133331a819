#pragma once

#include "base/ids.h"
#include "gameplay/roles/role_types.h"
#include "ui/screens/people/marriage/proposal/betrothal_offer_screen.h"

namespace qelmara {

struct ProposeMarriageUIParam {
  RoleId myRoleId = 0;  // The member who proposes.
  RoleId roleId = 0;    // The person proposed to.
  MarriageForm marriageForm = MarriageForm::TakeWife;
};

// The betrothal gifts and the divination of a proposal, and the roll that decides it.
class ProposeMarriageUI : public BetrothalOfferScreen<ProposeMarriageUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void RefreshAll() override;

  void OnDivinationClick();
  void OnProposeClick();
  void RefreshDivinationState();
};

}  // namespace qelmara
