/*
 * Counts empty seats in the player's estate and deals the available adults anew over offices,
 * research, stewardships, teaching and household posts. Run records everyone's duty and the
 * servants' wages, frees the pool, lists the seats as AssignSlot values and fills them from the
 * highest weight down, each with the best candidate the wage budget allows. Those left over go to
 * social training. The order matters: wages must be read before duties are cleared, and seats
 * listed after. Locked people, the butler, minors and those at home rest stay out of the pool.
 */
#include "gameplay/butlers/duty_optimal_assign.h"

#include <algorithm>
#include <limits>

#include "config/tables/tb_family_office.h"
#include "config/tables/tb_internal_post.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_post_base.h"
#include "gameplay/branches/household_posts/domestic_staff_post_registry.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/estate/science.h"

namespace qelmara {
namespace {

using Defines = DomesticStaffDefines;

// An upper bound for the seat loops; whether a given seat is open is asked separately for each
// index.
constexpr int kResearcherSeats = 3;
// A higher weight is dealt earlier and so gets first pick of the pool. Research at 10 goes before
// stewards and teachers at 5, while offices and household posts take their weights from the config
// tables.
constexpr int kResearcherWeight = 10;
constexpr int kStewardWeight = 5;
constexpr int kTeacherWeight = 5;

// No id, an id without a person and a dead holder all count as an empty seat.
bool IsVacantHolder(RoleId roleId) {
  const RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  return role == nullptr || role->isDead();
}

// Used both when counting and when dealing, so the count never includes a household post that Run
// would not fill.
bool IsReassignablePost(int postId) { return postId != Defines::PostId_使者 && postId != Defines::PostId_管家; }

bool ResearchOpen() { return ScienceHelper::IsScienceFeatureUnlocked() && ScienceHelper::HasIncompleteTech(); }

// The research records, made sure of.
msg::ScienceResearchProgress& Research() {
  msg::ScienceResearchProgress& progress = ScienceManager::Instance().ResearchProgress();
  ScienceHelper::EnsureResearcherSlots(progress);
  return progress;
}

// A seat beyond the end of the stored list reads as 0, which the callers treat as empty.
RoleId ResearcherAt(const msg::ScienceResearchProgress& progress, int seat) {
  return seat < progress.researcher_list_size() ? progress.researcher_list(seat).npc_id() : 0;
}

// The carter and the escort work only while the caravan has a leader, the page boy only beside a finished school; a
// servant dealt there without them drew a wage for nothing, and a clan of one went from a balanced year into debt.
std::function<bool()> PostWork(int postId, const Family& family) {
  // The checks keep a pointer to the family, so it must outlive the slots. They run when a seat is
  // dealt, not when it is listed, so a caravan leader seated earlier in the same pass can already
  // give the carter work.
  const Family* clan = &family;
  if (postId == Defines::PostId_车夫 || postId == Defines::PostId_趟子手) {
    return [clan] { return !DomesticStaffHelper::GetAliveAssignees(Defines::PostId_商运领队, clan).empty(); };
  }
  if (postId == Defines::PostId_书童) {
    return [clan] {
      const std::vector<BuildSchool*> schools = clan->GetSchoolBuildList();
      return std::ranges::any_of(schools, [](const BuildSchool* school) { return school->IsConstructionComplete(); });
    };
  }
  // An empty function means the post needs no special condition; FindBestIndex then takes its work
  // as given.
  return {};
}

// Can be negative when fewer places are unlocked than people serve: 2 places with 3 living
// assignees give -1. Callers must treat that as none free.
int FreePostSlots(int postId, Family& family) {
  DomesticStaffProtocol::EnsureRoster(postId, &family);
  return DomesticStaffHelper::GetUnlockedSlotCount(postId, &family) -
         static_cast<int>(DomesticStaffHelper::GetAliveAssignees(postId, &family).size());
}

}  // namespace

// Changes no holder, but it does make sure that research slots, teacher slots and post rosters
// exist, which is why it needs a mutable family. Unlike the slot collectors, it asks whether a
// seat is empty, not whether its holder is locked.
int DutyOptimalAssign::CountUnfilled(Family& family) {
  int vacant = 0;
  if (FamilyOfficeHelper::IsOfficeUnlocked(&family)) {
    for (const cfg::FamilyOffice& row : Table<cfg::TbFamilyOffice>().DataList()) {
      if (FamilyOfficeHelper::IsOfficeVacant(&family, row.OfficeType)) ++vacant;
    }
  }
  if (ResearchOpen()) {
    const msg::ScienceResearchProgress& progress = Research();
    for (int seat = 0; seat < kResearcherSeats; ++seat) {
      if (ScienceHelper::IsResearcherSlotUnlocked(&family, &progress, seat) &&
          IsVacantHolder(ResearcherAt(progress, seat)))
        ++vacant;
    }
  }
  for (BuildIndustryNode* node : family.GetIndustryNodeBuildList()) {
    const auto host = BuildStewardHost::Resolve(node->unitId());
    if (host != nullptr && IsVacantHolder(host->leaderId())) ++vacant;
  }
  for (BuildSchool* school : family.GetSchoolBuildList()) {
    if (!school->IsConstructionComplete()) continue;
    school->EnsureTeacherSlots();
    // The smaller number keeps every index inside the teacher list. A school with 3 places but a
    // list of 2 is counted as two seats.
    const int seats = std::min(school->teacherSlot(), static_cast<int>(school->teacherIdList().size()));
    for (int seat = 0; seat < seats; ++seat) {
      if (IsVacantHolder(school->GetTeacherId(seat))) ++vacant;
    }
  }
  for (const DomesticStaffPostBase* post : DomesticStaffPostRegistry::GetAll()) {
    if (!IsReassignablePost(post->PostId())) continue;
    // Clamped so that an overfull post does not cancel out vacancies found elsewhere.
    vacant += std::max(0, FreePostSlots(post->PostId(), family));
  }
  return vacant;
}

int DutyOptimalAssign::CountUnfilledSeats() {
  Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->IsPlayer() ? CountUnfilled(*family) : 0;
}

// A null family stands for the player's own; if there is none either, the answer is false.
bool DutyOptimalAssign::HasLivingButler(const Family* family) {
  if (family == nullptr) family = FamilyManager::Instance().myFamily();
  return family != nullptr && !DomesticStaffHelper::GetAliveAssignees(Defines::PostId_管家, family).empty();
}

// The first matching duty wins, so the order of the tests is part of the result. A teacher is
// identified by school and a servant by post, without a seat number, so swapping seats within one
// school does not count as a change, while moving to another research seat does.
std::string DutyOptimalAssign::DutySignature(const RoleBasic& role) {
  if (role.isHomeRest()) return "rest";
  if (role.isSocialTrain()) return "train";
  if (const auto office = role.familyOffice()) return "office:" + std::to_string(static_cast<int>(*office));
  if (role.isResearcher()) return "sci:" + std::to_string(role.researcherSlotIndex());
  if (role.isSchoolTeacher()) return "teach:" + std::to_string(role.schoolTeachBuildUnitId());
  if (role.managedBuildingUnitId() != 0) return "steward:" + std::to_string(role.managedBuildingUnitId());
  if (role.internalPostId() != 0) return "post:" + std::to_string(role.internalPostId());
  return "none";
}

DutyOptimalAssign::DutySnapshot DutyOptimalAssign::SnapshotDuties(const Family& family) {
  DutySnapshot snapshot;
  for (const RoleId id : family.livingRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && !role->isDead()) snapshot.emplace_back(id, DutySignature(*role));
  }
  return snapshot;
}

