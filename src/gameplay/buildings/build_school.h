/*
 * Declares a building kind that takes over its base's constructors and adds a name getter.
 */
#pragma once

#include <string>
#include "gameplay/buildings/build_basic.h"

namespace qelmara {

// A school.
class BuildSchool : public BuildBasic {
 public:
  using BuildBasic::BuildBasic;

  std::string schoolName() const;
};

}  // namespace qelmara
