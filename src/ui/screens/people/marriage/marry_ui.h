#pragma once

#include <vector>

#include "base/ids.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct MarryTier;
}

struct MarryUIParam {
  MarryMatchInfoPtr matchInfo;
  int familyLevel = 1;  // The partner's family's, which decides the rewards.
};

// The wedding: one card a tier, with its cost and what it brings. It is left only by holding one.
class MarryUI : public UIScreen<MarryUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  int familyLevel_ = 1;
  FamilyId targetFamilyId_ = 0;
  MarryMatchInfoPtr matchInfo_;
  std::vector<const cfg::MarryTier*> tierList_;
};

}  // namespace qelmara
