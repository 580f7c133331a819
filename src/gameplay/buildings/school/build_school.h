#pragma once

#include <optional>
#include <string>
#include "config/enums/attr_type.h"
#include "config/records/item_price.h"
#include "gameplay/buildings/kinds/build_basic.h"

namespace qelmara {

namespace cfg {
struct BuildingSchoolMain;
struct BuildingSchoolSingle;
}  // namespace cfg

class RoleBasic;

// A school: teacher seats, this year's students, and the art it teaches. Seat counts come from its level row.
class BuildSchool : public BuildBasic {
 public:
  using BuildBasic::BuildBasic;

  const google::protobuf::RepeatedField<std::int64_t>& teacherIdList() const {
    return schoolComponent().teacher_id_list();
  }
  const google::protobuf::RepeatedField<std::int64_t>& studentIdList() const {
    return schoolComponent().student_id_list();
  }

  cfg::AttrType attrType() const;
  std::string attrName() const;
  std::string schoolName() const;

  // 0 without a level row.
  int teacherSlot() const;
  int studentCapacity() const;
  int studentCount() const { return studentIdList().size(); }
  int teacherAssignedCount() const;
  bool HasFreeStudentSeat() const { return studentCount() < studentCapacity(); }
  bool HasStudent(RoleId roleId) const;

  // Every seat operation first grows the list to the seats that the screen lays out.
  void EnsureTeacherSlots();
  RoleId GetTeacherId(int seat) const;
  // Only the three laid-out seats can be written.
  void SetTeacherId(int seat, RoleId roleId);
  void AddStudentId(RoleId roleId);
  bool RemoveStudentId(RoleId roleId);
  void ClearStudents() { schoolComponent().clear_student_id_list(); }

  bool IsTeacherSlotUnlocked(int seat) const;
  bool IsStudentSlotUnlocked(int index) const;
  // The first level that opens the seat.
  static int GetTeacherUnlockLevel(int seat);
  static int GetStudentUnlockLevel(int index);

  static int GetTeachStar(const RoleBasic* person);
  static int GetMaxTeachStar();
  static int CalcTeacherEffectiveTeach(const RoleBasic* person, cfg::AttrType art);
  // What each student gains this year.
  int CalcYearTeachAmount();

  // None at the top level.
  const cfg::BuildingSchoolSingle* GetNextLevelCfg() const;
  std::optional<cfg::ItemPrice> GetUpgradeConsume() const;

 private:
  msg::SchoolComponent& schoolComponent() { return *mainInfo_.mutable_school_component(); }
  const msg::SchoolComponent& schoolComponent() const { return mainInfo_.school_component(); }
  // Either may be null.
  const cfg::BuildingSchoolMain* schoolMainCfg() const;
  const cfg::BuildingSchoolSingle* schoolLevelCfg() const;
  static int GetBaseTeach(int artValue);
};

}  // namespace qelmara
