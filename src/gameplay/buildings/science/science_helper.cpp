/*
 * Answers research questions from the config tables, the player's progress held by ScienceManager,
 * and the family and role managers. Queries without a progress argument fetch the player's through
 * PlayerProgress and hand it to the overload that does the work. Lookups derived once from the
 * tables, from tech to prerequisites and from tech to unlocked building, carry the tree and
 * building-lock queries. The red-dot queries sit on top and combine the feature unlock with
 * points, seats and idle members. EnsureResearcherSlots is the one method that changes a progress
 * passed to it.
 */
#include "gameplay/buildings/science/science_helper.h"

#include <fmt/format.h>
#include <algorithm>
#include <deque>
#include "base/game_reset.h"
#include "base/ordered.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_science_research.h"
#include "config/tables/tb_science_tree.h"
#include "core/global_defines.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/entries.h"
#include "messages/estate/science.h"

namespace qelmara {

namespace {

using cfg::ResearchEffectType;

// The maps are built on first use: the tables are read once a game.
const OrderedMap<int, std::vector<int>>& EnsurePrereqMap() {
  // Turns the table's forward links around: a row 5 whose To holds 7 and 8 gives 7 -> {5} and 8 ->
  // {5}. Techs that no row points to get no entry.
  static PerGame<OrderedMap<int, std::vector<int>>> prereqMap([] {
    OrderedMap<int, std::vector<int>> built;
    for (const cfg::ScienceTree& row : Table<cfg::TbScienceTree>().DataList()) {
      for (const int next : row.To) {
        std::vector<int>& prerequisites = built[next];
        // Keeps a prerequisite listed once even when a row names the same successor twice.
        if (std::ranges::find(prerequisites, row.Id) == prerequisites.end()) prerequisites.push_back(row.Id);
      }
    }
    return built;
  });
  return prereqMap.get();
}

// Both maps are keyed by tech id. A tech can appear in the first alone, when its building belongs
// to no industry node.
struct UnlockMaps {
  OrderedMap<int, int> buildUnlockByTechId;
  OrderedMap<int, int> industryUnlockByTechId;
};

const UnlockMaps& EnsureUnlockMaps() {
  static PerGame<UnlockMaps> maps([] {
    UnlockMaps built;
    const auto& nodes = Table<cfg::TbBuildingIndustryNodeMain>().DataList();
    for (const cfg::ScienceTree& row : Table<cfg::TbScienceTree>().DataList()) {
      if (row.EffectType != ResearchEffectType::建筑) continue;
      // The tech's own name is the key to the building row, so both tables must spell it alike;
      // without a match the tech gets no entry and gates nothing.
      const cfg::BuildMain* build = Table<cfg::TbBuildMain>().GetDataByname(row.Nane);
      if (build == nullptr) continue;
      built.buildUnlockByTechId[row.Id] = build->Id;
      // A building whose id is also a node id stands for that node. Otherwise the first node in
      // table order that uses it as resource or process building is taken: building 12 without a
      // node row 12, but named by node 3, maps to 3.
      if (Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(build->Id) != nullptr) {
        built.industryUnlockByTechId[row.Id] = build->Id;
        continue;
      }
      const auto feeds = [&](const cfg::BuildingIndustryNodeMain& node) {
        return node.ResourceBuildId == build->Id || node.ProcessBuildId == build->Id;
      };
      if (const auto node = std::ranges::find_if(nodes, feeds); node != nodes.end()) {
        built.industryUnlockByTechId[row.Id] = node->Id;
      }
    }
    return built;
  });
  return maps.get();
}

// Not null, since it points at the manager's own message. Loading replaces that message, so fetch
// the pointer afresh instead of keeping it.
const ScienceHelper::Progress* PlayerProgress() { return &ScienceManager::Instance().ResearchProgress(); }

int LookUp(const OrderedMap<int, int>& map, int key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : 0;
}

}  // namespace

ScienceHelper::Progress ScienceHelper::CreateDefaultProgress() {
  Progress progress;
  EnsureResearcherSlots(progress);
  return progress;
}

// Trimming takes seats from the end, so the lower seats keep their holders and unlock flags. On a
// list of the right length it changes nothing, so it can be repeated at each access.
void ScienceHelper::EnsureResearcherSlots(Progress& progress) {
  auto& seats = *progress.mutable_researcher_list();
  while (seats.size() < GlobalDefines::MaxResearcherSlotCount) seats.Add();
  while (seats.size() > GlobalDefines::MaxResearcherSlotCount) seats.RemoveLast();
}

// ---- The tree

const cfg::ScienceTree* ScienceHelper::GetNodeCfg(int techId) {
  return Table<cfg::TbScienceTree>().GetOrDefault(techId);
}

// A table value of 0 or 1, or a negative one, counts as a single level, so a tech at level 0 can
// never pass as completed.
int ScienceHelper::GetEffectiveMaxLevel(const cfg::ScienceTree& row) { return row.MaxLevel < 2 ? 1 : row.MaxLevel; }

// A negative table cost reads as free, so research can't be priced below zero.
int ScienceHelper::GetLevelCost(const cfg::ScienceTree& row) { return std::max(row.CostPerLevel, 0); }

int ScienceHelper::GetNodeLevel(int techId) { return GetNodeLevel(PlayerProgress(), techId); }

int ScienceHelper::GetNodeLevel(const Progress* progress, int techId) {
  if (progress == nullptr) return 0;
  // A tech without an entry in the progress is at level 0.
  const auto* entry = FindEntry(progress->node_levels(), techId);
  return entry != nullptr ? entry->value() : 0;
}

bool ScienceHelper::IsNodeCompleted(int techId) { return IsNodeCompleted(PlayerProgress(), techId); }

bool ScienceHelper::IsNodeCompleted(const Progress* progress, int techId) {
  const cfg::ScienceTree* row = GetNodeCfg(techId);
  return row != nullptr && GetNodeLevel(progress, techId) >= GetEffectiveMaxLevel(*row);
}

bool ScienceHelper::HasIncompleteTech(const Progress* progress) {
  // Unlike in the other overloads, null here means the player's progress, because it is the
  // default argument.
  if (progress == nullptr) progress = PlayerProgress();
  return std::ranges::any_of(Table<cfg::TbScienceTree>().DataList(), [progress](const cfg::ScienceTree& row) {
    return GetNodeLevel(progress, row.Id) < GetEffectiveMaxLevel(row);
  });
}

const std::vector<int>& ScienceHelper::GetPrerequisiteIds(int techId) {
  // The result is returned by reference, so the empty case needs a vector that outlives the call.
  static const std::vector<int> none;
  const auto& map = EnsurePrereqMap();
  const auto found = map.find(techId);
  return found != map.end() ? found->second : none;
}

bool ScienceHelper::ArePrerequisitesMet(int techId) { return ArePrerequisitesMet(PlayerProgress(), techId); }

bool ScienceHelper::ArePrerequisitesMet(const Progress* progress, int techId) {
  // An empty list passes, so a tech without prerequisites is open from the start.
  return std::ranges::all_of(GetPrerequisiteIds(techId),
                             [progress](int prerequisite) { return GetNodeLevel(progress, prerequisite) >= 1; });
}

bool ScienceHelper::CanResearchMore(int techId) { return CanResearchMore(PlayerProgress(), techId); }

bool ScienceHelper::CanResearchMore(const Progress* progress, int techId) {
  const cfg::ScienceTree* row = GetNodeCfg(techId);
  return row != nullptr && progress != nullptr && ArePrerequisitesMet(progress, techId) &&
         GetNodeLevel(progress, techId) < GetEffectiveMaxLevel(*row);
}

bool ScienceHelper::CanAffordResearch(int techId) {
  // This check has to come first: it proves that the config row exists, which the cost line then
  // dereferences.
  if (!CanResearchMore(techId)) return false;
  return PlayerProgress()->research_points() >= GetLevelCost(*GetNodeCfg(techId));
}

std::string ScienceHelper::FormatTechEffectDesc(const cfg::ScienceTree* row) {
  if (row == nullptr) return "";
  switch (row->EffectType) {
    case ResearchEffectType::开馆:
      return row->AddInfluence >= 1 ? fmt::format("解锁后增加家族威望 {0}", row->AddInfluence) : "解锁后开启后续科技";
    case ResearchEffectType::建筑:
      return "解锁后可建造：" + row->Nane;
    case ResearchEffectType::拓土:
      return "每级使家族土地上限 +1";
    case ResearchEffectType::明算:
      return "每级使事务判定 Roll 上限 +1";
    case ResearchEffectType::驰行:
      return "每级使行动力上限 +1";
  }
  // Effect types without a text of their own fall back to the tech's name.
  return row->Nane;
}

std::string ScienceHelper::FormatTechNotifyContent(const cfg::ScienceTree* row, bool includeCost) {
  const std::string effect = FormatTechEffectDesc(row);
  if (!includeCost || row == nullptr) return effect;
  // The cost shown is for one level, not the sum. With MaxLevel 5 and a cost of 20 the text gives
  // 20 per level and 5 levels; a one-level tech gets the shorter text.
  if (row->MaxLevel > 1) {
    return fmt::format("{0}\n每级消耗 {1} 科研点数（共 {2} 级）", effect, GetLevelCost(*row),
                       GetEffectiveMaxLevel(*row));
  }
  return fmt::format("{0}\n消耗 {1} 科研点数", effect, GetLevelCost(*row));
}

// ---- Researchers

int ScienceHelper::GetLevelGrantedResearcherSlots(const Family* family) {
  const cfg::FamilyLevel* level = family != nullptr ? family->GetLevelCfg() : nullptr;
  // The clamp keeps a table value from granting more seats than exist. No family or no level row
  // grants none.
  return level != nullptr ? std::clamp(level->MaxResearchCount, 0, GlobalDefines::MaxResearcherSlotCount) : 0;
}

bool ScienceHelper::IsResearcherSlotUnlocked(int seat) {
  return IsResearcherSlotUnlocked(FamilyManager::Instance().myFamily(), PlayerProgress(), seat);
}

bool ScienceHelper::IsResearcherSlotUnlocked(const Family* family, const Progress* progress, int seat) {
  if (seat < 0 || seat >= GlobalDefines::MaxResearcherSlotCount) return false;
  // Level grants fill the seats from 0 upwards and need no flag in the progress. With a grant of
  // 2, seats 0 and 1 are open, while seat 2 depends on its own unlock flag.
  if (seat < GetLevelGrantedResearcherSlots(family)) return true;
  return progress != nullptr && seat < progress->researcher_list_size() && progress->researcher_list(seat).unlock();
}

bool ScienceHelper::IsScienceFeatureUnlocked() {
  return FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::Science);
}

