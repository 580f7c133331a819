/*
 * Lists who passed and who failed, and implements IKejuPresenter so that game logic can open the
 * examination screens without naming them. The presenter only packs its arguments into each
 * screen's parameter.
 */
#include "ui/screens/news_events_court/court/keju_result_ui.h"

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/news_events_court/court/keju_ready_ui.h"
#include "views/keju_result_box_view.h"
#include "views/keju_result_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(KejuResultUI);

void KejuResultUI::OnInit() {
  uiView().btnp确定.OnClick([this] { Close(); });
}

void KejuResultUI::RefreshContent() {
  const KejuResultUIParam* param = uiParam();
  // With no results there is nothing to post, so the screen closes instead of showing an empty
  // list.
  if (param == nullptr || param->resultList.empty()) return Close();
  resultList = param->resultList;
  uiView().goKejuResultBox.Fill(resultList, [](KejuResultBoxView& box, const KejuResultEntry& entry) {
    const RoleBasic* role = RoleManager::Instance().GetRole(entry.roleId);
    // A missing or dead examinee is listed by id number, so the result still has a row.
    box.textp名字.SetText(role != nullptr && !role->isDead() ? role->fullName() : std::to_string(entry.roleId));
    box.go上榜.SetActive(entry.isSuccess);
    box.go落榜.SetActive(!entry.isSuccess);
  });
}

void KejuScreenPresenter::ShowReady(const std::vector<RoleId>& roleIds, bool isCivil) {
  UIManager::Instance().Show<KejuReadyUI>({.roleIdList = roleIds, .isCivil = isCivil});
}

void KejuScreenPresenter::ShowResult(bool isCivil, const std::vector<KejuResultEntry>& results) {
  UIManager::Instance().Show<KejuResultUI>({.isCivil = isCivil, .resultList = results});
}

}  // namespace qelmara
