#include "ui/screens/people/role_create/role_create_msg_import_ui.h"

#include "engine/host.h"
#include "views/role_create_msg_import_view.h"

namespace qelmara {

REGISTER_SCREEN(RoleCreateMsgImportUI);

void RoleCreateMsgImportUI::OnInit() {
  uiView().btnp关闭.OnClick([this] { Close(); });
  uiView().btnp确认.OnClick([this] {
    const std::string code = uiView().inputcontent.text();
    // Closed first, so that a dialog which the answer opens stands alone.
    Close();
    if (const auto onConfirm = onConfirm_) onConfirm(code);
  });
}

void RoleCreateMsgImportUI::OnShow() {
  if (uiParam() != nullptr) onConfirm_ = uiParam()->onConfirm;
  uiView().inputcontent.SetTextWithoutNotify(engine::ClipboardText());
}

}  // namespace qelmara
