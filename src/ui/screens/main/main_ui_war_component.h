#pragma once

#include <cstdint>

#include "base/ids.h"

namespace qelmara {

class MainUI;
struct WarTitleBoxView;

// One title for each war under way; a tap opens the war.
class MainUI_WarComponent {
 public:
  struct WarTitleUser {
    FamilyId npcFamilyId = 0;
    std::int32_t warTypeId = 0;
  };

  explicit MainUI_WarComponent(MainUI& mainUI) : mainUI_(mainUI) {}

  void RefreshContent();

 private:
  static void RenderWarTitle(WarTitleBoxView& item, bool isFirstUse, const WarTitleUser& user);
  static void OnWarClick(const WarTitleBoxView& item);

  MainUI& mainUI_;
};

}  // namespace qelmara
