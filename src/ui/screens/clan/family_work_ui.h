/*
 * Declares the screen on which one chosen role spends action points on one chosen job. The choice
 * lives in three fields (role, job and points); the On handlers receive the player's input, and
 * the Refresh methods are split by the part of the screen they redraw.
 */
#pragma once

#include <vector>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct FamilyWorkUIParam {};

// Turns the year's remaining action points into copper and an art's experience.
class FamilyWorkUI : public UIScreen<FamilyWorkUI> {
 public:
  static constexpr char InactiveAttrColor[] = "#ABABAB";
  static constexpr char ApCostColor[] = "#A93833";

  // Carries both numbers back from PreviewAttrAfterExp, which is static and so works from its
  // arguments alone.
  struct AttrPreview {
    int attr = 0;
    int exp = 0;
  };

  int costAp() const { return costAp_; }

 private:
  static bool IsValidWorkRole(RoleId roleId);
  static AttrPreview PreviewAttrAfterExp(int attr, int exp, int gain, int threshold);

  void OnInit() override;
  void OnShow() override;

  void RefreshAll();
  void ClampCostAp();
  void RefreshDropdown();
  void RefreshRole();
  void RefreshAttrHighlight();
  void RefreshApAndPreview();
  void RefreshWorkButtons();
  cfg::AttrType SelectedArt() const;
  void SelectRole(RoleId roleId);
  void SelectJob(int jobId);

  void OnDropdownChanged(int index);
  void OnSliderChanged(float value);
  void OnStepClick(int delta);
  void OnPickRoleClick();
  void OnStartWorkClick();
  void OnResetApClick();

  RoleId selectedRoleId_ = 0;
  int selectedJobId_ = 0;
  int costAp_ = 1;
  // The dropdown reports an index while the selection is a job id; this list holds the ids.
  std::vector<int> dropdownJobIds_;
  bool refreshingDropdown_ = false;
  bool refreshingSlider_ = false;
};

}  // namespace qelmara
