#pragma once

#include "base/ids.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_types.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleMarrySelectUIParam {
  RoleId roleId = 0;  // The person proposed to.
  RoleListQueryParam queryParam;
  RoleId lockedMyRoleId = 0;  // A member to preselect when eligible.
};

// Which member of the clan proposes to a person from outside, and who joins whose family.
class RoleMarrySelectUI : public UIScreen<RoleMarrySelectUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void OnSelectRole(RoleId roleId);
  void SetForm(MarriageForm form);
  void RefreshForm();
  void RefreshDifficulty();
  void OnProposeClick();

  RoleId targetRoleId_ = 0;
  RoleId selectedMyRoleId_ = 0;
  MarriageForm marriageForm_ = MarriageForm::TakeWife;
};

}  // namespace qelmara
