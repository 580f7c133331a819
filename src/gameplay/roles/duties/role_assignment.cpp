// The wrapper's duty, school values and yearly place.

#include <utility>

#include "base/rounding.h"
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

msg::RoleDuty& EnsureDuty(RoleBasic& role) { return RoleInfoExtensions::EnsureDuty(role.MainInfo()); }

// To be called after each change of duty, since the family caches who is idle. A person without a
// family has no such cache to drop.
void ForgetWhoIsIdle(Family* family) {
  if (family != nullptr) family->InvalidateIdleAssignableLeaderCache();
}

}  // namespace

BuildUnitId RoleBasic::managedBuildingUnitId() const { return duty().steward().managed_building_unit_id(); }

// Empty for a person in another kind of duty, which keeps "no office" apart from an office whose
// number is 0.
std::optional<cfg::FamilyOfficeType> RoleBasic::familyOffice() const {
  if (!duty().has_family_office()) return std::nullopt;
  return static_cast<cfg::FamilyOfficeType>(duty().family_office().office_type());
}

BuildUnitId RoleBasic::schoolTeachBuildUnitId() const { return duty().school_teacher().school_build_unit_id(); }

void RoleBasic::SetManagedBuildingUnitId(BuildUnitId unitId) {
  // The kinds of duty share one protobuf oneof, so choosing the steward drops whatever was held
  // before. The other setters work the same way, and none needs ClearDuty first.
  EnsureDuty(*this).mutable_steward()->set_managed_building_unit_id(unitId);
  OnDutyTaken();
}

void RoleBasic::SetFamilyOffice(cfg::FamilyOfficeType office) {
  EnsureDuty(*this).mutable_family_office()->set_office_type(static_cast<int>(office));
  OnDutyTaken();
}

void RoleBasic::SetResearcherDuty(int slotIndex) {
  EnsureDuty(*this).mutable_researcher()->set_slot_index(slotIndex);
  OnDutyTaken();
}

void RoleBasic::SetSchoolTeacherDuty(BuildUnitId schoolUnitId) {
  EnsureDuty(*this).mutable_school_teacher()->set_school_build_unit_id(schoolUnitId);
  OnDutyTaken();
}

void RoleBasic::SetInternalPost(int postId) {
  EnsureDuty(*this).mutable_internal_post()->set_post_id(postId);
  OnDutyTaken();
}

void RoleBasic::SetSocialTrainDuty() {
  // This kind has nothing to fill in; asking for the mutable message is what selects it.
  EnsureDuty(*this).mutable_social_train();
  OnDutyTaken();
}

void RoleBasic::SetHomeRestDuty() {
  EnsureDuty(*this).mutable_home_rest();
  OnDutyTaken();
}

// Runs last in each setter, because the lock rule reads the stored post. A steward with a locked
// seat who becomes a researcher ends up unlocked; one who becomes the butler ends up locked.
void RoleBasic::OnDutyTaken() {
  DutyLockHelper::OnDutyAssigned(this);
  ForgetWhoIsIdle(family());
}

// Acts only while the person still holds the kind that the caller means to end. Ending a
// researcher's duty for someone who has since become a steward changes nothing.
void RoleBasic::ClearDuty(RoleDutyKind onlyKind) {
  if (dutyKind() != onlyKind) return;
  EnsureDuty(*this).clear_kind();
  // The flag is kept in the assignment record and not in the duty, so clearing the kind would
  // leave it behind.
  DutyLockHelper::ClearLock(this);
  ForgetWhoIsIdle(family());
}

void RoleBasic::SetDutyLocked(bool locked) { RoleInfoExtensions::EnsureAssignment(*mainInfo_).set_duty_locked(locked); }

void RoleBasic::SetTeachStar(int star) {
  // Values outside the range are pulled to its ends, so -1 is stored as 0.
  mainInfo_->set_teach_star(Clamp(star, 0, GlobalDefines::SCHOOL_TEACH_STAR_MAX));
}

void RoleBasic::SetSchoolEnrollPref(cfg::AttrType art) {
  // Wishing for all arts is stored as having no preference.
  const cfg::AttrType preference = art == cfg::AttrType::All ? cfg::AttrType::None : art;
  mainInfo_->set_school_enroll_pref(static_cast<msg::SixArtsAttr>(preference));
}

BuildUnitId RoleBasic::placeBuildUnitId() const { return place().build_unit_id(); }

void RoleBasic::SetPlace(int placeId, BuildUnitId buildUnitId) {
  msg::RolePlace& place = RoleInfoExtensions::EnsurePlace(*mainInfo_);
  place.set_place_id(placeId);
  place.set_build_unit_id(buildUnitId);
}

// The places of a clan's dead are cleared each year too, and a save packs again a dead person's record only when it was
// reached for writing.
void RoleBasic::ClearPlace() {
  // Either half alone is enough to need clearing, as the two are written separately.
  if (placeId() != 0 || placeBuildUnitId() != 0) SetPlace(0, 0);
}

}  // namespace qelmara
