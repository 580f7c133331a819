/*
 * Provides the infiltration half of the shared scheme list: the clan's infiltration as tier name
 * and number, and the seen mark for intrigue offers.
 */
#include "ui/screens/clan/schemes/family_infiltration_scheme_ui.h"

#include <fmt/format.h>

#include "views/family_infiltration_scheme_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyInfiltrationSchemeUI);

std::string FamilyInfiltrationSchemeUI::FormatTier(const Family& clan) {
  return fmt::format("{} · {}", clan.infiltrationStr(), clan.infiltration());
}

void FamilyInfiltrationSchemeUI::MarkSeen(FamilyId familyId) {
  FamilySchemeManager::Instance().MarkIntrigueSchemeOfferSeen(familyId);
}

}  // namespace qelmara
