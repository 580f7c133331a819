#pragma once

#include <cstdint>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct FamilyWar;
}

class Family;
struct FamilyWarBoxView;

struct FamilyWarUIParam {
  std::int64_t familyId = 0;
};

// The wars the player may wage on one rival clan; a declaration goes straight to the battle.
class FamilyWarUI : public UIScreen<FamilyWarUI> {
 public:
 private:
  // A pretext that is needed and held, no war under way, and the war's own rule allows it.
  static bool IsDeclarable(const Family* clan, int warTypeId);
  static std::string FormatPretextState(const Family* clan, int warTypeId);

  void OnInit() override;
  void OnShow() override;
  void RefreshContent();
  void RenderWarBox(FamilyWarBoxView& box, const Family* clan, const cfg::FamilyWar& war);
  void OnDeclareClick(const FamilyWarBoxView& box);

  FamilyId familyId_ = 0;
};

}  // namespace qelmara
