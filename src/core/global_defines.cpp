/*
 * Turns a quality or an age into a bounded answer: a quality out of range gets colour 0, an age
 * out of range a chance of 0.
 */
#include "core/global_defines.h"

#include <algorithm>

namespace qelmara::GlobalDefines {

std::string VERSION() { return QELMARA_VERSION; }

const char* GetQualityColor(int quality) {
  constexpr std::array kColors{QUALITY_COLOR_0, QUALITY_COLOR_1, QUALITY_COLOR_2,
                               QUALITY_COLOR_3, QUALITY_COLOR_4, QUALITY_COLOR_5};
  return kColors[quality >= 0 && quality < std::ssize(kColors) ? quality : 0];
}

int CalcNpcMarryChance(int yearAge) {
  if (yearAge < NPC_MARRY_MIN_AGE || yearAge > NPC_MARRY_MAX_AGE) return 0;
  // The + 1 makes the first ramp year count as one step.
  const int yearsOnRamp = std::max(0, yearAge - NPC_MARRY_RAMP_FROM_AGE + 1);
  return std::min(NPC_MARRY_BASE_CHANCE + NPC_MARRY_STEP_PER_YEAR * yearsOnRamp, NPC_MARRY_CHANCE_CAP);
}

}  // namespace qelmara::GlobalDefines
