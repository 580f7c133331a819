/*
 * Plugs the befriending line into FamilySchemeListUI, which reaches kLine, FormatTier and MarkSeen
 * through Self; they are public because the base class has no access to private members.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/screens/clan/schemes/family_scheme_list_ui.h"

namespace qelmara {

struct FamilyGraceSchemeUIParam {
  std::int64_t familyId = 0;
};

// The befriending schemes that one clan offers.
class FamilyGraceSchemeUI : public FamilySchemeListUI<FamilyGraceSchemeUI> {
 public:
  static constexpr cfg::SchemeLine kLine = cfg::SchemeLine::交好;
  static std::string FormatTier(const Family& clan);
  static void MarkSeen(FamilyId familyId);
};

}  // namespace qelmara
