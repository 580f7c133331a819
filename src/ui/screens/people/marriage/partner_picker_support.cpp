/*
 * Finds the bloodlines a pair could pass on and the icon for each, giving an empty result where
 * there is nothing to show.
 */
#include "ui/screens/people/marriage/partner_picker_support.h"

#include "config/tables/tb_role_bloodline.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"

namespace qelmara {

std::vector<int> PartnerPickerSupport::InheritableBloodlines(const RoleBasic* member, const RoleBasic* target,
                                                             MarriageForm form) {
  // The pickers may ask before a family member is chosen, so an incomplete pair gives no ids.
  if (member == nullptr || target == nullptr) return {};
  return RoleBloodlineUtils::GetInheritableBloodlineIds(member, target, form);
}

engine::Sprite PartnerPickerSupport::BloodlineIcon(const AtlasBinder& atlas, int bloodlineId) {
  const cfg::RoleBloodline* row = Table<cfg::TbRoleBloodline>().Get(bloodlineId);
  // An id without a table row gets an empty sprite.
  return row != nullptr ? atlas.GetSprite(row->SmallIcon) : engine::Sprite{};
}

}  // namespace qelmara
