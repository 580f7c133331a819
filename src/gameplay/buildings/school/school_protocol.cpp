/*
 * Runs the schools' year and the orders given to them: enrolling and dropping students, seating
 * teachers, and raising teaching stars and school levels. A teacher is recorded twice, as a seat
 * in the school and as a duty on the person, and appointing or clearing one has to keep the two in
 * step. A student is known by the school's list, while the person carries just a preferred art.
 * Year-end settlement pays experience to the listed students; yearly enrollment empties the lists
 * and refills them by priority. Placement by hand and the yearly pass both end in
 * TryEnrollStudent.
 */
#include "gameplay/buildings/school/school_protocol.h"

#include <algorithm>
#include <vector>
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_school_teach_star.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

namespace {

// Id 0 marks an empty seat, so it gives nobody without asking the manager.
RoleBasic* FindRole(RoleId roleId) { return roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr; }

bool IsLiving(const RoleBasic* role) { return role != nullptr && !role->isDead(); }

std::vector<BuildSchool*> Schools() { return BuildManager::Instance().GetSchoolBuildList(); }

BuildSchool* FindSchool(BuildUnitId unitId) { return BuildManager::Instance().GetSchoolBuild(unitId); }

// A school still under construction is not open, however many seats its level row grants.
bool IsOpen(const BuildSchool& school) { return school.IsConstructionComplete() && school.HasFreeStudentSeat(); }
// A teacher's duty sends him to a school of his art each spring, and that is often his own.
bool TeachesAt(const RoleBasic& person, const BuildSchool& school) {
  return person.isSchoolTeacher() && person.schoolTeachBuildUnitId() == school.unitId();
}

bool IsPlayerMember(const RoleBasic& role) {
  const Family* player = FamilyManager::Instance().myFamily();
  return player != nullptr && role.familyId() == player->familyId();
}

void PublishSchool(SchoolEvent::EventType type, BuildUnitId unitId) { Publish(SchoolEvent{type, unitId}); }

// None and All do not name a single art, so neither can lead to a school.
std::optional<cfg::AttrType> AsArt(cfg::AttrType art) {
  if (art == cfg::AttrType::None || art == cfg::AttrType::All) return std::nullopt;
  return art;
}

// Takes the person out of other posts before a new one is given. Teaching seats are searched
// without testing a flag first; the other posts are cleared only when the role reports them. A
// place as a student is left alone here.
void ReleaseOtherDuties(const RoleBasic& role) {
  const RoleId id = role.id();
  SchoolProtocol::ClearTeacherHeldByRole(id);
  if (role.familyOffice()) FamilyProtocol::ClearOfficesHeldByRole(id);
  if (role.isResearcher()) ScienceProtocol::ClearResearcherHeldByRole(id);
  if (role.managedBuildingUnitId() != 0) BuildProtocol::ClearLeaderHeldByRole(id);
  if (role.internalPostId() != 0) DomesticStaffProtocol::ClearHeldByRole(id);
  if (role.isSocialTrain()) ButlerProtocol::ClearSocialTrainHeldByRole(id);
  if (role.isHomeRest()) ButlerProtocol::ClearHomeRestHeldByRole(id);
}

}  // namespace

// ---- The year

void SchoolProtocol::SettleAllSchoolsYearEnd() {
  for (BuildSchool* school : Schools()) SettleSchoolYearEnd(*school);
}

void SchoolProtocol::SettleSchoolYearEnd(BuildSchool& school) {
  if (school.studentCount() == 0) return;
  // Worked out once and given in full to each living student: with an amount of 12, three students
  // gain 12 each, not 4.
  const int amount = school.CalcYearTeachAmount();
  if (amount < 1) return;
  // Gaining experience publishes events; walk a copy.
  const std::vector<RoleId> students(school.studentIdList().begin(), school.studentIdList().end());
  for (const RoleId id : students) {
    // The dead may still be on the list at year end; they are skipped, not removed.
    if (IsLiving(FindRole(id))) RoleProtocol::AddAttrExp(id, school.attrType(), amount);
  }
}