std::optional<cfg::ItemPrice> ScienceHelper::GetResearcherUnlockPrice(int seat) {
  const auto& prices = GlobalDefines::研究员席位解锁价格;
  // The price list is indexed by seat, and a seat past its end has no price.
  if (seat < 0 || seat >= std::ssize(prices)) return std::nullopt;
  return prices[seat];
}

const cfg::ScienceResearch* ScienceHelper::GetResearcherBonus(int calligraphy) {
  const cfg::ScienceResearch* best = nullptr;
  // Scans the whole table, so the rows need no sorting. With levels 1, 2 and 3 needing 20, 50 and
  // 80, a value of 60 gives level 2. Rows of equal level are settled by the higher requirement.
  for (const cfg::ScienceResearch& row : Table<cfg::TbScienceResearch>().DataList()) {
    if (row.NeedMinAttr > calligraphy) continue;
    if (best == nullptr || row.Level > best->Level ||
        (row.Level == best->Level && row.NeedMinAttr > best->NeedMinAttr)) {
      best = &row;
    }
  }
  return best;
}

int ScienceHelper::CalcAnnualResearchPoints() {
  return CalcAnnualResearchPoints(FamilyManager::Instance().myFamily(), PlayerProgress());
}

int ScienceHelper::CalcAnnualResearchPoints(const Family* family, const Progress* progress) {
  // The office bonus counts even without a progress. The seats add to it: an office bonus of 5 and
  // two holders worth 3 and 4 make 12.
  int points = FamilyOfficeHelper::GetEffectAddValue(family, cfg::FamilyOfficeEffectType::科研点数增加);
  if (progress == nullptr) return points;
  // The list size is checked too, because a progress passed in may not have been brought to the
  // fixed seat count.
  for (int seat = 0; seat < GlobalDefines::MaxResearcherSlotCount && seat < progress->researcher_list_size(); ++seat) {
    // A holder in a locked seat earns nothing, and neither does one who is dead or below the
    // lowest calligraphy requirement.
    if (!IsResearcherSlotUnlocked(family, progress, seat)) continue;
    const RoleId holderId = progress->researcher_list(seat).npc_id();
    const RoleBasic* holder = holderId != 0 ? RoleManager::Instance().GetRole(holderId) : nullptr;
    if (holder == nullptr || holder->isDead()) continue;
    if (const cfg::ScienceResearch* bonus = GetResearcherBonus(holder->GetAttr(cfg::AttrType::书))) {
      points += bonus->AddValue;
    }
  }
  return points;
}

