/*
 * Keeps the records of office and moves them through the yearly cycle of tasks, merit and
 * promotion. Progress comes from donations and from the end of the turn, and both go through
 * AddTaskProgress, which grants one merit when a task fills up. The end of the turn then promotes
 * the official or hands out the next task, and pays the player's family its yearly influence.
 * Needs, rewards and titles are looked up by rank in the config tables, with 1 as the highest
 * rank. CourtProtocol charges for donations and publishes the events.
 */
#include "gameplay/court/court_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_court_donate.h"
#include "config/tables/tb_court_main.h"
#include "config/tables/tb_court_rank.h"
#include "config/tables/tb_court_task.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"

namespace qelmara {

namespace {

constexpr int kTopRank = 1;
constexpr int kBottomRank = 9;

FamilyId Resolve(FamilyId familyId) { return familyId != 0 ? familyId : FamilyManager::Instance().myFamilyId(); }

const cfg::CourtMain* TryGetCourtMainByRank(int rank) {
  for (const cfg::CourtMain& row : Table<cfg::TbCourtMain>().DataList())
    if (row.Rank == rank) return &row;
  return nullptr;
}

// Both tables are keyed by row id, so a rank is found by walking them; the first row of the rank wins.
const cfg::CourtRank* TryGetCourtRankByRank(int rank) {
  for (const cfg::CourtRank& row : Table<cfg::TbCourtRank>().DataList())
    if (row.Rank == rank) return &row;
  return nullptr;
}

std::string ChineseRank(int rank) { return MiscUtils::NumberToChinese(rank) + "品"; }

}  // namespace

// The rank must be set before AssignRandomTask runs, since that picks among the tasks of the
// record's rank. A rank of 12 is stored as 9, and a rank of 0 as 1.
bool CourtManager::AddOfficial(RoleId roleId, OfficialType type, int rank) {
  if (officialMap_.contains(roleId)) return false;
  msg::OfficialInfo info;
  info.set_role_id(roleId);
  info.set_type(static_cast<msg::OfficialType>(type));
  info.set_rank(std::max(std::min(rank, kBottomRank), kTopRank));
  AssignRandomTask(info, 0);
  officialMap_.emplace(roleId, std::move(info));
  return true;
}

bool CourtManager::ResignOfficial(RoleId roleId) { return officialMap_.erase(roleId) > 0; }

bool CourtManager::IsOfficial(RoleId roleId) const { return officialMap_.contains(roleId); }

// The pointer leads into the map itself, so edits through it are what Save later writes. It is
// null for someone without office, and must not be kept past ResignOfficial or Load.
msg::OfficialInfo* CourtManager::GetOfficialInfo(RoleId roleId) {
  auto it = officialMap_.find(roleId);
  return it != officialMap_.end() ? &it.value() : nullptr;
}

const msg::OfficialInfo* CourtManager::GetOfficialInfo(RoleId roleId) const {
  const auto it = officialMap_.find(roleId);
  return it != officialMap_.end() ? &it->second : nullptr;
}

// A record whose role cannot be found belongs to no family. With aliveOnly false, a dead official
// still counts.
bool CourtManager::BelongsTo(const msg::OfficialInfo& info, FamilyId familyId, bool aliveOnly) const {
  const RoleBasic* role = RoleManager::Instance().GetRole(info.role_id());
  return role != nullptr && role->familyId() == familyId && !(aliveOnly && role->isDead());
}

std::vector<const msg::OfficialInfo*> CourtManager::GetFamilyOfficialsByRank(int rank, FamilyId familyId) const {
  const FamilyId family = Resolve(familyId);
  std::vector<const msg::OfficialInfo*> list;
  for (const auto& [id, info] : officialMap_)
    if (info.rank() == rank && BelongsTo(info, family, false)) list.push_back(&info);
  // The map holds one record per person, so the role id settles any tie that merit and progress
  // leave.
  std::stable_sort(list.begin(), list.end(), [](const msg::OfficialInfo* a, const msg::OfficialInfo* b) {
    if (a->merit() != b->merit()) return a->merit() > b->merit();
    if (a->task_progress() != b->task_progress()) return a->task_progress() > b->task_progress();
    return a->role_id() < b->role_id();
  });
  return list;
}

int CourtManager::GetInfluencePerYearByRank(int rank) {
  const cfg::CourtMain* row = TryGetCourtMainByRank(rank);
  return row != nullptr ? row->InfluencePerYear : 0;
}

// A rank without a config row, or with an empty title in it, falls back to its Chinese numeral
// followed by 品.
std::string CourtManager::GetRankTitleByRank(int rank) {
  const cfg::CourtMain* row = TryGetCourtMainByRank(rank);
  return row != nullptr && !row->RankTitle.empty() ? row->RankTitle : ChineseRank(rank);
}

int CourtManager::GetFamilyTotalInfluencePerYear(FamilyId familyId) const {
  if (!KejuCourtFeatureHelper::IsUnlocked()) return 0;
  const FamilyId family = Resolve(familyId);
  int total = 0;
  // The dead keep their yearly share until the family service ends their office.
  for (const auto& [id, info] : officialMap_)
    if (BelongsTo(info, family, false)) total += GetInfluencePerYearByRank(info.rank());
  return total;
}

bool CourtManager::HasFamilyOfficial(FamilyId familyId) const {
  const FamilyId family = Resolve(familyId);
  return std::any_of(officialMap_.begin(), officialMap_.end(),
                     [&](const auto& entry) { return BelongsTo(entry.second, family, true); });
}

int CourtManager::GetFamilySpySuccessRateSum(FamilyId familyId) const {
  const FamilyId family = Resolve(familyId);
  int sum = 0;
  for (const auto& [id, info] : officialMap_) {
    // The dead add nothing to this sum, unlike in the influence total above.
    if (!BelongsTo(info, family, true)) continue;
    if (const cfg::CourtMain* row = TryGetCourtMainByRank(info.rank())) sum += row->SpySuccessRate;
  }
  return sum;
}

const cfg::CourtRank* CourtManager::GetRankConfig(int rank) { return TryGetCourtRankByRank(rank); }

// Task id 0 marks an official without a task, so ids below 1 give null without a table lookup.
const cfg::CourtTask* CourtManager::GetTaskConfig(int taskId) {
  return taskId < 1 ? nullptr : Table<cfg::TbCourtTask>().GetOrDefault(taskId);
}

const cfg::CourtDonate* CourtManager::GetDonateConfig(int donateId) {
  return Table<cfg::TbCourtDonate>().GetOrDefault(donateId);
}

// A rank without a row gives 0, which GameTurnEnd takes to mean that merit never promotes from it.
int CourtManager::GetNeedMerit(int rank) {
  const cfg::CourtRank* row = GetRankConfig(rank);
  return row != nullptr ? row->NeedMerit : 0;
}

// A rank without a row gives 0, which IsTaskFull takes as already full, so such a rank accepts
// neither donations nor yearly progress.
int CourtManager::GetNeedProgress(int rank) {
  const cfg::CourtRank* row = GetRankConfig(rank);
  return row != nullptr ? row->NeedProgress : 0;
}

int CourtManager::GetAutoProgress(int rank) {
  const cfg::CourtRank* row = GetRankConfig(rank);
  return row != nullptr ? row->AutoProgress : 0;
}

std::string CourtManager::GetFlatterText(int taskId, int donateId) {
  const cfg::CourtTask* task = GetTaskConfig(taskId);
  if (task == nullptr) return "";
  switch (donateId) {
    case DonateIdSmallCopper:
      return task->FlatterText1;
    case DonateIdLargeCopper:
      return task->FlatterText2;
    case DonateIdYuanbao:
      return task->FlatterText3;
    // Any other donation id has no line of its own. TryDonate still counts its progress and hands
    // back empty text.
    default:
      return "";
  }
}

bool CourtManager::IsTaskFull(const msg::OfficialInfo& info) {
  const int need = GetNeedProgress(info.rank());
  return need < 1 || info.task_progress() >= need;
}

// Someone without office has completed nothing, but an official at the top rank or without a task
// counts as done. CanDonate therefore checks the record separately.
bool CourtManager::IsTaskCompleted(RoleId roleId) const {
  const msg::OfficialInfo* info = GetOfficialInfo(roleId);
  if (info == nullptr) return false;
  return info->rank() <= kTopRank || info->task_id() <= 0 || IsTaskFull(*info);
}

bool CourtManager::CanDonate(RoleId roleId) const {
  const msg::OfficialInfo* info = GetOfficialInfo(roleId);
  return KejuCourtFeatureHelper::IsUnlocked() && info != nullptr && info->rank() > kTopRank && info->task_id() > 0 &&
         !IsTaskCompleted(roleId);
}

void CourtManager::AddTaskProgress(msg::OfficialInfo& info, int amount) {
  // A full task takes no more progress, which keeps the merit to one per task however many
  // donations follow.
  if (amount < 1 || IsTaskFull(info)) return;
  const int need = GetNeedProgress(info.rank());
  // The sum is made in 64 bits so that a large amount cannot overflow before it is capped. With a
  // need of 10, progress 7 and amount 5, it reaches 12, stores 10 and adds one merit; the extra 2
  // are lost.
  const std::int64_t reached = std::int64_t{info.task_progress()} + amount;
  info.set_task_progress(static_cast<int>(std::min<std::int64_t>(need, reached)));
  if (reached >= need) info.set_merit(info.merit() + 1);
}

// On false, neither the record nor flatterText has been touched. A donation that fills the task
// leaves it in place until the turn ends, so further ones are refused until then.
bool CourtManager::TryDonate(RoleId roleId, int donateId, std::string& flatterText) {
  if (!CanDonate(roleId)) return false;
  msg::OfficialInfo* info = GetOfficialInfo(roleId);
  const cfg::CourtDonate* donate = GetDonateConfig(donateId);
  if (info == nullptr || donate == nullptr || donate->AddProgress <= 0) return false;
  flatterText = GetFlatterText(info->task_id(), donateId);
  AddTaskProgress(*info, donate->AddProgress);
  return true;
}

bool CourtManager::CanOfficialDonateForRedDot(RoleId roleId) const {
  if (!CanDonate(roleId)) return false;
  const ItemManager& items = ItemManager::Instance();
  const auto& rows = Table<cfg::TbCourtDonate>().DataList();
  return std::any_of(rows.begin(), rows.end(), [&](const cfg::CourtDonate& row) {
    // Only donations with a real price can light the badge, and one that the player can afford is
    // enough.
    return row.Price.Count > 0 && items.CheckItemEnough(row.Price);
  });
}

bool CourtManager::AnyFamilyOfficialCanDonateForRedDot() const {
  const FamilyId family = Resolve(0);
  return std::any_of(officialMap_.begin(), officialMap_.end(), [&](const auto& entry) {
    return BelongsTo(entry.second, family, false) && CanOfficialDonateForRedDot(entry.first);
  });
}

// Setting the rank already held also wipes merit and progress and draws a new task. The new rank
// has to be in place before the draw.
bool CourtManager::TrySetOfficialRank(RoleId roleId, int rank) {
  msg::OfficialInfo* info = GetOfficialInfo(roleId);
  if (info == nullptr) return false;
  info->set_task_progress(0);
  info->set_rank(std::max(std::min(rank, kBottomRank), kTopRank));
  info->set_merit(0);
  info->set_task_id(0);
  AssignRandomTask(*info, 0);
  return true;
}

// Draws a task for the record's current rank and resets its progress. Task id 0 is left at rank 1,
// or when the table has no task for the rank. An excludeTaskId below 1 excludes nothing.
void CourtManager::AssignRandomTask(msg::OfficialInfo& info, int excludeTaskId) {
  info.set_task_progress(0);
  if (info.rank() < 2) {
    info.set_task_id(0);
    return;
  }
  std::vector<int> candidates;
  const auto collect = [&](bool exclude) {
    for (const cfg::CourtTask& row : Table<cfg::TbCourtTask>().DataList()) {
      if (row.Rank != info.rank()) continue;
      if (exclude && excludeTaskId >= 1 && row.Id == excludeTaskId) continue;
      candidates.push_back(row.Id);
    }
  };
  collect(true);
  // A rank with a single task gives it again.
  if (candidates.empty()) collect(false);
  if (candidates.empty()) {
    info.set_task_id(0);
    return;
  }
  // Both ends of the range can be drawn, hence the minus one; three candidates give an index from
  // 0 to 2.
  const int index = GameRng::Range(0, static_cast<int>(candidates.size()) - 1);
  info.set_task_id(candidates[index]);
}

// Yearly progress is added first, so a task that fills up now can still bring the promotion this
// turn. If 3 merit are needed at rank 9 and the official has 2, filling the task makes 3, and the
// record moves to rank 8 with no merit and a new task. Influence is summed after the loop, so that
// promotion already pays at rank 8.
void CourtManager::GameTurnEnd() {
  for (auto it = officialMap_.begin(); it != officialMap_.end(); ++it) {
    msg::OfficialInfo& info = it.value();
    if (info.rank() >= 2 && info.task_id() >= 1 && !IsTaskFull(info)) {
      const int autoProgress = GetAutoProgress(info.rank());
      if (autoProgress >= 1) AddTaskProgress(info, autoProgress);
    }
    if (info.rank() < 2) continue;
    const int needMerit = GetNeedMerit(info.rank());
    // Merit beyond the need is not carried over to the new rank. A need of 0 switches promotion
    // off.
    if (needMerit >= 1 && info.merit() >= needMerit) {
      info.set_rank(std::max(info.rank() - 1, kTopRank));
      info.set_merit(0);
      info.set_task_id(0);
      AssignRandomTask(info, 0);
    } else if (IsTaskFull(info)) {
      // The finished task is excluded, so the same one does not come twice in a row while the rank
      // has another.
      AssignRandomTask(info, info.task_id());
    }
  }

  Family* family = FamilyManager::Instance().myFamily();
  if (!KejuCourtFeatureHelper::IsUnlocked() || family == nullptr) return;
  const int total = GetFamilyTotalInfluencePerYear(family->familyId());
  if (total <= 0) return;
  // The news tells what was granted, which at the cap is nothing.
  const int before = family->influence();
  family->ModifyInfluence(total);
  JoyfulNewsManager::Instance().TryAddCourtInfluenceBrief(family->influence() - before);
}

// Gives a task to officials below the top rank who have none, for instance after a load. Tasks in
// progress are left alone.
void CourtManager::GameTurnStart() {
  for (auto it = officialMap_.begin(); it != officialMap_.end(); ++it) {
    msg::OfficialInfo& info = it.value();
    if (info.task_id() < 1 && info.rank() > kTopRank) AssignRandomTask(info, 0);
  }
}

void CourtManager::Load(msg::GameMainData& data) {
  // Cleared before the checks, so that loading data without a court section leaves no officials
  // from the previous game.
  officialMap_.clear();
  if (!data.has_court_module() || !data.court_module().has_court_info()) return;
  for (const msg::OfficialInfo& info : data.court_module().court_info().officialinfo()) {
    // A later record of the same person replaces the earlier one in its place.
    if (auto it = officialMap_.find(info.role_id()); it != officialMap_.end()) {
      it.value() = info;
    } else {
      officialMap_.emplace(info.role_id(), info);
    }
  }
}

void CourtManager::Save(msg::GameMainData& data) {
  msg::CourtInfo& court = *data.mutable_court_module()->mutable_court_info();
  // Without the clear, saving twice into the same data would list every official twice. Records
  // are written in map order.
  court.clear_officialinfo();
  for (const auto& [id, info] : officialMap_) *court.add_officialinfo() = info;
}

}  // namespace qelmara