void SchoolProtocol::DispatchYearEnrollment() {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return;
  // Must come before enrolling: last year's names would fill the seats, and TryEnrollStudent would
  // refuse the same people as already studying. Without a player family the lists stay as they
  // are.
  ClearAllStudentRosters();

  std::vector<RoleBasic*> candidates;
  for (const RoleId id : player->livingRoleList()) {
    RoleBasic* role = FindRole(id);
    if (IsLiving(role) && role->yearAge() >= GlobalDefines::学堂就读最低年龄) candidates.push_back(role);
  }
  // The sort is stable, so candidates that compare equal keep their order in the family list.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const RoleBasic* a, const RoleBasic* b) { return CompareEnrollmentPriority(*a, *b); });

  for (const RoleBasic* candidate : candidates) {
    if (!HasAnyOpenSchoolSeat()) break;
    BuildSchool* school = nullptr;
    if (HasSchoolEnrollFocus(*candidate)) {
      // There is no fallback to another art. If no school of the preferred one is open, the
      // candidate goes without a place this year.
      school = FindOpenSchoolByAttr(candidate->schoolEnrollPref());
    } else if (IsFormalDuty(*candidate)) {
      // A duty without a usable art leaves the school null, and the candidate is passed over.
      if (const auto art = TryGetFormalDutyAttr(*candidate)) school = FindOpenSchoolByAttr(*art);
    } else {
      const BuildUnitId picked = PickRandomOpenSchoolUnitId();
      if (picked == 0) break;
      school = FindSchool(picked);
    }
    // Truancy is rolled only once a school is found. A truant takes no seat, so it stays free for
    // the next candidate.
    if (school == nullptr || RollTruant()) continue;
    // The result is not needed: a teacher matched with his own school is refused here and the loop
    // moves on.
    TryEnrollStudent(school, candidate, /*publish=*/false);
  }
}

// ---- Students

bool SchoolProtocol::AddStudent(BuildUnitId schoolUnitId, RoleId roleId) {
  RoleBasic* role = FindRole(roleId);
  if (!IsLiving(role)) return Refuse(RoleProtocol::NoSuchRoleTip);
  if (!IsPlayerMember(*role)) return Refuse("只能安排本族成员");
  if (IsRoleStudyingAnywhere(roleId)) return Refuse(role->fullName() + " 已在学堂就读");
  if (role->yearAge() < GlobalDefines::学堂就读最低年龄) return Refuse(role->fullName() + " 年龄不符合就读条件");
  // Passing this also proves that the school exists, so the pointer found next can be used without
  // a test.
  if (const Refusal refusal = StudentSeatRefusal(schoolUnitId)) return Refuse(*refusal);
  BuildSchool* school = FindSchool(schoolUnitId);
  if (TeachesAt(*role, *school)) return Refuse(role->fullName() + " 在本学堂任教");
  // The tests above give the player an exact reason. What they do not cover, such as an unfinished
  // building, ends in this general message.
  if (!TryEnrollStudent(school, role, /*publish=*/true)) return Refuse("安排失败");
  // The next enrollment keeps the person here.
  role->SetSchoolEnrollPref(school->attrType());
  return true;
}

Refusal SchoolProtocol::StudentSeatRefusal(BuildUnitId schoolUnitId) {
  const BuildSchool* school = FindSchool(schoolUnitId);
  if (school == nullptr) return BuildProtocol::NoSuchBuildTip;
  if (!school->HasFreeStudentSeat()) return "学生席位已满";
  return std::nullopt;
}

bool SchoolProtocol::DropStudent(BuildUnitId schoolUnitId, RoleId roleId) {
  if (roleId == 0) return false;
  BuildSchool* school = FindSchool(schoolUnitId);
  if (school == nullptr || !school->RemoveStudentId(roleId)) return Refuse("该角色未在本学堂就读");
  // The id is already off the list, so a dead student can be dropped too; only a living one loses
  // the preference and has his favor changed.
  if (RoleBasic* role = FindRole(roleId); IsLiving(role)) {
    // Otherwise the next yearly enrollment would still seek a school of that art for him.
    role->ClearSchoolEnrollPref();
    RoleProtocol::ApplyFavorModifier(roleId, GlobalDefines::角色好感_退学);
  }
  PublishSchool(SchoolEvent::EventType::StudentChange, schoolUnitId);
  PlayRewardSound();
  ShowTips("退学成功");
  return true;
}

void SchoolProtocol::ClearStudentHeldByRole(RoleId roleId) {
  if (roleId == 0) return;
  for (BuildSchool* school : Schools()) {
    // Quieter than DropStudent: there is no tip, sound or favor change, and the preferred art is
    // kept.
    if (school->RemoveStudentId(roleId)) PublishSchool(SchoolEvent::EventType::StudentChange, school->unitId());
  }
}

