#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct FetchBride;
}

struct FetchBrideEventUIParam {
  RoleId newPersonId1 = 0;
  RoleId newPersonId2 = 0;
  RoleId participantRoleId = 0;  // The guest named in the event.
  int fetchBrideId = 0;          // An option of the event.
};

// One road event of the procession. It has no close button: an option is the only way on, and one is always free.
class FetchBrideEventUI : public UIScreen<FetchBrideEventUI> {
 private:
  void OnShow() override;

  void OnOptionClick(int optionId);

  std::vector<const cfg::FetchBride*> optionList_;
  std::string participantName_;
};

}  // namespace qelmara
