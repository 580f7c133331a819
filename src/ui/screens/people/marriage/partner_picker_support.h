#pragma once

#include "base/ids.h"
#include "gameplay/roles/role_types.h"
#include "ui/framework/atlas/atlas_binder.h"
#include "ui/framework/boxes/ui_box_container.h"

namespace qelmara {

class RoleBasic;

// What both partner pickers show of the person from outside and of the pair.
class PartnerPickerSupport {
 public:
  // The bloodlines that a child of the pair could inherit, or words for why there are none.
  template <typename View>
  static void FillBloodlines(View& view, const RoleBasic* member, const RoleBasic* target, MarriageForm form) {
    const std::vector<int> ids = InheritableBloodlines(member, target, form);
    const AtlasBinder atlas = view.atlasBinder();
    view.goRoleMarrySelectBloodlineBox.Fill(
        ids, [&atlas](auto& cell, int id) { cell.img血脉.SetSprite(BloodlineIcon(atlas, id)); });
    view.textp血脉提示.SetText(member == nullptr ? "选定族人后可见" : ids.empty() ? "无" : "");
  }

 private:
  static std::vector<int> InheritableBloodlines(const RoleBasic* member, const RoleBasic* target, MarriageForm form);
  static engine::Sprite BloodlineIcon(const AtlasBinder& atlas, int bloodlineId);
};

}  // namespace qelmara
