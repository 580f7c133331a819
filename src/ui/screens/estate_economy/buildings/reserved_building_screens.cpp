/*
 * Registers four screens that have no behaviour of their own, including the view header of each
 * beside its class header.
 */
#include "ui/screens/estate_economy/buildings/reserved_building_screens.h"

#include "views/ancillary_building_ui_view.h"
#include "views/build_item_fill_ui_view.h"
#include "views/build_stuff_ui_view.h"
#include "views/out_building_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(AncillaryBuildingUI);
REGISTER_SCREEN(BuildItemFillUI);
REGISTER_SCREEN(BuildStuffUI);
REGISTER_SCREEN(OutBuildingUI);

}  // namespace qelmara
