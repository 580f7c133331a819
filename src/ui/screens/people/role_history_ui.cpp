/*
 * Lists one person's chronicle entries under a heading with their name and age. OnShow turns away
 * a missing parameter or a removed person before it stores the id, then fills the list and scrolls
 * it to the end.
 */
#include "ui/screens/people/role_history_ui.h"

#include <fmt/format.h>

#include "core/notify/notify_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "ui/framework/link/link_manager.h"
#include "views/role_history_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(RoleHistoryUI);

void RoleHistoryUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void RoleHistoryUI::OnShow() {
  const RoleHistoryUIParam* param = uiParam();
  if (param == nullptr) return Close();
  // The sheet that opened this may show someone who has since been removed.
  if (RoleManager::Instance().GetRole(param->roleId) == nullptr) {
    ShowTips(RoleProtocol::LostPersonTip);
    return Close();
  }
  roleId_ = param->roleId;
  RefreshContent();
  // The layout must be rebuilt before the scroll is set, as the new lines change the content's
  // height; 0 is the bottom, where the newest line stands.
  engine::Node::RebuildLayout();
  uiView().scroll历史.SetVerticalNormalizedPosition(0);
}

void RoleHistoryUI::RefreshContent() {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId_);
  if (role == nullptr) return;
  auto& view = uiView();
  // The format is picked at run time, hence fmt::runtime, which gives up the compile-time check.
  // Both texts must keep exactly one placeholder.
  const std::string age =
      fmt::format(role->isDead() ? fmt::runtime("享年{}岁") : fmt::runtime("年方{}岁"), role->yearAge());
  view.textp姓名.SetText(role->fullName() + "  ·  " + age);
  const AtlasBinder atlas = view.atlasBinder();
  const std::vector<RoleChronicleData> chronicleList = role->chronicleDatas();
  view.goRoleHistoryBox.StartRender();
  for (const RoleChronicleData& entry : chronicleList) {
    view.goRoleHistoryBox.Render([&](auto& line, bool isFirstUse) {
      line.img标记.SetSprite(atlas.GetSprite(entry.iconKey()));
      line.textp内容.SetText("\t" + entry.desc());
      // Rendered lines are reused, so the link is built only on a line's first use.
      if (isFirstUse) LinkUtil::ForceBuildLink(line.textp内容);
    });
  }
  view.goRoleHistoryBox.EndRender();
  view.goEmpty.SetActive(chronicleList.empty());
}

}  // namespace qelmara
