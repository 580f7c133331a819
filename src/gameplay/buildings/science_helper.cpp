/*
 * Builds research progress with a fixed number of researcher seats, and answers the questions
 * about limits and unlocks with constants: limits of zero, nothing unlocked, everything available
 * and no unlocking tech.
 */
#include "gameplay/buildings/science_helper.h"

#include "base/unbuilt.h"
#include "core/global_defines.h"
#include "messages/science.h"

namespace qelmara {

msg::ScienceResearchProgress ScienceHelper::CreateDefaultProgress() {
  msg::ScienceResearchProgress progress;
  EnsureResearcherSlots(progress);
  return progress;
}

// Works at the end of the list, so the lower seats keep their index and holder. With a maximum of
// three, one seat gains two default ones and five lose the last two.
void ScienceHelper::EnsureResearcherSlots(msg::ScienceResearchProgress& progress) {
  auto& seats = *progress.mutable_researcher_list();
  while (seats.size() < GlobalDefines::MaxResearcherSlotCount) seats.Add();
  while (seats.size() > GlobalDefines::MaxResearcherSlotCount) seats.RemoveLast();
}

int ScienceHelper::GetPlotLimitFromResearch() {
  Unbuilt("research");
  return 0;
}

int ScienceHelper::GetApLimitFromResearch() {
  Unbuilt("research");
  return 0;
}

bool ScienceHelper::IsBuildUnlockedByResearch(int) {
  Unbuilt("research");
  return false;
}

bool ScienceHelper::IsBuildAvailableByResearch(int) {
  Unbuilt("research");
  return true;
}

const cfg::ScienceTree* ScienceHelper::TryGetUnlockTechForBuild(int) {
  Unbuilt("research");
  return nullptr;
}

}  // namespace qelmara
