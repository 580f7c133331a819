/*
 * Answers what a school can hold and how much it teaches, by joining its config rows with the
 * teacher and student ids in its component. Teacher ids sit at fixed seat positions, with 0 for an
 * empty seat, while student ids form a plain list without gaps. The yearly amount turns each
 * seated teacher's attribute into a base value, scales it by his star's efficiency and adds up the
 * results. Missing rows give fallback values instead of failing.
 */
#include "gameplay/buildings/school/build_school.h"

#include <algorithm>
#include <cmath>
#include "base/ranges.h"
#include "config/tables/tb_building_school_main.h"
#include "config/tables/tb_building_school_single.h"
#include "config/tables/tb_school_teach_base.h"
#include "config/tables/tb_school_teach_star.h"
#include "core/global_defines.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

namespace {

// The efficiency of a star that has no row.
constexpr int kMissingStarEfficiency = 50;

// Returns the level of the first row that passes the test, so the rows must run from low level to
// high. If none passes, the last row's level comes back, which a caller cannot tell from a real
// match.
template <typename Seats>
int FirstLevelWhere(Seats seatsOf) {
  const auto& rows = Table<cfg::TbBuildingSchoolSingle>().DataList();
  if (rows.empty()) return 1;
  for (const cfg::BuildingSchoolSingle& row : rows) {
    if (seatsOf(row)) return row.Level;
  }
  return rows.back().Level;
}

}  // namespace

const cfg::BuildingSchoolMain* BuildSchool::schoolMainCfg() const {
  return Table<cfg::TbBuildingSchoolMain>().GetOrDefault(buildId());
}

const cfg::BuildingSchoolSingle* BuildSchool::schoolLevelCfg() const {
  return Table<cfg::TbBuildingSchoolSingle>().GetOrDefault(level());
}

cfg::AttrType BuildSchool::attrType() const {
  const cfg::BuildingSchoolMain* row = schoolMainCfg();
  return row != nullptr ? row->AttrType : cfg::AttrType::None;
}

std::string BuildSchool::attrName() const { return cfg::ToString(attrType()); }

std::string BuildSchool::schoolName() const {
  const cfg::BuildingSchoolMain* row = schoolMainCfg();
  return row != nullptr && !row->Name.empty() ? row->Name : buildName();
}

int BuildSchool::teacherSlot() const {
  const cfg::BuildingSchoolSingle* row = schoolLevelCfg();
  return row != nullptr ? row->TeacherSlot : 0;
}

int BuildSchool::studentCapacity() const {
  const cfg::BuildingSchoolSingle* row = schoolLevelCfg();
  return row != nullptr ? row->StudentCapacity : 0;
}

int BuildSchool::teacherAssignedCount() const {
  // The list is padded to the full seat count, which may exceed what this level opens, and is
  // shorter if never padded. The smaller bound covers both cases.
  const int seats = std::min(teacherSlot(), teacherIdList().size());
  int count = 0;
  for (int seat = 0; seat < seats; ++seat) {
    if (teacherIdList()[seat] != 0) ++count;
  }
  return count;
}

bool BuildSchool::HasStudent(RoleId roleId) const { return Contains(studentIdList(), roleId); }

// Zeros are added at the end only, so ids already seated keep their positions.
void BuildSchool::EnsureTeacherSlots() {
  auto& seats = *schoolComponent().mutable_teacher_id_list();
  while (seats.size() < GlobalDefines::SCHOOL_TEACHER_MAX_COUNT) seats.Add(0);
}

RoleId BuildSchool::GetTeacherId(int seat) const {
  // A seat beyond the list reads as empty, so this also works before padding.
  return seat >= 0 && seat < teacherIdList().size() ? teacherIdList()[seat] : 0;
}

void BuildSchool::SetTeacherId(int seat, RoleId roleId) {
  if (seat < 0 || seat >= GlobalDefines::SCHOOL_TEACHER_MAX_COUNT) return;
  // The indexed write needs an existing entry, so padding comes first. Writing 0 empties the seat.
  EnsureTeacherSlots();
  schoolComponent().set_teacher_id_list(seat, roleId);
}

