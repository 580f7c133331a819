/*
 * Builds the texts for what a person does and for the question asked before a move. Names come
 * from the config tables and the buildings, the Format functions join them to the duty's name, and
 * GetDisplayText picks the one that fits the person's present duty. A caller first asks the
 * NeedsReplaceConfirm function of the seat, then the matching Build function for the words. Both
 * read the present duty, so they must run before the new one is set. Nothing here changes a
 * person.
 */
#include "gameplay/roles/duties/role_duty_helper.h"

#include <fmt/format.h>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_role_duty.h"
#include "core/global_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr std::string_view kSeparator = "・";

// The kind's number serves as the row id, so the enum and the duty table must keep the same
// numbering.
std::string DutyName(RoleDutyKind kind) { return RoleDutyHelper::GetDutyCfgName(static_cast<int>(kind)); }

// For duties known by where they are done, so the place leads. Without a place the separator goes
// too, and the duty's name stands alone.
std::string PlaceThenDuty(std::string_view place, RoleDutyKind kind) {
  return place.empty() ? DutyName(kind) : fmt::format("{}{}{}", place, kSeparator, DutyName(kind));
}

// The reverse order, for duties split into named seats: the duty leads and the seat follows.
std::string DutyThenSeat(RoleDutyKind kind, std::string_view seat) {
  return seat.empty() ? DutyName(kind) : fmt::format("{}{}{}", DutyName(kind), kSeparator, seat);
}

bool HasDuty(const RoleBasic* role) { return role != nullptr && role->hasDuty(); }

// The words round the present seat and the new one.
struct ReplaceWording {
  std::string_view opening;
  std::string_view middle;
  std::string_view closing;
};

// The three pieces go round the two seat names, so each 「 that ends one piece is closed by the 」
// that starts the next. The opening begins with a space because the person's name comes right
// before it. No duty gives no wording, and the caller then uses a general sentence.
std::optional<ReplaceWording> WordingForLeaving(RoleDutyKind held) {
  switch (held) {
    case RoleDutyKind::Steward:
      return ReplaceWording{" 当前在「", "」任职。就任「", "」后将从原建筑卸任管事。是否确认调任？"};
    case RoleDutyKind::FamilyOffice:
      return ReplaceWording{" 当前担任「", "」。改任「", "」后，原职司席位空缺，效果立即失效。是否确认调任？"};
    case RoleDutyKind::Researcher:
      return ReplaceWording{" 当前担任「", "」。就任「", "」后将卸任原研究员席位。是否确认调任？"};
    case RoleDutyKind::SchoolTeacher:
      return ReplaceWording{" 当前担任「", "」。就任「", "」后将卸任原学堂教职。是否确认调任？"};
    case RoleDutyKind::InternalPost:
      return ReplaceWording{" 当前担任「", "」。就任「", "」后将卸任原内务席位。是否确认调任？"};
    case RoleDutyKind::SocialTrain:
      return ReplaceWording{" 当前在「", "」。就任「", "」后将取消社会历练。是否确认调任？"};
    case RoleDutyKind::HomeRest:
      return ReplaceWording{" 当前在「", "」。就任「", "」后将取消家居静养。是否确认调任？"};
    case RoleDutyKind::None:
      break;
  }
  return std::nullopt;
}

// A member who carries part of the caravan's freight is warned of the goods it would shed.
std::string ConfirmMoveTo(const RoleBasic& role, std::string_view targetText, int targetPostId = 0) {
  // The present seat is read from the person here, so the callers supply only the new one.
  std::string content =
      RoleDutyHelper::BuildReplaceConfirmContent(role, RoleDutyHelper::GetDisplayText(&role), targetText);
  // The target post is passed on because the loss can depend on it; 0 stands for a move to
  // something other than an internal post.
  if (const std::string loss = ButlerProtocol::CaravanLossOnMove(role, targetPostId); !loss.empty()) {
    content += "#n" + loss;
  }
  return content;
}

}  // namespace

