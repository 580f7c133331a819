#pragma once

#include "gameplay/buildings/build_basic.h"

namespace qelmara {

// A historic scenic site.
class BuildHistoricScenic : public BuildBasic {
 public:
  using BuildBasic::BuildBasic;

  // What the site lends each year to the industry that it is bound to.
  int specialtyProgressPerYear() const;
};

}  // namespace qelmara
