/*
 * Wires both the close and the confirm button to closing the screen, with no result reported.
 */
#include "ui/screens/popups/quantity_select_ui.h"

#include "views/quantity_select_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(QuantitySelectUI);

void QuantitySelectUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp确认.OnClick([this] { Close(); });
}

}  // namespace qelmara
