#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/ids.h"
#include "config/enums/family_office_type.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class RoleBasic;
struct FamilyOfficeBoxView;

struct FamilyOfficeUIParam {};

// The six offices of the player's clan: appoint, replace, dismiss and lock their holders.
class FamilyOfficeUI : public UIScreen<FamilyOfficeUI> {
 public:
  // Tutorial hooks.
  std::optional<Rect> TryGetOfficeBoxRect(cfg::FamilyOfficeType office) const;
  std::optional<Rect> TryGetOfficeArrangeButtonRect(cfg::FamilyOfficeType office) const;
  // The shown cell of the office, if any.
  FamilyOfficeBoxView* FindOfficeBox(cfg::FamilyOfficeType office) const;

 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;

  void OnArrangeClick(cfg::FamilyOfficeType office);
  void Appoint(cfg::FamilyOfficeType office, RoleId roleId);
  void OnDismissClick(cfg::FamilyOfficeType office);
  void OnHolderClick(cfg::FamilyOfficeType office) const;
  void OnLockClick(cfg::FamilyOfficeType office, bool lock);
  void AfterChange();
};

}  // namespace qelmara