bool ScienceHelper::HasIdleAssignableResearcherMember(const Family* family) {
  if (family == nullptr) return false;
  // One living adult without a duty is enough. Members who already have a duty don't count, so
  // they can't raise the red dot.
  return std::ranges::any_of(family->livingRoleList(), [](RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    return role != nullptr && !role->isDead() && role->isAdult() && !role->hasDuty();
  });
}

// ---- Effects read elsewhere

int ScienceHelper::SumLevelByEffect(const Progress* progress, ResearchEffectType effect) {
  if (progress == nullptr) return 0;
  int sum = 0;
  for (const cfg::ScienceTree& row : Table<cfg::TbScienceTree>().DataList()) {
    // Each level counts as one, whether or not the tech is finished: two techs of the effect at
    // levels 3 and 2 give 5.
    if (row.EffectType == effect) sum += GetNodeLevel(progress, row.Id);
  }
  return sum;
}

int ScienceHelper::GetPlotLimitFromResearch() { return SumLevelByEffect(PlayerProgress(), ResearchEffectType::拓土); }

int ScienceHelper::GetRollMaxFromResearch() { return SumLevelByEffect(PlayerProgress(), ResearchEffectType::明算); }

int ScienceHelper::GetApLimitFromResearch() { return SumLevelByEffect(PlayerProgress(), ResearchEffectType::驰行); }

