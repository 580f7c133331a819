/*
 * Lists the registered preset commands with a copy and an execute button each, and runs whatever
 * is typed in the text field. Copying puts a preset's text in that field, where it can be edited
 * before OnConfirmClick runs it.
 */
#include "ui/screens/main/console/gm_ui.h"

#include "gameplay/newgame/debug/gm_manager.h"
#include "views/gm_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(GmUI);

void GmUI::OnInit() {
  uiView().btnp确定.OnClick([this] { OnConfirmClick(); });
  uiView().btnpClose.OnClick([this] { Close(); });
}

void GmUI::OnShow() {
  uiView().input搜索.SetText("");
  RefreshContent();
}

void GmUI::RefreshContent() {
  const std::vector<GmOrderData>& presets = GMManager::Instance().gmRegister().orderDataList;
  auto& rows = uiView().goGmOrderBox;
  rows.StartRender();
  for (size_t i = 0; i < presets.size(); ++i) {
    rows.Render([&](GmOrderBoxView& row, bool isFirstUse) {
      // Handlers are bound once per row view, while the name is set on every render. They look the
      // preset up by index at click time, so a row must keep standing for the same index.
      if (isFirstUse) {
        row.btnp复制.OnClick(
            [this, i] { uiView().input搜索.SetText(GMManager::Instance().gmRegister().orderDataList[i].Copy()); });
        row.btnp执行.OnClick([i] { GMManager::Instance().gmRegister().orderDataList[i].Execute(); });
      }
      row.textp指令.SetText(presets[i].name);
    });
  }
  rows.EndRender();
}

void GmUI::OnConfirmClick() {
  const std::string command = uiView().input搜索.text();
  if (!command.empty()) GMManager::Instance().orderComponent().ExecuteCommand(command);
}

}  // namespace qelmara
