/*
 * Run does no more than pass its label to Unbuilt.
 */
#include "gameplay/marriage/outer_family_marriage_pass.h"

#include "base/unbuilt.h"

namespace qelmara {

void OuterFamilyMarriagePass::Run() { Unbuilt("outer-branch marriages"); }

}  // namespace qelmara