// ---- Teachers

bool SchoolProtocol::AppointTeacher(BuildUnitId schoolUnitId, int seat, RoleId roleId) {
  BuildSchool* school = FindSchool(schoolUnitId);
  if (school == nullptr) return Refuse(BuildProtocol::NoSuchBuildTip);
  if (!school->IsTeacherSlotUnlocked(seat)) return Refuse(RoleDutyHelper::LockedSeatTip);
  RoleBasic* role = FindRole(roleId);
  if (const Refusal refusal = RoleDutyHelper::AppointeeRefusal(role, FamilyManager::Instance().myFamilyId())) {
    return Refuse(*refusal);
  }
  if (!role->isAdult()) return Refuse("未成年不可任老师");
  school->EnsureTeacherSlots();
  // Seat and duty both agree already, so nothing is released or published. If only one of them
  // matches, the code goes on and writes both again.
  if (school->GetTeacherId(seat) == roleId && role->schoolTeachBuildUnitId() == schoolUnitId) return true;

  // Has to run before the new seat and duty are written, because it clears this person's teaching
  // seats and duty and would wipe them. It may empty this very seat, in which case the next line
  // finds no former teacher.
  ReleaseOtherDuties(*role);
  if (RoleBasic* former = FindRole(school->GetTeacherId(seat))) former->ClearSchoolTeacherDuty();
  school->SetTeacherId(seat, roleId);
  role->SetSchoolTeacherDuty(schoolUnitId);
  PublishSchool(SchoolEvent::EventType::TeacherChange, schoolUnitId);
  // A pupil made teacher leaves the roll: one person is not taught by himself in a seat another could have.
  if (school->RemoveStudentId(roleId)) PublishSchool(SchoolEvent::EventType::StudentChange, schoolUnitId);
  return true;
}

bool SchoolProtocol::ClearTeacher(BuildUnitId schoolUnitId, int seat) {
  BuildSchool* school = FindSchool(schoolUnitId);
  if (school == nullptr) return false;
  school->EnsureTeacherSlots();
  const RoleId formerId = school->GetTeacherId(seat);
  // An empty seat counts as success, and so does a seat number out of range, since GetTeacherId
  // gives 0 for it.
  if (formerId == 0) return true;
  school->SetTeacherId(seat, 0);
  // The duty is cleared only if it points to this school, so that a leftover seat entry cannot
  // cost the person a post at another one.
  if (RoleBasic* former = FindRole(formerId); former != nullptr && former->schoolTeachBuildUnitId() == schoolUnitId) {
    former->ClearSchoolTeacherDuty();
  }
  PublishSchool(SchoolEvent::EventType::TeacherChange, schoolUnitId);
  return true;
}

void SchoolProtocol::ClearTeacherHeldByRole(RoleId roleId) {
  if (roleId == 0) return;
  for (BuildSchool* school : Schools()) {
    school->EnsureTeacherSlots();
    // Walks the whole list, including seats that the level does not open, and does not stop at the
    // first match, so an id found in several seats is removed from each.
    for (int seat = 0; seat < school->teacherIdList().size(); ++seat) {
      if (school->GetTeacherId(seat) != roleId) continue;
      school->SetTeacherId(seat, 0);
      PublishSchool(SchoolEvent::EventType::TeacherChange, school->unitId());
    }
  }
  // Runs even when no seat held the person, which also removes a duty left without a seat.
  if (RoleBasic* role = FindRole(roleId)) role->ClearSchoolTeacherDuty();
}

bool SchoolProtocol::CanAssignTeacher(BuildUnitId schoolUnitId) {
  BuildSchool* school = FindSchool(schoolUnitId);
  if (school == nullptr || !school->IsConstructionComplete()) return false;
  school->EnsureTeacherSlots();
  for (int seat = 0; seat < school->teacherSlot() && seat < school->teacherIdList().size(); ++seat) {
    // A seat whose teacher is dead or not found counts as vacant. The first vacancy settles the
    // answer, because the rest depends on the family and not on the seat.
    if (!IsLiving(FindRole(school->GetTeacherId(seat)))) {
      const Family* player = FamilyManager::Instance().myFamily();
      return player != nullptr && player->HasIdleAssignableSchoolTeacher();
    }
  }
  return false;
}

