/*
 * Shows one officer's portrait, name and deciding attribute, or the empty picture for the box's
 * side. Bind sets side, slot and callback, and Refresh then fills the box from its own copy of the
 * officer.
 */
#include "ui/screens/clan/war/battle_role_box.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/text/emoji_helper.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

void BattleRoleBox::Bind(bool isPlayerSide, OfficerSlot slot, std::function<void(const BattleOfficer&)> onClick) {
  isPlayerSide_ = isPlayerSide;
  slot_ = slot;
  onAvatarClick_ = std::move(onClick);
  // Binding again replaces the members but adds no second tap handler; the first one reads them at
  // tap time.
  if (inited_) return;
  inited_ = true;
  btnp头像.OnClick([this] {
    // Copies, so a callback that rebinds or refreshes this box does not change what it is running
    // on.
    const auto callback = onAvatarClick_;
    const BattleOfficer officer = currentOfficer_;
    if (callback) callback(officer);
  });
}

void BattleRoleBox::Refresh(const BattleOfficer* officer, bool interactive) {
  currentOfficer_ = officer != nullptr ? *officer : BattleOfficer::Empty();
  currentOfficer_.ValidateOrClear();
  const RoleBasic* role = currentOfficer_.GetRole();
  go存在头像.SetActive(role != nullptr);
  go己方不存在头像.SetActive(role == nullptr && isPlayerSide_);
  go敌方不存在头像.SetActive(role == nullptr && !isPlayerSide_);
  const bool vanguard = slot_ == OfficerSlot::Vanguard;
  int value = 0;
  if (role != nullptr) {
    avatarRoleMask.Fill(role->MainInfo());
    textp角色名称.SetText(role->fullName());
    // A negative attribute shows as 0, as does an empty seat.
    value = std::max(vanguard ? currentOfficer_.Get射() : currentOfficer_.Get御(), 0);
  } else {
    textp角色名称.SetText("");
  }
  // Archery decides the vanguards' duel, charioteering the general's melee.
  textp属性.SetText(
      fmt::format("{} {}", value, EmojiHelper::GetEmoji(vanguard ? cfg::AttrType::射 : cfg::AttrType::御)));
  // An empty seat can be tapped on the player's side alone.
  btnp头像.SetInteractable(interactive && (role != nullptr || isPlayerSide_));
}

}  // namespace qelmara
