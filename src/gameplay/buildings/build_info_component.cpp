#include "gameplay/buildings/build_info_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void BuildInfoComponent::RemoveBuildInfo(BuildUnitId) { Unbuilt("buildings"); }

}  // namespace qelmara
