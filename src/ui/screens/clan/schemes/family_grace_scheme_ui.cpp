/*
 * Provides the grace half of the shared scheme list: the clan's grace as tier name and number, and
 * the seen mark for befriending offers.
 */
#include "ui/screens/clan/schemes/family_grace_scheme_ui.h"

#include <fmt/format.h>

#include "views/family_grace_scheme_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyGraceSchemeUI);

std::string FamilyGraceSchemeUI::FormatTier(const Family& clan) {
  return fmt::format("{} · {}", clan.graceStr(), clan.grace());
}

void FamilyGraceSchemeUI::MarkSeen(FamilyId familyId) {
  FamilySchemeManager::Instance().MarkGraceSchemeOfferSeen(familyId);
}

}  // namespace qelmara