bool ScienceHelper::IsBuildUnlockedByResearch(int buildId) {
  // Needs the tech at its full level, unlike prerequisites, which ask for one. When several techs
  // unlock the same building, any one of them will do.
  return std::ranges::any_of(EnsureUnlockMaps().buildUnlockByTechId, [buildId](const auto& entry) {
    return entry.second == buildId && IsNodeCompleted(entry.first);
  });
}

bool ScienceHelper::IsBuildAvailableByResearch(int buildId) {
  const auto& map = EnsureUnlockMaps().buildUnlockByTechId;
  const bool gated = std::ranges::any_of(map, [buildId](const auto& entry) { return entry.second == buildId; });
  return !gated || IsBuildUnlockedByResearch(buildId);
}

Refusal ScienceHelper::BuildLockRefusal(int buildId) {
  const cfg::BuildMain* row = ConfigUtils::GetBuildMainCfg(buildId);
  // The two paths treat an ungated building differently. An industry node stays locked until the
  // family or a completed tech opens it, while anything else is free unless some tech gates it. An
  // id without a config row takes the second path.
  if (row != nullptr && row->BuildType == cfg::BuildType::产业节点) {
    const Family* family = FamilyManager::Instance().myFamily();
    if ((family != nullptr && family->IsIndustryNodeUnlock(buildId)) || IsBuildUnlockedByResearch(buildId)) {
      return std::nullopt;
    }
  } else if (IsBuildAvailableByResearch(buildId)) {
    return std::nullopt;
  }
  // At this point no tech that unlocks the building is complete, so the text names the first one
  // in map order, or stays general when there is none.
  const cfg::ScienceTree* tech = TryGetUnlockTechForBuild(buildId);
  return tech != nullptr ? "研究科技「" + tech->Nane + "」后解锁" : "科技未解锁";
}