// Compares by id, so the order of the people does not matter: 7 with none and 9 with rest equals
// the same two pairs reversed. The size test catches people who are in b but not in a.
bool DutyOptimalAssign::DutySnapshotsEqual(const DutySnapshot& a, const DutySnapshot& b) {
  if (a.size() != b.size()) return false;
  return std::all_of(a.begin(), a.end(), [&b](const auto& entry) {
    const auto it =
        std::find_if(b.begin(), b.end(), [&entry](const auto& other) { return other.first == entry.first; });
    return it != b.end() && it->second == entry.second;
  });
}

// Keeps the order of the family's living list, which matters later because FindBestIndex settles
// ties in favour of the earlier person.
std::vector<RoleBasic*> DutyOptimalAssign::CollectPool(const Family& family) {
  std::vector<RoleBasic*> pool;
  const ButlerManager& office = ButlerManager::Instance();
  for (const RoleId id : family.livingRoleList()) {
    RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role == nullptr || role->isDead() || !role->isAdult()) continue;
    // Rest is checked both in the butler's list and on the person; either one is enough to leave
    // them undisturbed.
    if (office.IsInHomeRest(id) || role->isHomeRest()) continue;
    if (role->internalPostId() == Defines::PostId_管家 || DutyLockHelper::IsLocked(role)) continue;
    pool.push_back(role);
  }
  return pool;
}

