#include "gameplay/progress/family_enshrine_feature_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

void FamilyEnshrineFeatureHelper::UnlockByHanMenBreakthrough() { Unbuilt("feature unlocks"); }

}  // namespace qelmara
