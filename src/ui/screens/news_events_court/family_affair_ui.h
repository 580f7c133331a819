/*
 * Declares the commission list screen, its parameter and the row it keeps for each commission;
 * rows carry ids, so the event itself is looked up when needed.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct AffairBoxView;

struct FamilyAffairUIParam {
  // 0 names no family, and the screen closes on it.
  FamilyId familyId = 0;
};

// The commissions one neighbouring clan offers the player, accepted ones first.
class FamilyAffairUI : public UIScreen<FamilyAffairUI> {
 public:
  struct AffairListItem {
    // Picks the title and brief texts, while instanceId finds the running event.
    std::int32_t graphId = 0;
    std::int32_t instanceId = 0;
    std::int32_t familyId = 0;
    bool accepted = false;
  };
  static constexpr const char* PendingStatusColor = "#956519";
  static constexpr const char* ActiveStatusColor = "#466183";

 private:
  void RefreshDisplay();

  void OnInit() override;
  void OnShow() override;

  void RefreshContent();
  void RenderBox(AffairBoxView& box, int index);
  void OnAcceptClick(int index);
  void OnGoClick(int index);
  void GoToPreparation(std::int32_t instanceId);

  FamilyId familyId_ = 0;
  // Replaced as a whole on each refresh; box indices point into it.
  std::vector<AffairListItem> itemList_;
};

}  // namespace qelmara