void BuildSchool::AddStudentId(RoleId roleId) {
  // A repeated id is ignored, but capacity is not checked here; the caller has to do that.
  if (!HasStudent(roleId)) schoolComponent().add_student_id_list(roleId);
}

bool BuildSchool::RemoveStudentId(RoleId roleId) {
  auto& students = *schoolComponent().mutable_student_id_list();
  const auto found = std::find(students.begin(), students.end(), roleId);
  if (found == students.end()) return false;
  // Later students move up one place, so a student's index is not a lasting seat.
  students.erase(found);
  return true;
}

bool BuildSchool::IsTeacherSlotUnlocked(int seat) const { return seat >= 0 && seat < teacherSlot(); }

bool BuildSchool::IsStudentSlotUnlocked(int index) const { return index >= 0 && index < studentCapacity(); }

int BuildSchool::GetTeacherUnlockLevel(int seat) {
  // Seats count from 0: seat 2 opens at the first level with a TeacherSlot of 3 or more.
  return FirstLevelWhere([seat](const cfg::BuildingSchoolSingle& row) { return row.TeacherSlot > seat; });
}

int BuildSchool::GetStudentUnlockLevel(int index) {
  return FirstLevelWhere([index](const cfg::BuildingSchoolSingle& row) { return row.StudentCapacity > index; });
}

int BuildSchool::GetTeachStar(const RoleBasic* person) {
  return person != nullptr ? std::max(person->teachStar(), 1) : 1;
}

int BuildSchool::GetMaxTeachStar() {
  const auto& rows = Table<cfg::TbSchoolTeachStar>().DataList();
  // Takes the last row as the highest star, so the table must be in ascending order.
  return rows.empty() ? GlobalDefines::SCHOOL_TEACH_STAR_MAX : rows.back().Star;
}

int BuildSchool::GetBaseTeach(int artValue) {
  int best = 0;
  for (const cfg::SchoolTeachBase& row : Table<cfg::TbSchoolTeachBase>().DataList()) {
    // Takes the best row whose threshold is met, whatever the row order. With thresholds 0, 40 and
    // 80 worth 2, 5 and 9, an attribute of 50 gives 5.
    if (row.NeedMinAttr <= artValue) best = std::max(best, row.BaseTeach);
  }
  return best;
}

int BuildSchool::CalcTeacherEffectiveTeach(const RoleBasic* person, cfg::AttrType art) {
  if (person == nullptr || person->isDead()) return 0;
  const int base = GetBaseTeach(person->GetAttr(art));
  if (base <= 0) return 0;
  const cfg::SchoolTeachStar* star = Table<cfg::TbSchoolTeachStar>().GetOrDefault(GetTeachStar(person));
  const int efficiency = star != nullptr ? star->Efficiency : kMissingStarEfficiency;
  // Rounds up, so a small product still teaches something: base 5 at efficiency 50 is 2.5 and
  // counts as 3.
  return static_cast<int>(std::ceil(static_cast<float>(base * efficiency) / 100.0f));
}

int BuildSchool::CalcYearTeachAmount() {
  EnsureTeacherSlots();
  const int seats = std::min(teacherSlot(), teacherIdList().size());
  int amount = 0;
  for (int seat = 0; seat < seats; ++seat) {
    const RoleId teacherId = teacherIdList()[seat];
    // An id whose person is dead or not found adds 0, as CalcTeacherEffectiveTeach accepts null.
    if (teacherId != 0) amount += CalcTeacherEffectiveTeach(RoleManager::Instance().GetRole(teacherId), attrType());
  }
  return amount;
}

const cfg::BuildingSchoolSingle* BuildSchool::GetNextLevelCfg() const {
  if (level() >= maxLevel()) return nullptr;
  return Table<cfg::TbBuildingSchoolSingle>().GetOrDefault(level() + 1);
}

std::optional<cfg::ItemPrice> BuildSchool::GetUpgradeConsume() const {
  const cfg::BuildingSchoolSingle* next = GetNextLevelCfg();
  // The price stands on the row of the level to be reached, not on the current one.
  return next != nullptr ? std::optional(next->LvUpNeedConsume) : std::nullopt;
}

}  // namespace qelmara
