// FamilyProtocol's appointments. A holder is recorded on the family and on the person, and these
// commands keep the two in step.

#include "config/tables/tb_family_office.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// The first failing check decides the tip. The role is dereferenced only after AppointeeRefusal,
// so a null role has to be refused there.
bool CheckAppointment(const Family* family, cfg::FamilyOfficeType office, const RoleBasic* role) {
  if (family == nullptr || !family->HasEstate()) return Refuse("本族暂无职司");
  if (!FamilyOfficeHelper::IsOfficeUnlocked(family)) return Refuse("门第达到寒门后方可分配职司");
  if (Table<cfg::TbFamilyOffice>().GetDataByoffice_type(office) == nullptr) return Refuse("无效职司");
  if (const Refusal refusal = RoleDutyHelper::AppointeeRefusal(role, family->familyId())) return Refuse(*refusal);
  if (!role->isAdult()) return Refuse("未成年不可任职司");
  if (FamilyFactionHelper::IsServantHouseMember(role)) return Refuse("仆家不可任职司");
  return true;
}

// A person keeps one duty at a time. Family offices are absent here because AppointOffice releases
// the old one itself.
void GiveUpOtherDuties(const RoleBasic& role) {
  const RoleId id = role.id();
  if (role.managedBuildingUnitId() != 0) BuildProtocol::ClearLeaderHeldByRole(id);
  if (role.isResearcher()) ScienceProtocol::ClearResearcherHeldByRole(id);
  if (role.isSchoolTeacher()) SchoolProtocol::ClearTeacherHeldByRole(id);
  if (role.internalPostId() != 0) DomesticStaffProtocol::ClearHeldByRole(id);
  if (role.isSocialTrain()) ButlerProtocol::ClearSocialTrainHeldByRole(id);
  if (role.isHomeRest()) ButlerProtocol::ClearHomeRestHeldByRole(id);
}

}  // namespace

bool FamilyProtocol::AppointOffice(cfg::FamilyOfficeType office, RoleId roleId) {
  Family* family = FamilyManager::Instance().myFamily();
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (!CheckAppointment(family, office, role)) return false;
  // Both records must agree before the call counts as already done. If only the family names this
  // person, the steps below write both again.
  if (family->GetOfficeRoleId(office) == roleId && role->familyOffice() == office) return true;

  // `previous` is a copy, so clearing the person's record does not disturb it. When the holder of
  // one office moves to another, the first slot is emptied here, the second holder is dismissed
  // below, and listeners get a single event.
  if (const auto previous = role->familyOffice()) ClearOfficeInternal(*family, *previous);
  GiveUpOtherDuties(*role);
  // The sitting holder has to go before the slot is overwritten, or that person would still carry
  // the office with no family record behind it.
  ClearOfficeInternal(*family, office);
  family->SetOfficeRoleId(office, roleId);
  role->SetFamilyOffice(office);
  Publish(FamilyOfficeChangedEvent{});
  return true;
}

// A vacant office gives false and no event.
bool FamilyProtocol::ClearOffice(cfg::FamilyOfficeType office) {
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !ClearOfficeInternal(*family, office)) return false;
  Publish(FamilyOfficeChangedEvent{});
  return true;
}

// Publishes nothing, so that AppointOffice can call it twice and announce the change once. The
// result tells whether the slot was filled, even if its holder can no longer be found.
bool FamilyProtocol::ClearOfficeInternal(Family& family, cfg::FamilyOfficeType office) {
  const RoleId holderId = family.GetOfficeRoleId(office);
  if (holderId == 0) return false;
  RoleBasic* holder = RoleManager::Instance().GetRole(holderId);
  // The person's record is cleared only if it names this same office, so another office held
  // meanwhile is kept.
  if (holder != nullptr && holder->familyOffice() == office) holder->ClearFamilyOffice();
  family.SetOfficeRoleId(office, 0);
  return true;
}

// Starts from the person rather than the slot, and uses the person's own family, which need not be
// the player's.
void FamilyProtocol::ClearOfficesHeldByRole(RoleId roleId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || !role->familyOffice()) return;

  const cfg::FamilyOfficeType office = *role->familyOffice();
  Family* family = FamilyManager::Instance().GetFamily(role->familyId());
  // The slot is emptied only while it still names this person, so a successor keeps the post. The
  // person's record is cleared either way.
  if (family != nullptr && family->GetOfficeRoleId(office) == roleId) {
    family->SetOfficeRoleId(office, 0);
  }
  role->ClearFamilyOffice();
  Publish(FamilyOfficeChangedEvent{});
}

}  // namespace qelmara