void DutyOptimalAssign::ClearAutoDuties(const std::vector<RoleBasic*>& pool) {
  // Nobody resting is in the pool, so this frees a seat or ends social training.
  for (RoleBasic* role : pool) ButlerProtocol::ClearOtherDutiesBeforeButlerAssign(role);
}

// Such a holder was never in the pool and keeps the seat, so the collectors must not offer it. A
// dead holder does not block a seat, even if locked.
bool DutyOptimalAssign::IsLivingLockedRole(RoleId roleId) {
  const RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  return role != nullptr && !role->isDead() && DutyLockHelper::IsLocked(role);
}

void DutyOptimalAssign::CollectOfficeSlots(Family& family, std::vector<AssignSlot>& slots) {
  if (!FamilyOfficeHelper::IsOfficeUnlocked(&family)) return;
  for (const cfg::FamilyOffice& row : Table<cfg::TbFamilyOffice>().DataList()) {
    if (IsLivingLockedRole(family.GetOfficeRoleId(row.OfficeType))) continue;
    // Copied so that the appointment callback holds the value itself and does not depend on the
    // loop's row.
    const cfg::FamilyOfficeType office = row.OfficeType;
    slots.push_back({.AuthorityWeight = row.AuthorityWeight,
                     .AttrType = row.AttrType,
                     .ExcludeServant = true,
                     .ServantWage = FamilyFactionServantCostHelper::GetOfficeSalary(row.AuthorityWeight),
                     .Appoint = [office](RoleId id) { return FamilyProtocol::AppointOffice(office, id); }});
  }
}

void DutyOptimalAssign::CollectResearcherSlots(Family& family, std::vector<AssignSlot>& slots) {
  if (!ResearchOpen()) return;
  const msg::ScienceResearchProgress& progress = Research();
  for (int seat = 0; seat < kResearcherSeats; ++seat) {
    // Locked seats are skipped one by one and the loop goes on, so an open seat after a closed one
    // is still offered.
    if (!ScienceHelper::IsResearcherSlotUnlocked(&family, &progress, seat)) continue;
    if (IsLivingLockedRole(ResearcherAt(progress, seat))) continue;
    slots.push_back({.AuthorityWeight = kResearcherWeight,
                     .AttrType = cfg::AttrType::书,
                     .ServantWage = FamilyFactionServantCostHelper::GetResearcherSalary(),
                     .Appoint = [seat](RoleId id) { return ScienceProtocol::AppointResearcher(seat, id); }});
  }
}

