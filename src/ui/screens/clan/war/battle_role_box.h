#pragma once

#include <functional>

#include "gameplay/rival_clans/war/battle_side.h"
#include "views/battle_role_box_view.h"

namespace qelmara {

// One officer's seat on the battle screen. The tap hands back whoever sits there now, or an empty officer.
class BattleRoleBox : public BattleRoleBoxView {
 public:
  enum class OfficerSlot { Vanguard = 0, General = 1 };

  using BattleRoleBoxView::BattleRoleBoxView;

  void Bind(bool isPlayerSide, OfficerSlot slot, std::function<void(const BattleOfficer&)> onClick);
  void Refresh(const BattleOfficer* officer, bool interactive);

 private:
  bool inited_ = false;
  bool isPlayerSide_ = false;
  OfficerSlot slot_ = OfficerSlot::Vanguard;
  BattleOfficer currentOfficer_;
  std::function<void(const BattleOfficer&)> onAvatarClick_;
};

}  // namespace qelmara
