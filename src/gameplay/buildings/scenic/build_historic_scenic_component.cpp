#include "gameplay/buildings/scenic/build_historic_scenic_component.h"

#include "base/unbuilt.h"

namespace qelmara {

void BuildHistoricScenicComponent::ForceUpdate() { Unbuilt("scenic sites"); }

void BuildHistoricScenicComponent::GameTurnEnd() { Unbuilt("study tours"); }

void BuildHistoricScenicComponent::GameTurnStart() { Unbuilt("scenic exploration"); }

std::optional<BuildUnitId> BuildHistoricScenicComponent::IsIndustryBoundByHistoricScenic(int) const {
  Unbuilt("scenic sites");
  return std::nullopt;
}

}  // namespace qelmara