bool SchoolProtocol::CanAssignTeacherSlot(BuildUnitId schoolUnitId, int seat) {
  BuildSchool* school = FindSchool(schoolUnitId);
  if (school == nullptr || !school->IsConstructionComplete() || !school->IsTeacherSlotUnlocked(seat)) return false;
  // Needs no padding first: a seat missing from the list reads as 0 and so as vacant.
  if (IsLiving(FindRole(school->GetTeacherId(seat)))) return false;
  const Family* player = FamilyManager::Instance().myFamily();
  return player != nullptr && player->HasIdleAssignableSchoolTeacher();
}

Refusal SchoolProtocol::TeachStarRefusal(RoleId roleId) {
  const RoleBasic* role = FindRole(roleId);
  if (!IsLiving(role)) return RoleProtocol::NoSuchRoleTip;
  if (BuildSchool::GetTeachStar(role) >= BuildSchool::GetMaxTeachStar()) return "已满星";
  return std::nullopt;
}

bool SchoolProtocol::UpgradeTeachStar(RoleId roleId) {
  if (const Refusal refusal = TeachStarRefusal(roleId)) return Refuse(*refusal);
  RoleBasic* role = FindRole(roleId);
  const int star = BuildSchool::GetTeachStar(role);
  // The price is on the row of the star to be reached: going from 2 to 3 pays what row 3 asks. If
  // that row is missing, the call ends before payment.
  const cfg::SchoolTeachStar* next = Table<cfg::TbSchoolTeachStar>().GetOrDefault(star + 1);
  if (next == nullptr) return false;
  if (!ItemProtocol::CheckItemEnough(next->UpgradeCost)) return false;
  if (!ItemManager::Instance().TryRemoveItem(next->UpgradeCost)) return false;

  role->SetTeachStar(star + 1);
  PlayRewardSound();
  // A person who teaches nowhere can gain a star as well; the event then carries unit id 0.
  PublishSchool(SchoolEvent::EventType::TeachStarUp, role->isSchoolTeacher() ? role->schoolTeachBuildUnitId() : 0);
  return true;
}

bool SchoolProtocol::UpgradeSchool(BuildUnitId schoolUnitId) {
  if (!BuildManager::Instance().CheckUpgradeSchool(schoolUnitId)) return false;
  BuildSchool* school = FindSchool(schoolUnitId);
  const std::optional<cfg::ItemPrice> price = school->GetUpgradeConsume();
  // There is no price at the top level, which ends the call here. Payment is the last test, so a
  // false result means that the level has not changed.
  if (!price || !ItemManager::Instance().TryRemoveItem(*price)) return false;

  school->SetBuildLv(school->level() + 1);
  // Drawn after the level is stored, so that the map can show the new one.
  MapDrawer::DrawBuild(schoolUnitId);
  PlayRewardSound();
  ShowTips("升级成功");
  PublishSchool(SchoolEvent::EventType::Upgrade, schoolUnitId);
  return true;
}

// ---- Enrollment rules

int SchoolProtocol::GetPageBoyTruancyReducePercent() {
  return DomesticStaffHelper::GetTotalContribute(DomesticStaffDefines::PostId_书童);
}

int SchoolProtocol::GetCurrentTruancyPercent() {
  // The reduction is taken off in percentage points and stops at 0: a base of 20 less 5 gives 15,
  // and less 25 gives 0, not -5.
  return std::max(GlobalDefines::学堂基础逃学率 - GetPageBoyTruancyReducePercent(), 0);
}

bool SchoolProtocol::RollTruant() { return GameRng::ChancePercent(GetCurrentTruancyPercent()); }

// Repeats the age, study and seat checks, so callers need not have made them. The seat limit is
// held here, since AddStudentId would add past it. False comes back without a tip; the caller
// decides what to tell the player.
bool SchoolProtocol::TryEnrollStudent(BuildSchool* school, const RoleBasic* person, bool publish) {
  if (school == nullptr || !IsLiving(person)) return false;
  if (person->yearAge() < GlobalDefines::学堂就读最低年龄 || IsRoleStudyingAnywhere(person->id())) return false;
  if (!IsOpen(*school) || TeachesAt(*person, *school)) return false;
  school->AddStudentId(person->id());
  if (publish) PublishSchool(SchoolEvent::EventType::StudentChange, school->unitId());
  return true;
}

