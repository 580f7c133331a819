#pragma once

#include "core/singleton.h"

namespace qelmara {

// The imperial examinations.
class KejuManager : public Singleton<KejuManager> {
 public:
  bool ShouldShowCivilExamButton() const;
  bool ShouldShowMilitaryExamButton() const;
  bool IsMilitaryExamEnabled() const;
  // This year's civil examination has not been looked at yet.
  bool NeedShowCivilExamFirstShowRedDot() const;
  // The military examination keeps no seen mark.
  bool NeedShowMilitaryExamFirstShowRedDot() const { return false; }
};

}  // namespace qelmara
