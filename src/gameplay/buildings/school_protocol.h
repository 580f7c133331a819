#pragma once

#include "base/ids.h"

namespace qelmara {

// The commands on the family school.
class SchoolProtocol {
 public:
  static void ClearTeacherHeldByRole(RoleId roleId);
  static void ClearStudentHeldByRole(RoleId roleId);
  static bool CanAssignTeacher(BuildUnitId schoolUnitId);
  static void SettleAllSchoolsYearEnd();
};

}  // namespace qelmara