// An empty result means that the person may be appointed. Death is tested before family, so a dead
// member of another family is reported as not found.
Refusal RoleDutyHelper::AppointeeRefusal(const RoleBasic* role, FamilyId familyId) {
  if (role == nullptr || role->isDead()) return RoleProtocol::NoSuchRoleTip;
  if (role->familyId() != familyId) return "只能任命本族成员";
  return std::nullopt;
}

// A null person reads like one without a duty. A researcher's seat number is left out here, though
// FormatResearcherDuty shows it, so a move between two research seats names a number only for the
// new one.
std::string RoleDutyHelper::GetDisplayText(const RoleBasic* role) {
  const RoleDutyKind kind = role != nullptr ? role->dutyKind() : RoleDutyKind::None;
  switch (kind) {
    case RoleDutyKind::Steward:
      return FormatStewardDuty(role->managedBuildingUnitId());
    case RoleDutyKind::FamilyOffice:
      return FormatOfficeDuty(role->familyOffice());
    case RoleDutyKind::SchoolTeacher:
      return FormatSchoolTeacherDuty(role->schoolTeachBuildUnitId());
    case RoleDutyKind::InternalPost:
      return FormatInternalPostDuty(role->internalPostId());
    case RoleDutyKind::Researcher:
    case RoleDutyKind::SocialTrain:
    case RoleDutyKind::HomeRest:
      return DutyName(kind);
    case RoleDutyKind::None:
      break;
  }
  return std::string(GlobalDefines::职业_无);
}

std::string RoleDutyHelper::GetDutyCfgName(int dutyId) {
  const auto* row = Table<cfg::TbRoleDuty>().GetOrDefault(dutyId);
  return row != nullptr ? row->Name : "";
}

// An industry node's own full name comes first. If the unit is no such node, or its name is empty,
// the name of its building type is used, and a unit that is not found gives an empty text.
std::string RoleDutyHelper::GetStewardNodeName(BuildUnitId unitId) {
  if (unitId == 0) return "";
  if (const auto* node = BuildManager::Instance().GetIndustryNodeBuild(unitId)) {
    if (std::string name = node->fullName(); !name.empty()) return name;
  }
  const auto* build = BuildManager::Instance().GetBuild(unitId);
  const auto* row = build != nullptr ? Table<cfg::TbBuildMain>().GetOrDefault(build->buildId()) : nullptr;
  return row != nullptr ? row->Name : "";
}

std::string RoleDutyHelper::GetOfficeName(std::optional<cfg::FamilyOfficeType> office) {
  if (!office) return "";
  const auto* row = Table<cfg::TbFamilyOffice>().GetDataByoffice_type(*office);
  // An office without a row still shows its enum name, so the text does not lose the seat.
  return row != nullptr ? row->Name : std::string(cfg::ToString(*office));
}

std::string RoleDutyHelper::GetSchoolName(BuildUnitId schoolUnitId) {
  // Unit id 0 means no school and is not looked up.
  const auto* school = schoolUnitId != 0 ? BuildManager::Instance().GetSchoolBuild(schoolUnitId) : nullptr;
  return school != nullptr ? school->schoolName() : "";
}

std::string RoleDutyHelper::GetInternalPostName(int postId) {
  const auto* row = DomesticStaffHelper::GetPostCfg(postId);
  return row != nullptr ? row->Name : "";
}

std::string RoleDutyHelper::FormatStewardDuty(BuildUnitId unitId) {
  return PlaceThenDuty(GetStewardNodeName(unitId), RoleDutyKind::Steward);
}

std::string RoleDutyHelper::FormatOfficeDuty(std::optional<cfg::FamilyOfficeType> office) {
  return DutyThenSeat(RoleDutyKind::FamilyOffice, GetOfficeName(office));
}

std::string RoleDutyHelper::FormatResearcherDuty(int slotIndex) {
  // Slots count from 0 but are shown from 1, so slot 0 reads 第1席.
  return fmt::format("{0}（第{1}席）", DutyName(RoleDutyKind::Researcher), slotIndex + 1);
}

std::string RoleDutyHelper::FormatSchoolTeacherDuty(BuildUnitId schoolUnitId) {
  return PlaceThenDuty(GetSchoolName(schoolUnitId), RoleDutyKind::SchoolTeacher);
}

