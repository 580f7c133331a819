#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

// Building screens that keep their place in the screen table for workshops, outlying buildings and goods that the
// estate does not have yet. Each shows its layout as drawn and does nothing more; nothing in the game opens them.
class AncillaryBuildingUI : public UIScreen<AncillaryBuildingUI> {};
class BuildItemFillUI : public UIScreen<BuildItemFillUI> {};
class BuildStuffUI : public UIScreen<BuildStuffUI> {};
class OutBuildingUI : public UIScreen<OutBuildingUI> {};

}  // namespace qelmara