const cfg::ScienceTree* ScienceHelper::TryGetUnlockTechForBuild(int buildId) {
  const cfg::ScienceTree* firstCompleted = nullptr;
  for (const auto& [techId, unlockedBuildId] : EnsureUnlockMaps().buildUnlockByTechId) {
    const cfg::ScienceTree* row = unlockedBuildId == buildId ? GetNodeCfg(techId) : nullptr;
    if (row == nullptr) continue;
    if (!IsNodeCompleted(techId)) return row;
    if (firstCompleted == nullptr) firstCompleted = row;
  }
  return firstCompleted;
}

int ScienceHelper::GetIndustryNodeIdUnlockedByTech(int techId) {
  return LookUp(EnsureUnlockMaps().industryUnlockByTechId, techId);
}

int ScienceHelper::GetBuildTemplateIdUnlockedByTech(int techId) {
  return LookUp(EnsureUnlockMaps().buildUnlockByTechId, techId);
}

// ---- Red dots

bool ScienceHelper::IsResearcherSlotAppointableRedDot(int seat) {
  // The unlock check also proves that the seat is in range, and fetching the player's progress
  // pads the list, so the index below is valid.
  if (!IsScienceFeatureUnlocked() || !IsResearcherSlotUnlocked(seat)) return false;
  const RoleId holderId = PlayerProgress()->researcher_list(seat).npc_id();
  const RoleBasic* holder = holderId != 0 ? RoleManager::Instance().GetRole(holderId) : nullptr;
  // A dead holder leaves the seat open, in line with the annual points, which skip the dead.
  const bool open = holder == nullptr || holder->isDead();
  return open && HasIdleAssignableResearcherMember(FamilyManager::Instance().myFamily());
}

bool ScienceHelper::NeedShowResearcherAppointRedDot() {
  const Family* player = FamilyManager::Instance().myFamily();
  // Asking for an idle member up front spares the walk over the seats when nobody could be
  // appointed.
  if (!IsScienceFeatureUnlocked() || player == nullptr || !HasIdleAssignableResearcherMember(player)) return false;
  for (int seat = 0; seat < GlobalDefines::MaxResearcherSlotCount; ++seat) {
    if (IsResearcherSlotAppointableRedDot(seat)) return true;
  }
  return false;
}

bool ScienceHelper::IsTechResearchableRedDot(int techId) {
  return IsScienceFeatureUnlocked() && CanAffordResearch(techId);
}

bool ScienceHelper::NeedShowTechResearchableRedDotUnderRoot(int rootId) {
  if (!IsScienceFeatureUnlocked() || GetNodeCfg(rootId) == nullptr) return false;
  std::deque<int> queue{rootId};
  // Marks techs as they are queued. If 1 leads to 2 and 3 and both lead to 4, then 4 is queued
  // once, and a loop in the links still ends.
  OrderedSet<int> visited{rootId};
  while (!queue.empty()) {
    const int techId = queue.front();
    queue.pop_front();
    // A tech that can't be researched now doesn't stop the walk, since a completed one may lead to
    // successors that are open.
    if (CanAffordResearch(techId)) return true;
    const cfg::ScienceTree* row = GetNodeCfg(techId);
    if (row == nullptr) continue;
    for (const int next : row->To) {
      if (visited.insert(next).second) queue.push_back(next);
    }
  }
  return false;
}

bool ScienceHelper::NeedShowFamilyTechResearchableRedDot() {
  return NeedShowTechResearchableRedDotUnderRoot(FamilyTechRootId);
}

bool ScienceHelper::NeedShowGardenTechResearchableRedDot() {
  return NeedShowTechResearchableRedDotUnderRoot(GardenTechRootId);
}

}  // namespace qelmara
