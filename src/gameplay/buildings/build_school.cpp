/*
 * Defines the school's name getter, which calls Unbuilt before its empty return.
 */
#include "gameplay/buildings/build_school.h"

#include "base/unbuilt.h"

namespace qelmara {

std::string BuildSchool::schoolName() const {
  Unbuilt("school");
  return "";
}

}  // namespace qelmara