void DutyOptimalAssign::CollectStewardSlots(Family& family, std::vector<AssignSlot>& slots) {
  for (BuildIndustryNode* node : family.GetIndustryNodeBuildList()) {
    const auto host = BuildStewardHost::Resolve(node->unitId());
    if (host == nullptr || IsLivingLockedRole(host->leaderId())) continue;
    const BuildUnitId unitId = node->unitId();
    // The attribute comes from the building, so two stewardships may call for different talents.
    // The callback keeps the unit id and resolves the building again when the seat is dealt.
    slots.push_back({.AuthorityWeight = kStewardWeight,
                     .AttrType = node->needProperty(),
                     .ServantWage = FamilyFactionServantCostHelper::GetStewardSalary(),
                     .Appoint = [unitId](RoleId id) { return TryAppointSteward(unitId, id); }});
  }
}

void DutyOptimalAssign::CollectTeacherSlots(Family& family, std::vector<AssignSlot>& slots) {
  for (BuildSchool* school : family.GetSchoolBuildList()) {
    if (!school->IsConstructionComplete()) continue;
    school->EnsureTeacherSlots();
    const int seats = std::min(school->teacherSlot(), static_cast<int>(school->teacherIdList().size()));
    const BuildUnitId unitId = school->unitId();
    for (int seat = 0; seat < seats; ++seat) {
      // Only a living locked teacher withholds a seat; the other seats of the same school are
      // still offered.
      if (IsLivingLockedRole(school->GetTeacherId(seat))) continue;
      slots.push_back(
          {.AuthorityWeight = kTeacherWeight,
           .AttrType = school->attrType(),
           .ServantWage = FamilyFactionServantCostHelper::GetTeacherSalary(),
           .Appoint = [unitId, seat](RoleId id) { return SchoolProtocol::AppointTeacher(unitId, seat, id); }});
    }
  }
}

void DutyOptimalAssign::CollectInternalPostSlots(Family& family, std::vector<AssignSlot>& slots) {
  for (const DomesticStaffPostBase* post : DomesticStaffPostRegistry::GetAll()) {
    const int postId = post->PostId();
    const cfg::InternalPost* row = DomesticStaffHelper::GetPostCfg(postId);
    if (!IsReassignablePost(postId) || row == nullptr) continue;
    // Read after Run has cleared the pool, so places held by pool members are free again and only
    // those who keep their post are subtracted.
    const int free = FreePostSlots(postId, family);
    for (int i = 0; i < free; ++i) {
      // Left unset, either sex may serve; the two posts below demand one.
      std::optional<bool> male;
      if (postId == Defines::PostId_家仆) male = true;
      if (postId == Defines::PostId_丫鬟) male = false;
      // One slot is made per free place, and they are interchangeable because Assign gets the post
      // id but no seat number. With 4 places and 1 remaining holder, three equal slots are listed.
      slots.push_back({.AuthorityWeight = row->AuthorityWeight,
                       .AttrType = row->AttrType,
                       .RequireMale = male,
                       .ExcludeServant = row->Category == cfg::DomesticStaffCategory::管家,
                       .ServantWage = FamilyFactionServantCostHelper::GetPostSalary(postId),
                       .HasWork = PostWork(postId, family),
                       .Appoint = [postId](RoleId id) { return DomesticStaffProtocol::Assign(postId, id); }});
    }
  }
}

std::vector<DutyOptimalAssign::AssignSlot> DutyOptimalAssign::CollectSlots(Family& family) {
  std::vector<AssignSlot> slots;
  CollectOfficeSlots(family, slots);
  CollectResearcherSlots(family, slots);
  CollectStewardSlots(family, slots);
  CollectTeacherSlots(family, slots);
  CollectInternalPostSlots(family, slots);
  // Numbers the slots in the order they were collected, which decides between equal weights:
  // offices, then research, stewards, teachers and household posts.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].SortKey = static_cast<int>(i);
  return slots;
}

