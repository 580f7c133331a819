#pragma once

#include "views/family_domestic_staff_box_view.h"

namespace qelmara {

class DomesticStaffPostBase;
class FamilyDomesticStaffUI;

// One household post on the posts screen: its texts, its state and a strip of seats.
class FamilyDomesticStaffBox : public FamilyDomesticStaffBoxView {
 public:
  using FamilyDomesticStaffBoxView::FamilyDomesticStaffBoxView;

  void Create(FamilyDomesticStaffUI& owner);
  void Bind(const DomesticStaffPostBase* handler);

  bool created() const { return created_; }
  int PostId() const;

 private:
  void FillTip();
  void FillThreshold();
  void RefreshRoleSlots();
  void OnAbilityIntroClick() const;

  FamilyDomesticStaffUI* owner_ = nullptr;
  const DomesticStaffPostBase* logic_ = nullptr;
  bool created_ = false;
};

}  // namespace qelmara
