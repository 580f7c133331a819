/*
 * Runs the research commands against one shared progress message, which ScienceManager owns. The
 * commands that can fail do their checks before they change anything, then write the progress and
 * publish an event. A researcher's appointment is stored twice, as npc_id in the seat and as a
 * duty on the role, so appointing, clearing and syncing have to keep both sides in step.
 * TryResearch also hands the new level to ApplyLevelEffect, which passes the benefit on to roles,
 * influence or industry nodes.
 */
#include "gameplay/buildings/science/science_protocol.h"

#include <algorithm>
#include <vector>
#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "config/tables/tb_science_tree.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_events.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/entries.h"
#include "messages/estate/science.h"

namespace qelmara {

namespace {

msg::ScienceResearchProgress& Progress() { return ScienceManager::Instance().ResearchProgress(); }

RoleBasic* FindRole(RoleId roleId) { return roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr; }

bool IsSeat(int seat) { return seat >= 0 && seat < GlobalDefines::MaxResearcherSlotCount; }

void PublishSeat(int seat) { Publish(ScienceResearcherSlotChangedEvent{seat}); }

// The researcher seat is cleared without asking the role first, so a seat that names the role is
// emptied even if the role does not carry the duty. The other duties are cleared only when the
// role reports them.
void ReleaseOtherDuties(const RoleBasic& role) {
  const RoleId id = role.id();
  ScienceProtocol::ClearResearcherHeldByRole(id);
  if (role.familyOffice()) FamilyProtocol::ClearOfficesHeldByRole(id);
  if (role.managedBuildingUnitId() != 0) BuildProtocol::ClearLeaderHeldByRole(id);
  if (role.isSchoolTeacher()) SchoolProtocol::ClearTeacherHeldByRole(id);
  if (role.internalPostId() != 0) DomesticStaffProtocol::ClearHeldByRole(id);
  if (role.isSocialTrain()) ButlerProtocol::ClearSocialTrainHeldByRole(id);
  if (role.isHomeRest()) ButlerProtocol::ClearHomeRestHeldByRole(id);
}

}  // namespace

bool ScienceProtocol::TryResearch(int techId) {
  const cfg::ScienceTree* row = ScienceHelper::GetNodeCfg(techId);
  if (row == nullptr) return Refuse("无效科技");
  if (!ScienceHelper::ArePrerequisitesMet(techId)) return Refuse("前置科技未完成");
  const int level = ScienceHelper::GetNodeLevel(techId);
  if (level >= ScienceHelper::GetEffectiveMaxLevel(*row)) return Refuse("已满级");
  const int cost = ScienceHelper::GetLevelCost(*row);
  msg::ScienceResearchProgress& progress = Progress();
  if (progress.research_points() < cost) return Refuse("科研点数不足");

  // The check above means the subtraction cannot take more than there is: 50 points and a cost of
  // 30 leave 20.
  progress.set_research_points(progress.research_points() - cost);
  EnsureEntry(*progress.mutable_node_levels(), techId).set_value(level + 1);
  // Each successful call raises the tech by exactly one level, so an effect that counts per level
  // is applied once for each.
  ApplyLevelEffect(*row, level + 1);
  Publish(ScienceNodeChangedEvent{techId, level + 1});
  return true;
}

void ScienceProtocol::ModifyResearchPoints(int delta) {
  if (delta == 0) return;
  msg::ScienceResearchProgress& progress = Progress();
  // Adds in 64 bits so that a large delta cannot overflow, then brings the sum back into int range
  // and up to at least zero. With 30 points and a delta of -50 the balance becomes 0, while the
  // event still carries -50.
  const std::int64_t points = static_cast<std::int64_t>(progress.research_points()) + delta;
  progress.set_research_points(std::max(SaturateToInt(points), 0));
  Publish(SciencePointsChangedEvent{delta});
}

int ScienceProtocol::GrantAnnualResearchPoints() {
  const int income = ScienceHelper::CalcAnnualResearchPoints();
  if (income > 0) ModifyResearchPoints(income);
  return income;
}

bool ScienceProtocol::TryUnlockResearcherSlot(int seat) {
  if (!IsSeat(seat)) return Refuse("无效席位");
  if (ScienceHelper::IsResearcherSlotUnlocked(seat)) return Refuse("席位已解锁");
  // Seats open strictly in order: seat 2 needs seats 0 and 1 to be unlocked already.
  for (int lower = 0; lower < seat; ++lower) {
    if (!ScienceHelper::IsResearcherSlotUnlocked(lower)) return Refuse("请先解锁前一个研究员席位");
  }
  const auto price = ScienceHelper::GetResearcherUnlockPrice(seat);
  if (!price) return Refuse("未找到解锁价格");
  if (!ItemProtocol::CheckItemEnough(*price)) return false;
  // The seat is unlocked only after the price has been taken, so a failed charge leaves it locked.
  if (!ItemManager::Instance().TryRemoveItem(*price)) return Refuse(ItemProtocol::ChargeFailedTip);

  Progress().mutable_researcher_list(seat)->set_unlock(true);
  PublishSeat(seat);
  return true;
}

bool ScienceProtocol::AppointResearcher(int seat, RoleId roleId) {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return false;
  if (!ScienceHelper::IsResearcherSlotUnlocked(seat)) return Refuse(RoleDutyHelper::LockedSeatTip);
  RoleBasic* role = FindRole(roleId);
  // The role can still be null here. The lines below dereference it, so they depend on a null role
  // being refused at this point.
  if (const Refusal refusal = RoleDutyHelper::AppointeeRefusal(role, player->familyId())) return Refuse(*refusal);
  if (!role->isAdult()) return Refuse("未成年不可任研究员");
  // Nothing to do only if the seat and the role agree. If just one side records the appointment,
  // the code goes on and writes both again.
  if (Progress().researcher_list(seat).npc_id() == roleId && role->researcherSlotIndex() == seat) return true;

  // Has to run before the seat is filled, because it empties every seat that names this role and
  // would wipe the new appointment. A move from seat 0 to seat 2 thus publishes seat 0 first, then
  // seat 2.
  ReleaseOtherDuties(*role);
  msg::ScienceResearcher& researcher = *Progress().mutable_researcher_list(seat);
  // The former holder must lose the duty while the seat still has their id; the next write
  // replaces it.
  if (RoleBasic* former = FindRole(researcher.npc_id()); former != nullptr && former->id() != roleId) {
    former->ClearResearcherDuty();
  }
  researcher.set_npc_id(roleId);
  role->SetResearcherDuty(seat);
  PublishSeat(seat);
  return true;
}

void ScienceProtocol::ClearResearcherHeldByRole(RoleId roleId) {
  if (roleId == 0) return;
  msg::ScienceResearchProgress& progress = Progress();
  // Goes through all the seats without stopping at the first match, so a role named in two seats
  // leaves both, with one event for each.
  for (int seat = 0; seat < progress.researcher_list_size(); ++seat) {
    if (progress.researcher_list(seat).npc_id() != roleId) continue;
    progress.mutable_researcher_list(seat)->set_npc_id(0);
    PublishSeat(seat);
  }
  // Runs even when no seat named the role, which removes a duty left on the role alone.
  if (RoleBasic* role = FindRole(roleId)) role->ClearResearcherDuty();
}

bool ScienceProtocol::ClearResearcher(int seat) {
  if (!IsSeat(seat)) return false;
  msg::ScienceResearcher& researcher = *Progress().mutable_researcher_list(seat);
  // An empty seat counts as success, but publishes no event.
  if (researcher.npc_id() == 0) return true;
  // Looked up before the seat is reset, since the id is gone afterwards. The seat is emptied even
  // if the role no longer exists.
  RoleBasic* holder = FindRole(researcher.npc_id());
  researcher.set_npc_id(0);
  if (holder != nullptr) holder->ClearResearcherDuty();
  PublishSeat(seat);
  return true;
}

// Treats the seats as the truth. The first loop gives each holder the duty, and the second takes
// it from members of the player's family whom no seat names. It publishes no events.
void ScienceProtocol::SyncResearcherFlagsFromProgress() {
  std::vector<RoleId> holders;
  const msg::ScienceResearchProgress& progress = Progress();
  for (int seat = 0; seat < progress.researcher_list_size(); ++seat) {
    const RoleId holderId = progress.researcher_list(seat).npc_id();
    if (holderId == 0) continue;
    holders.push_back(holderId);
    if (RoleBasic* holder = FindRole(holderId)) holder->SetResearcherDuty(seat);
  }
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return;
  // Works on a copy, so the loop does not depend on the family's own list staying unchanged.
  const std::vector<RoleId> members(player->roleList().begin(), player->roleList().end());
  for (const RoleId id : members) {
    RoleBasic* role = FindRole(id);
    if (role != nullptr && role->isResearcher() && std::ranges::find(holders, id) == holders.end()) {
      role->ClearResearcherDuty();
    }
  }
}

// 驰行 pays out at every level and 开馆 adds the row's influence at every level, but 建筑 waits for the
// last one: with a maximum of 3, levels 1 and 2 unlock nothing and level 3 does. 拓土 and 明算 change
// nothing at this moment.
void ScienceProtocol::ApplyLevelEffect(const cfg::ScienceTree& row, int newLevel) {
  switch (row.EffectType) {
    case cfg::ResearchEffectType::驰行:
      RoleProtocol::ModifyAP(1);
      break;
    case cfg::ResearchEffectType::建筑:
      if (newLevel >= ScienceHelper::GetEffectiveMaxLevel(row)) ApplyBuildingUnlock(row.Id);
      break;
    case cfg::ResearchEffectType::开馆:
      if (row.AddInfluence > 0) FamilyManager::Instance().ModifyPlayerInfluence(row.AddInfluence);
      break;
    case cfg::ResearchEffectType::拓土:
    case cfg::ResearchEffectType::明算:
      break;
  }
}

void ScienceProtocol::ApplyBuildingUnlock(int techId) {
  const int nodeId = ScienceHelper::GetIndustryNodeIdUnlockedByTech(techId);
  // An industry node is added to the family. A tech that matches a building template needs no
  // action here; the lookup only decides whether to warn that neither matched.
  if (nodeId != 0) {
    if (Family* player = FamilyManager::Instance().myFamily()) player->AddIndustryNode(nodeId);
  } else if (ScienceHelper::GetBuildTemplateIdUnlockedByTech(techId) == 0) {
    LogWarning("[Science] 科技 {0} 为建筑效果，但未能匹配到 BuildMain/产业节点（检查配置名称 nane）", techId);
  }
}

}  // namespace qelmara
