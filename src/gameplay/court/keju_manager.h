#pragma once

#include "core/singleton.h"

namespace qelmara {

// The imperial examinations.
class KejuManager : public Singleton<KejuManager> {
 public:
  bool ShouldShowCivilExamButton() const;
  bool ShouldShowMilitaryExamButton() const;
  bool IsMilitaryExamEnabled() const;
};

}  // namespace qelmara