// The change in yearly wage if the person took the slot. A servant on 200 gives 300 for a seat
// paying 500 and -50 for one paying 150; anyone not recorded as a servant gives 0.
int DutyOptimalAssign::ServantPay::RaiseFor(RoleId roleId, const AssignSlot& slot) const {
  const auto servant = before.find(roleId);
  return servant != before.end() ? slot.ServantWage - servant->second : 0;
}

// Must run before ClearAutoDuties, so that the recorded wages belong to the duties held before the
// pass.
DutyOptimalAssign::ServantPay DutyOptimalAssign::CollectServantPay(const std::vector<RoleBasic*>& pool) {
  ServantPay pay;
  int wages = 0;
  for (const RoleBasic* role : pool) {
    if (!FamilyFactionHelper::IsServantHouseMember(role)) continue;
    pay.before[role->id()] = FamilyFactionServantCostHelper::GetRoleAnnualSalary(role);
    wages += pay.before[role->id()];
  }
  // The servants he seats draw at most half of what the year has over before their wages: a steward who spent all of
  // it on raises, spring after spring, left the player nothing however the estate grew.
  const int over = YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer() + wages;
  // With 600 left over and wages of 200, the year has 800 before wages; half is 400, so 200
  // remains for raises. With -300 left over and wages of 400 the sum is negative and the room
  // becomes 0, which still permits seats that pay the same or less.
  pay.room = std::max(0, over / 2 - wages);
  return pay;
}

// Servants whom the pass moved to dearer seats each spring turned a small clan's balanced household into a losing one:
// a research seat pays five hundred a year and a steward's two hundred and fifty, and the player never chose to pay it.
// Nor is a servant paid for a seat whose work the estate lacks; one of the clan, who draws nothing, may still take it.
int DutyOptimalAssign::FindBestIndex(const std::vector<RoleBasic*>& pool, const AssignSlot& slot,
                                     const ServantPay& pay) {
  // Without one particular attribute to compare by, the first person who passes the filters is
  // taken.
  const bool byArt = slot.AttrType != cfg::AttrType::None && slot.AttrType != cfg::AttrType::All;
  const bool work = !slot.HasWork || slot.HasWork();
  int best = -1;
  for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
    const RoleBasic* role = pool[i];
    if (slot.RequireMale && role->isMale() != *slot.RequireMale) continue;
    if (slot.ExcludeServant && FamilyFactionHelper::IsServantHouseMember(role)) continue;
    // Clan members have a raise of 0 and a servant's pay cut is negative, so both pass even when
    // the room is 0.
    if (pay.RaiseFor(role->id(), slot) > pay.room) continue;
    // Being listed in pay.before is what marks a servant here. A seat without a wage remains open
    // to them even when there is no work.
    if (!work && slot.ServantWage > 0 && pay.before.find(role->id()) != pay.before.end()) continue;
    if (best < 0) {
      best = i;
      if (!byArt) break;
    } else if (role->GetAttr(slot.AttrType) > pool[best]->GetAttr(slot.AttrType)) {
      best = i;
    }
  }
  return best;
}

// Succeeds at once if the person already leads the building, and fails if another living leader
// does. A dead or missing leader is cleared first, on the building and, where the person still
// exists, on the person.
bool DutyOptimalAssign::TryAppointSteward(BuildUnitId buildUnitId, RoleId roleId) {
  auto host = BuildStewardHost::Resolve(buildUnitId);
  if (host == nullptr) return false;
  if (host->hasLeader()) {
    const RoleId leaderId = host->leaderId();
    if (leaderId == roleId) return true;
    RoleBasic* leader = RoleManager::Instance().GetRole(leaderId);
    if (leader != nullptr && !leader->isDead()) return false;
    host->ClearLeader();
    if (leader != nullptr) leader->ClearManagedBuildingUnitId();
  }
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  // Someone who already has a duty is turned down, so this function never moves a person out of
  // another seat.
  if (role == nullptr || role->hasDuty()) return false;
  BuildProtocol::AddLeader(buildUnitId, roleId);
  role = RoleManager::Instance().GetRole(roleId);
  // Success is read back from the person, looked up again after the appointment, so it counts only
  // if the person now manages this very building.
  return role != nullptr && role->managedBuildingUnitId() == buildUnitId;
}