// Social training and home rest are duties that do not count here, so people on them are enrolled
// like those without a post.
bool SchoolProtocol::IsFormalDuty(const RoleBasic& person) {
  return person.hasDuty() && !person.isSocialTrain() && !person.isHomeRest();
}

std::optional<cfg::AttrType> SchoolProtocol::TryGetFormalDutyAttr(const RoleBasic& person) {
  if (!IsFormalDuty(person)) return std::nullopt;
  switch (person.dutyKind()) {
    case RoleDutyKind::Steward: {
      // The art is the attribute that the managed building asks of its steward; without a host
      // there is none.
      const auto host = BuildStewardHost::Resolve(person.managedBuildingUnitId());
      return host != nullptr ? AsArt(host->needProperty()) : std::nullopt;
    }
    case RoleDutyKind::FamilyOffice: {
      const auto office = person.familyOffice();
      const cfg::FamilyOffice* row = office ? Table<cfg::TbFamilyOffice>().GetDataByoffice_type(*office) : nullptr;
      return row != nullptr ? AsArt(row->AttrType) : std::nullopt;
    }
    case RoleDutyKind::Researcher:
      return cfg::AttrType::书;
    case RoleDutyKind::SchoolTeacher: {
      // Leads to the art of the school where the person teaches, so the search may return that
      // same school, which TryEnrollStudent then refuses.
      const BuildSchool* school = FindSchool(person.schoolTeachBuildUnitId());
      return school != nullptr ? AsArt(school->attrType()) : std::nullopt;
    }
    case RoleDutyKind::InternalPost: {
      const cfg::InternalPost* row = DomesticStaffHelper::GetPostCfg(person.internalPostId());
      return row != nullptr ? AsArt(row->AttrType) : std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

int SchoolProtocol::GetEnrollmentTier(const RoleBasic& person) {
  // Tested first, so a person with both a preferred art and a formal duty is in tier 0.
  // DispatchYearEnrollment tests in the same order, and the two must stay alike.
  if (HasSchoolEnrollFocus(person)) return 0;
  return IsFormalDuty(person) ? 1 : 2;
}

bool SchoolProtocol::CompareEnrollmentPriority(const RoleBasic& a, const RoleBasic& b) {
  const int tierA = GetEnrollmentTier(a);
  const int tierB = GetEnrollmentTier(b);
  // Tier outranks weight: tier 1 with weight 5 goes before tier 2 with weight 90. Within a tier
  // the heavier goes first, and at equal weight the younger.
  if (tierA != tierB) return tierA < tierB;
  const int weightA = FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(&a);
  const int weightB = FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(&b);
  if (weightA != weightB) return weightA > weightB;
  return a.yearAge() < b.yearAge();
}

bool SchoolProtocol::HasAnyOpenSchoolSeat() {
  return std::ranges::any_of(Schools(), [](const BuildSchool* school) { return IsOpen(*school); });
}

BuildSchool* SchoolProtocol::FindOpenSchoolByAttr(cfg::AttrType art) {
  for (BuildSchool* school : Schools()) {
    // The first match in list order wins, so among schools of one art the earlier one fills up
    // before the next gets a student.
    if (IsOpen(*school) && school->attrType() == art) return school;
  }
  return nullptr;
}

BuildUnitId SchoolProtocol::PickRandomOpenSchoolUnitId() {
  std::vector<BuildUnitId> open;
  for (const BuildSchool* school : Schools()) {
    if (IsOpen(*school)) open.push_back(school->unitId());
  }
  // Leaves before the draw, whose upper bound would be -1 for an empty list. Three open schools
  // draw from 0 to 2.
  if (open.empty()) return 0;
  return open[GameRng::Range(0, static_cast<int>(open.size()) - 1)];
}

void SchoolProtocol::ClearAllStudentRosters() {
  // Publishes no event, and teachers keep their seats.
  for (BuildSchool* school : Schools()) school->ClearStudents();
}

bool SchoolProtocol::IsRoleStudyingAnywhere(RoleId roleId) {
  if (roleId == 0) return false;
  return std::ranges::any_of(Schools(), [roleId](const BuildSchool* school) { return school->HasStudent(roleId); });
}

bool SchoolProtocol::HasSchoolEnrollFocus(const RoleBasic& person) {
  // A preference of None or All counts as no focus, so the person is placed by duty or at random.
  return AsArt(person.schoolEnrollPref()).has_value();
}

}  // namespace qelmara
