#pragma once

#include "base/ids.h"
#include "ui/screens/people/marriage/proposal/betrothal_offer_screen.h"

namespace qelmara {

struct TakeConcubineUIParam {
  RoleId myRoleId = 0;            // The master.
  RoleId roleId = 0;              // The person taken.
  bool isTakingConcubine = true;  // 纳妾; else 纳侍.
};

// The gifts that go with taking a side partner, and the roll that decides it.
class TakeConcubineUI : public BetrothalOfferScreen<TakeConcubineUI> {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void RefreshAll() override;

  void OnConfirmClick();
};

}  // namespace qelmara
