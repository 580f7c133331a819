#pragma once

#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class RoleBasic;
struct KejuSelectBoxView;

struct KejuSelectUIParam {
  bool isCivil = true;
};

// Whom the family sends to this year's examination, within the quota of its level.
class KejuSelectUI : public UIScreen<KejuSelectUI> {
 private:
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;

  void RebuildRoleList();
  void RenderSelectBox(KejuSelectBoxView& box, const RoleBasic& role);
  // A grown clan lists a hundred members and more: only the faces that are in view are painted, as they come in.
  void PaintFacesInView();
  void ToggleRole(RoleId roleId);
  void OnOnlyMainHouseClick();
  void RefreshInfo();
  void OnPlayHelpClick();
  void OnConfirmClick();

  bool isCivil = true;
  bool onlyMainHouse = true;
  std::vector<const RoleBasic*> roleList;
  std::vector<RoleId> selectedRoleIdList;
  // By box: the person whose face it shows, and the one it is still to show (0 for none).
  std::vector<RoleId> facePainted_;
  std::vector<RoleId> facePending_;
};

}  // namespace qelmara
