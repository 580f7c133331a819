#pragma once

#include "base/ids.h"
#include "gameplay/roles/role_types.h"
#include "ui/framework/atlas_binder.h"
#include "ui/framework/ui_box_container.h"

namespace qelmara {

class RoleBasic;

// What both partner pickers show of the person from outside and of the pair.
class PartnerPickerSupport {
 public:
  // The bloodlines that a child of the pair could inherit; none without a member.
  template <typename Container>
  static void FillBloodlines(Container& container, const RoleBasic* member, const RoleBasic* target, MarriageForm form,
                             const AtlasBinder& atlas) {
    const std::vector<int> ids = InheritableBloodlines(member, target, form);
    container.Fill(ids, [&atlas](auto& cell, int id) { cell.img血脉.SetSprite(BloodlineIcon(atlas, id)); });
  }

 private:
  static std::vector<int> InheritableBloodlines(const RoleBasic* member, const RoleBasic* target, MarriageForm form);
  static engine::Sprite BloodlineIcon(const AtlasBinder& atlas, int bloodlineId);
};

}  // namespace qelmara
