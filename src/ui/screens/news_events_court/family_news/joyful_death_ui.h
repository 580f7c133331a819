#pragma once

#include <vector>

#include "ui/framework/ui_screen.h"
#include "ui/screens/news_events_court/family_news/ceremony_record_groups.h"
#include "ui/screens/news_events_court/family_news/ceremony_role_carousel.h"
#include "views/joyful_death_box_view.h"

namespace qelmara {

struct JoyfulDeathUIParam {
  // The entry to show first; a negative one keeps the last.
  int selectedIndex = 0;
};

// The family's dead who wait for burial, and a tombstone for every funeral held, thirteen to a graveyard.
class JoyfulDeathUI : public UIScreen<JoyfulDeathUI> {
 public:
  static constexpr int TombstonesPerGroup = 13;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override { carousel_.Kill(); }

  const RoleBasic* SelectedRole() const;
  void RebuildPendingRoleIds();
  void RefreshContent();
  void RefreshFuneralButtons(const RoleBasic* role);
  void TrySwitchRole(int step);
  void TryFuneralSelectedRole(int funeralLevel);

  void RefreshTombstoneArea();
  void FillTombstoneBox(JoyfulDeathBoxView& box, int recordIndex);
  void OnTombstoneGroupChanged(int group);
  void OnTombstoneClick(int recordIndex);

  std::vector<RoleId> pendingRoleIds_;
  int selectedIndex_ = 0;
  CeremonyRoleCarousel carousel_;
  CeremonyRecordGroups tombstoneGroups_{TombstonesPerGroup, "第{0}墓场"};
  std::unique_ptr<UIBoxContainer<JoyfulDeathBoxView>> tombstoneContainer_;
};

}  // namespace qelmara
