/*
 * Answers false to each of the four questions defined here after passing the same feature name to
 * Unbuilt; no answer depends on any state.
 */
#include "gameplay/court/keju_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

bool KejuManager::ShouldShowCivilExamButton() const {
  Unbuilt("examinations");
  return false;
}

bool KejuManager::ShouldShowMilitaryExamButton() const {
  Unbuilt("examinations");
  return false;
}

bool KejuManager::IsMilitaryExamEnabled() const {
  Unbuilt("examinations");
  return false;
}

bool KejuManager::NeedShowCivilExamFirstShowRedDot() const {
  Unbuilt("examinations");
  return false;
}

}  // namespace qelmara
