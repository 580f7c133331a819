/*
 * Gives the post classes their shared texts. Name and description come from the post's config row,
 * reached through the virtual PostId; progress and effect are worked out by DomesticStaffHelper at
 * each call, for the player's family.
 */
#include "gameplay/branches/household_posts/domestic_staff_post_base.h"

#include <fmt/format.h>

#include "config/tables/tb_internal_post.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"

namespace qelmara {

const cfg::InternalPost* DomesticStaffPostBase::Cfg() const { return DomesticStaffHelper::GetPostCfg(PostId()); }

std::string DomesticStaffPostBase::DisplayName() const {
  const cfg::InternalPost* row = Cfg();
  // A post without a config row shows an empty text instead of failing.
  return row != nullptr ? row->Name : std::string();
}

std::string DomesticStaffPostBase::Description() const {
  const cfg::InternalPost* row = Cfg();
  return row != nullptr ? row->Desc : std::string();
}

// Holders adding up to 12 against a target of 30 show as "12/30".
std::string DomesticStaffThresholdPostBase::BuildProgressText() const {
  return fmt::format("{}/{}", DomesticStaffHelper::GetTotalContribute(PostId()),
                     DomesticStaffHelper::GetTargetValue(PostId()));
}

std::string DomesticStaffThresholdPostBase::BuildEffectText() const {
  return BuildEffectTextWhen(DomesticStaffHelper::IsThresholdMet(PostId()));
}

std::string DomesticStaffBonusPostBase::BuildProgressText() const {
  return fmt::format("能力 {} → 效果 {}", DomesticStaffHelper::GetTotalAttr(PostId()), ComputeBonusValue());
}

}  // namespace qelmara
