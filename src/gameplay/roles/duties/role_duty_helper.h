#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "config/enums/family_office_type.h"
#include "core/refusal.h"

namespace qelmara {

class RoleBasic;

// The words for what a person does, and for moving them from one seat to another. A name that cannot be found is empty.
class RoleDutyHelper {
 public:
  static constexpr char LockedSeatTip[] = "席位未解锁";
  static constexpr char FullSeatTip[] = "席位已满";

  // Whom a post of the family may take: one of its living members.
  static Refusal AppointeeRefusal(const RoleBasic* role, FamilyId familyId);

  static std::string GetDisplayText(const RoleBasic* role);

  static std::string GetDutyCfgName(int dutyId);

  // Whether taking that seat would move the person out of another.
  static bool NeedsReplaceConfirmForSteward(const RoleBasic* role, BuildUnitId unitId);
  static bool NeedsReplaceConfirmForOffice(const RoleBasic* role, cfg::FamilyOfficeType office);
  static bool NeedsReplaceConfirmForResearcher(const RoleBasic* role, int slotIndex);
  static bool NeedsReplaceConfirmForSchoolTeacher(const RoleBasic* role, BuildUnitId schoolUnitId);
  static bool NeedsReplaceConfirmForInternalPost(const RoleBasic* role, int postId);

  static std::string BuildAssignStewardConfirmContent(const RoleBasic& role, BuildUnitId unitId);
  static std::string BuildAssignOfficeConfirmContent(const RoleBasic& role, cfg::FamilyOfficeType office);
  static std::string BuildAssignResearcherConfirmContent(const RoleBasic& role, int slotIndex);
  static std::string BuildAssignSchoolTeacherConfirmContent(const RoleBasic& role, BuildUnitId schoolUnitId);
  static std::string BuildAssignInternalPostConfirmContent(const RoleBasic& role, int postId);
  static std::string BuildAssignSocialTrainConfirmContent(const RoleBasic& role);
  static std::string BuildAssignHomeRestConfirmContent(const RoleBasic& role);
  static std::string BuildReplaceConfirmContent(const RoleBasic& role, std::string_view currentText,
                                                std::string_view targetText);

 private:
  static std::string GetOfficeName(std::optional<cfg::FamilyOfficeType> office);
  static std::string GetStewardNodeName(BuildUnitId unitId);
  static std::string GetSchoolName(BuildUnitId schoolUnitId);
  static std::string GetInternalPostName(int postId);
  static std::string FormatStewardDuty(BuildUnitId unitId);
  static std::string FormatOfficeDuty(std::optional<cfg::FamilyOfficeType> office);
  static std::string FormatResearcherDuty(int slotIndex);
  static std::string FormatSchoolTeacherDuty(BuildUnitId schoolUnitId);
  static std::string FormatInternalPostDuty(int postId);
};

}  // namespace qelmara