DutyOptimalAssign::Result DutyOptimalAssign::Run() {
  Family* family = FamilyManager::Instance().myFamily();
  // Returns an empty result before anything is touched, so a family without an estate keeps its
  // duties.
  if (family == nullptr || !family->IsPlayer() || !family->HasEstate()) return {};
  const FamilyId familyId = family->familyId();
  // Taken before any duty is cleared, as the final comparison needs the state from before the
  // pass.
  const DutySnapshot before = SnapshotDuties(*family);
  std::vector<RoleBasic*> pool = CollectPool(*family);
  ServantPay pay = CollectServantPay(pool);
  ClearAutoDuties(pool);

  std::vector<AssignSlot> slots = CollectSlots(*family);
  // Heaviest first, then by SortKey. A steward slot with weight 5 and key 4 comes before a teacher
  // slot with weight 5 and key 9, but after a research slot with weight 10.
  std::stable_sort(slots.begin(), slots.end(), [](const AssignSlot& a, const AssignSlot& b) {
    if (a.AuthorityWeight != b.AuthorityWeight) return a.AuthorityWeight > b.AuthorityWeight;
    return a.SortKey < b.SortKey;
  });

  Result result;
  // The pool keeps ids, since an appointment may publish events that reach the registry.
  std::vector<RoleId> candidates;
  for (const RoleBasic* role : pool) candidates.push_back(role->id());
  // Rebuilt for each search in the order of candidates, so an index found in this list also fits
  // the id list.
  const auto living = [&candidates] {
    std::vector<RoleBasic*> roles;
    for (const RoleId id : candidates) roles.push_back(RoleManager::Instance().GetRole(id));
    return roles;
  };
  for (const AssignSlot& slot : slots) {
    if (candidates.empty()) break;
    const int index = FindBestIndex(living(), slot, pay);
    if (index < 0) {
      // Searches again without a wage limit to tell the two reasons for an empty seat apart. Only
      // if somebody would then fit was money the obstacle, and the seat is counted in
      // leftForWages.
      ServantPay unbounded = pay;
      unbounded.room = std::numeric_limits<int>::max();
      if (FindBestIndex(living(), slot, unbounded) >= 0) ++result.leftForWages;
      continue;
    }
    const RoleId chosen = candidates[index];
    // Taken out before the appointment and put back at the end if it fails. The person can then be
    // tried for later slots, while the failed slot is not offered to anyone else.
    candidates.erase(candidates.begin() + index);
    const auto appoint = slot.Appoint;
    if (appoint && appoint(chosen)) {
      ++result.appointed;
      // The room follows each servant's wage change. From 300, a move from 200 to 500 leaves 0,
      // and a later move from 250 to 100 brings it back to 150. It cannot fall below zero, since
      // FindBestIndex rejects raises above it.
      pay.room -= pay.RaiseFor(chosen, slot);
    } else {
      candidates.push_back(chosen);
    }
  }
  for (const RoleId id : candidates) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role == nullptr || role->isDead() || role->hasDuty()) continue;
    // Replacement is not allowed here, so social training takes only people who are still without
    // a duty and cannot undo an appointment.
    if (ButlerProtocol::TryAddSocialTrain(id, false)) ++result.socialTrain;
  }
  // Looked up again by id after the appointments instead of relying on the earlier pointer. If the
  // family is gone, the result counts as changed.
  family = FamilyManager::Instance().GetFamily(familyId);
  result.changed = family == nullptr || !DutySnapshotsEqual(before, SnapshotDuties(*family));
  return result;
}

}  // namespace qelmara
