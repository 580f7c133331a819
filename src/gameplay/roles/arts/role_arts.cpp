/*
 * Computes a person's values in the six arts and grows them through experience. Reads start from
 * the stored base value and lay trait, bloodline and pill bonuses on top, while writes touch the
 * stored base alone, so a bonus is not saved into it. Experience is first scaled by the traits,
 * then its whole points go into the base and the remainder stays as progress. The RoleProtocol
 * functions find the person by id, call the RoleBasic method and then publish the change, which a
 * direct call on RoleBasic does not do.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/rounding.h"
#include "config/tables/tb_role_bloodline.h"
#include "config/tables/tb_trait.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "gameplay/roles/arts/pill_bonus_helper.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

msg::SixArtsValues& RoleBasic::BaseProperty() { return RoleInfoExtensions::EnsureProperty(*mainInfo_); }

int RoleBasic::GetAttr(cfg::AttrType art) const {
  return ApplyTraitAndBloodlineBonus(SixArts::Get(BaseProperty(), art), art) +
         PillBonusHelper::GetSixArtsBonus(this, art);
}

// Bonuses are flat and simply add up: a base of 40 with traits of +5 and -2 and a bloodline of +3
// gives 46. An id without a table row adds nothing.
int RoleBasic::ApplyTraitAndBloodlineBonus(int baseValue, cfg::AttrType art) const {
  int value = baseValue;
  for (const int id : traitIdList()) {
    if (const auto* trait = Table<cfg::TbTrait>().GetOrDefault(id)) value += SixArts::Get(trait->AddAttrValues, art);
  }
  for (const int id : bloodline().bloodline_id_list()) {
    if (const auto* row = Table<cfg::TbRoleBloodline>().GetOrDefault(id))
      value += SixArts::Get(row->AddAttrValues, art);
  }
  return value;
}

void RoleBasic::ModifyAttr(cfg::AttrType art, int change) { SixArts::Add(BaseProperty(), art, change); }

// A delta below 1, or one for something that is no art, comes back unscaled, so traits do not
// change a loss.
int RoleBasic::CalcTraitAdjustedExpGain(cfg::AttrType art, int baseDelta) const {
  if (baseDelta < 1 || !SixArts::IsArt(art)) return baseDelta;

  float rate = 0;
  for (const int id : traitIdList()) {
    const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(id);
    if (trait == nullptr) continue;
    for (const auto& [boundArt, extraRate] : trait->BindAttrExpRate) {
      // Rates add up before they multiply: 0.25 and 0.5 on a delta of 10 give floor(1.75 * 10) =
      // 17, where compounding them would give 18.
      if (boundArt == art) rate += extraRate;
    }
  }
  const float gain = std::floor((1 + rate) * static_cast<float>(baseDelta));
  // A float of 2^31 or more has no int; only a damaged slot's action points or experience come near it.
  if (gain >= 2147483648.0F) return std::numeric_limits<int>::max();
  // Rates that sum to less than -1 make the gain negative; it counts as no gain, not as a loss.
  return std::max(0, static_cast<int>(gain));
}

// True when at least one whole point was earned. If a point cost 100, stored experience of 80 and
// a gain of 150 make 230: two points go into the base value, 30 stays, and the result is true.
bool RoleBasic::AddAttrExp(cfg::AttrType art, int delta) {
  const int gain = CalcTraitAdjustedExpGain(art, delta);
  if (gain < 1 || !SixArts::IsArt(art)) return false;

  const int kExpPerPoint = GlobalDefines::单次属性提升需要的最大经验值;
  // Wide, since a damaged slot can hold experience at the integer limit.
  const std::int64_t total = std::max<std::int64_t>(0, std::int64_t{GetAttrExpCurrent(art)} + gain);
  ModifyAttr(art, SaturateToInt(total / kExpPerPoint));
  // The remainder is below the cost of a point, so it fits an int even when the total does not.
  SixArts::Set(RoleInfoExtensions::EnsureExp(*mainInfo_), art, total % kExpPerPoint);
  return total >= kExpPerPoint;
}

int RoleBasic::GetAttrExpCurrent(cfg::AttrType art) const { return SixArts::Get(mainInfo_->six_arts().exp(), art); }

msg::RoleBloodline& RoleBasic::bloodline() { return RoleInfoExtensions::EnsureBloodline(*mainInfo_); }

void RoleBasic::SetBloodlineRewardPending(bool pending) {
  RoleInfoExtensions::EnsureConception(*mainInfo_).set_bloodline_reward_pending(pending);
}

void RoleProtocol::ModifyAttrVal(RoleId roleId, cfg::AttrType attrType, int val) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  role->ModifyAttr(attrType, val);
  Publish(RoleEvent{RoleEvent::EventType::AttrChange, roleId});
}

// Bad input is turned away here as well, so that it publishes nothing. Past that check the event
// goes out even if no point was earned, since the stored experience may have moved.
bool RoleProtocol::AddAttrExp(RoleId roleId, cfg::AttrType attrType, int delta) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || delta < 1 || !SixArts::IsArt(attrType)) return false;
  const bool lvUp = role->AddAttrExp(attrType, delta);
  Publish(RoleEvent{RoleEvent::EventType::AttrChange, roleId});
  return lvUp;
}

}  // namespace qelmara
