#pragma once

#include <functional>

#include "base/ids.h"
#include "views/family_relation_box_view.h"

namespace qelmara {

// Father, mother or spouse on the person sheet. Id -1 is nobody at all; id 0 is somebody unknown, shown as a figure.
class FamilyRelationBox : public FamilyRelationBoxView {
 public:
  using FamilyRelationBoxView::FamilyRelationBoxView;

  void OnInit() override { SetNormalBtnClick(); }

  void SetRoleId(RoleId roleId, bool isMale);
  void SetNormalBtnClick();
  void SetBtnClick(std::function<void()> action);

  bool restrictInteraction = false;

 private:
  void Refresh();

  void OnNormalClick() const;

  RoleId roleId_ = -1;
  bool isMale_ = true;
};

}  // namespace qelmara
