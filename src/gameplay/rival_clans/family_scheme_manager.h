#pragma once

#include "base/ids.h"
#include "core/singleton.h"

namespace qelmara {

// The schemes on offer and under way.
class FamilySchemeManager : public Singleton<FamilySchemeManager> {
 public:
  void OnTurnStart();
  bool AnySchemeOfferRedDot() const;
  bool NeedShowGraceSchemeOfferRedDot(FamilyId familyId) const;
  bool NeedShowIntrigueSchemeOfferRedDot(FamilyId familyId) const;
};

}  // namespace qelmara
