/*
 * Registers CourtRoleInfoUI with the screen framework and adds no behaviour.
 */
#include "ui/screens/news_events_court/court/court_role_info_ui.h"

#include "views/court_role_info_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(CourtRoleInfoUI);

}  // namespace qelmara
