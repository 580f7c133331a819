#pragma once

#include <string>

#include "base/ids.h"
#include "config/enums/scheme_line.h"
#include "core/singleton.h"
#include "messages/fwd.h"

namespace qelmara {

// A clan's scheme offer was seen or changed.
struct FamilyGraceSchemeRedDotChangedEvent {};

// The schemes on offer and under way.
class FamilySchemeManager : public Singleton<FamilySchemeManager> {
 public:
  void OnTurnStart();
  bool AnySchemeOfferRedDot() const;
  // The line's scheme under way, or null.
  const msg::ActiveScheme* GetActive(cfg::SchemeLine line) const;
  bool IsSlotOccupied(cfg::SchemeLine line) const { return GetActive(line) != nullptr; }
  // Such as "第二步 · 结交门客".
  static std::string FormatProgressText(const msg::ActiveScheme& scheme);
  bool NeedShowGraceSchemeOfferRedDot(FamilyId familyId) const;
  bool NeedShowIntrigueSchemeOfferRedDot(FamilyId familyId) const;
};

}  // namespace qelmara
