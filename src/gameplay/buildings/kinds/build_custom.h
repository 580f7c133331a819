#pragma once

#include "gameplay/buildings/kinds/build_basic.h"

namespace qelmara {

// A functional building, such as a market.
class BuildCustom : public BuildBasic {
 public:
  using BuildBasic::BuildBasic;
};

}  // namespace qelmara
