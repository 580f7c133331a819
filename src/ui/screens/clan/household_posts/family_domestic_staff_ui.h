#pragma once

#include <optional>

#include "base/geometry.h"
#include "config/enums/domestic_staff_category.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class FamilyDomesticStaffBox;

struct FamilyDomesticStaffUIParam {
  cfg::DomesticStaffCategory category = cfg::DomesticStaffCategory::管家;
};

// The twelve household posts of the player's clan, a courtyard to a tab: appoint, dismiss and lock their holders.
class FamilyDomesticStaffUI : public UIScreen<FamilyDomesticStaffUI> {
 public:
  void RefreshDisplay() {
    if (IsShow()) RefreshContent();
  }

  std::optional<Rect> TryGetButlerEmptySlotClickRect() const;
  std::optional<Rect> TryGetHouseServantEmptySlotClickRect() const;
  std::optional<Rect> TryGetHouseServantBoxRect() const;
  std::optional<Rect> TryGetButlerBoxRect() const;
  std::optional<Rect> TryGetBackButtonRect() const;
  void ScrollHouseServantIntoViewForGuide();

 private:
  FamilyDomesticStaffBox* FindPostBox(int postId) const;
  void SelectCategory(cfg::DomesticStaffCategory category);
  // Tutorial hooks; each is nothing when the element is not shown.
  std::optional<Rect> TryGetEmptySlotClickRect(int postId) const;

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;
  void RefreshTabs();
  void RefreshContent();

  cfg::DomesticStaffCategory selectedCategory_ = cfg::DomesticStaffCategory::管家;
};

}  // namespace qelmara
