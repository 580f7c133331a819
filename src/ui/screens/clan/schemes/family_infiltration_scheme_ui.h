/*
 * Binds the intrigue line, its tier text and its seen mark to the shared list at compile time,
 * without virtual calls.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/screens/clan/schemes/family_scheme_list_ui.h"

namespace qelmara {

struct FamilyInfiltrationSchemeUIParam {
  // NpcClanOf reads this field by name.
  std::int64_t familyId = 0;
};

// The intrigues that one clan offers.
class FamilyInfiltrationSchemeUI : public FamilySchemeListUI<FamilyInfiltrationSchemeUI> {
 public:
  static constexpr cfg::SchemeLine kLine = cfg::SchemeLine::阴谋;
  static std::string FormatTier(const Family& clan);
  static void MarkSeen(FamilyId familyId);
};

}  // namespace qelmara
