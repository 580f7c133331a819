#pragma once

#include <optional>
#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "core/refusal.h"

namespace qelmara {

class BuildSchool;
class RoleBasic;

// The family school: teachers, students, stars and upgrades, and the school year's two steps.
class SchoolProtocol {
 public:
  // ---- The year
  static void SettleAllSchoolsYearEnd();
  // Rebuilds every student list; the yearly places step runs it first.
  static void DispatchYearEnrollment();

  // ---- Students
  static bool AddStudent(BuildUnitId schoolUnitId, RoleId roleId);
  // Why the school takes no more students.
  static Refusal StudentSeatRefusal(BuildUnitId schoolUnitId);
  static bool DropStudent(BuildUnitId schoolUnitId, RoleId roleId);
  static void ClearStudentHeldByRole(RoleId roleId);

  // ---- Teachers. Appointing releases every other duty of the person first.
  static bool AppointTeacher(BuildUnitId schoolUnitId, int seat, RoleId roleId);
  static bool ClearTeacher(BuildUnitId schoolUnitId, int seat);
  static void ClearTeacherHeldByRole(RoleId roleId);
  static bool CanAssignTeacher(BuildUnitId schoolUnitId);
  static bool CanAssignTeacherSlot(BuildUnitId schoolUnitId, int seat);

  // Why the teacher's star cannot rise; the school screen asks it before its confirmation.
  static Refusal TeachStarRefusal(RoleId roleId);
  static bool UpgradeTeachStar(RoleId roleId);
  static bool UpgradeSchool(BuildUnitId schoolUnitId);

  // ---- Enrollment rules
  static int GetPageBoyTruancyReducePercent();
  static int GetCurrentTruancyPercent();

  static bool IsRoleStudyingAnywhere(RoleId roleId);

 private:
  static bool HasAnyOpenSchoolSeat();
  static BuildSchool* FindOpenSchoolByAttr(cfg::AttrType art);
  // 0 when no school has a free seat.
  static BuildUnitId PickRandomOpenSchoolUnitId();
  static void ClearAllStudentRosters();
  static void SettleSchoolYearEnd(BuildSchool& school);
  static bool RollTruant();
  static bool TryEnrollStudent(BuildSchool* school, const RoleBasic* person, bool publish);
  static bool IsFormalDuty(const RoleBasic& person);
  static std::optional<cfg::AttrType> TryGetFormalDutyAttr(const RoleBasic& person);
  // 0 with a preferred art, 1 with a formal duty, else 2.
  static int GetEnrollmentTier(const RoleBasic& person);
  static bool CompareEnrollmentPriority(const RoleBasic& a, const RoleBasic& b);
  static bool HasSchoolEnrollFocus(const RoleBasic& person);
};

}  // namespace qelmara