std::string RoleDutyHelper::FormatInternalPostDuty(int postId) {
  return DutyThenSeat(RoleDutyKind::InternalPost, GetInternalPostName(postId));
}

bool RoleDutyHelper::NeedsReplaceConfirmForSteward(const RoleBasic* role, BuildUnitId unitId) {
  // No question is needed for a person without a duty or for one already in this very seat. The
  // kind is compared first, because a person in another duty reads as managing unit 0.
  return HasDuty(role) && (role->dutyKind() != RoleDutyKind::Steward || role->managedBuildingUnitId() != unitId);
}

bool RoleDutyHelper::NeedsReplaceConfirmForOffice(const RoleBasic* role, cfg::FamilyOfficeType office) {
  // The kind needs no test of its own: outside a family office familyOffice() is empty, and an
  // empty optional differs from every office.
  return HasDuty(role) && role->familyOffice() != office;
}

bool RoleDutyHelper::NeedsReplaceConfirmForResearcher(const RoleBasic* role, int slotIndex) {
  // Slot 0 is a real seat, so the index alone could not tell the first researcher from someone who
  // is none.
  return HasDuty(role) && (!role->isResearcher() || role->researcherSlotIndex() != slotIndex);
}

bool RoleDutyHelper::NeedsReplaceConfirmForSchoolTeacher(const RoleBasic* role, BuildUnitId schoolUnitId) {
  return HasDuty(role) && (!role->isSchoolTeacher() || role->schoolTeachBuildUnitId() != schoolUnitId);
}

bool RoleDutyHelper::NeedsReplaceConfirmForInternalPost(const RoleBasic* role, int postId) {
  return HasDuty(role) && (role->dutyKind() != RoleDutyKind::InternalPost || role->internalPostId() != postId);
}

std::string RoleDutyHelper::BuildAssignStewardConfirmContent(const RoleBasic& role, BuildUnitId unitId) {
  return ConfirmMoveTo(role, FormatStewardDuty(unitId));
}

std::string RoleDutyHelper::BuildAssignOfficeConfirmContent(const RoleBasic& role, cfg::FamilyOfficeType office) {
  return ConfirmMoveTo(role, FormatOfficeDuty(office));
}

std::string RoleDutyHelper::BuildAssignResearcherConfirmContent(const RoleBasic& role, int slotIndex) {
  return ConfirmMoveTo(role, FormatResearcherDuty(slotIndex));
}

std::string RoleDutyHelper::BuildAssignSchoolTeacherConfirmContent(const RoleBasic& role, BuildUnitId schoolUnitId) {
  return ConfirmMoveTo(role, FormatSchoolTeacherDuty(schoolUnitId));
}

std::string RoleDutyHelper::BuildAssignInternalPostConfirmContent(const RoleBasic& role, int postId) {
  // The one move that passes its post on to the freight check; the other builders leave it at 0.
  return ConfirmMoveTo(role, FormatInternalPostDuty(postId), postId);
}

std::string RoleDutyHelper::BuildAssignSocialTrainConfirmContent(const RoleBasic& role) {
  return ConfirmMoveTo(role, DutyName(RoleDutyKind::SocialTrain));
}

std::string RoleDutyHelper::BuildAssignHomeRestConfirmContent(const RoleBasic& role) {
  return ConfirmMoveTo(role, DutyName(RoleDutyKind::HomeRest));
}

// The wording follows the duty being left, not the one being taken. For a steward N with present
// seat A and new seat B it reads: N 当前在「A」任职。就任「B」后将从原建筑卸任管事。是否确认调任？
std::string RoleDutyHelper::BuildReplaceConfirmContent(const RoleBasic& role, std::string_view currentText,
                                                       std::string_view targetText) {
  const auto wording = WordingForLeaving(role.dutyKind());
  // Without a wording the present seat cannot be placed in a sentence, so currentText is left out
  // and only the new seat is named.
  if (!wording) return fmt::format("{} 已有其他安排，就任「{}」将替换原岗位。是否确认？", role.fullName(), targetText);
  return fmt::format("{}{}{}{}{}{}", role.fullName(), wording->opening, currentText, wording->middle, targetText,
                     wording->closing);
}

}  // namespace qelmara
