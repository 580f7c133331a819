/*
 * Each command on the family school calls Unbuilt under the name "school", and the teacher query
 * then answers false.
 */
#include "gameplay/buildings/school_protocol.h"

#include "base/unbuilt.h"

namespace qelmara {

void SchoolProtocol::ClearTeacherHeldByRole(RoleId) { Unbuilt("school"); }

void SchoolProtocol::ClearStudentHeldByRole(RoleId) { Unbuilt("school"); }

bool SchoolProtocol::CanAssignTeacher(BuildUnitId) {
  Unbuilt("school");
  return false;
}

void SchoolProtocol::SettleAllSchoolsYearEnd() { Unbuilt("school"); }

}  // namespace qelmara
