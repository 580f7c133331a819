/*
 * Each method calls Unbuilt, and the queries then return false, null or empty text without reading
 * their arguments. Because GetActive returns null, IsSlotOccupied in the header is false for every
 * line.
 */
#include "gameplay/rival_clans/family_scheme_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilySchemeManager::OnTurnStart() { Unbuilt("schemes"); }

bool FamilySchemeManager::AnySchemeOfferRedDot() const {
  Unbuilt("scheme offers");
  return false;
}

bool FamilySchemeManager::NeedShowGraceSchemeOfferRedDot(FamilyId) const {
  Unbuilt("scheme offers");
  return false;
}

bool FamilySchemeManager::NeedShowIntrigueSchemeOfferRedDot(FamilyId) const {
  Unbuilt("scheme offers");
  return false;
}

const msg::ActiveScheme* FamilySchemeManager::GetActive(cfg::SchemeLine) const {
  Unbuilt("schemes");
  return nullptr;
}

std::string FamilySchemeManager::FormatProgressText(const msg::ActiveScheme&) {
  Unbuilt("schemes");
  return {};
}

}  // namespace qelmara
