#include "gameplay/buildings/scenic/build_historic_scenic.h"

#include "base/unbuilt.h"

namespace qelmara {

int BuildHistoricScenic::specialtyProgressPerYear() const {
  Unbuilt("scenic sites");
  return 0;
}

}  // namespace qelmara
