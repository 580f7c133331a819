/*
 * Sorts the running task events into opportunities and commissions by the affair type of their
 * graph. For opportunities it compares the active instance ids with a seen list kept in the
 * preferences, which drives the badge. For commissions it rolls offers from nearby clans at each
 * turn start, drawing on a pool of graphs built once from the repository, and later marks an
 * instance as accepted. Whether a commission runs or is accepted is read from the event instance,
 * and changes are announced through the two published events.
 */
#include "gameplay/court/affairs/affair_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include "base/diagnostics/log.h"
#include "core/event_manager.h"
#include "core/preferences.h"
#include "core/random/game_rng.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "messages/court/affair_module.h"
#include "messages/save/main.h"
#include "persistence/save_manager.h"

namespace qelmara {

namespace {

constexpr auto kTask = msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK;
// A roll from 0 to 9999 must fall below this, so a nearby clan has an even chance each turn to try
// an offer.
constexpr int kOfferChanceOutOf10000 = 5000;

// The save slot is part of the key: slot 2 ends in "_2", so what was seen in one save does not
// clear the badge in another.
std::string SeenKey() {
  return fmt::format("{0}_{1}", AffairManager::SeenOpportunityKey, SaveManager::Instance().curPlaySaveSlotIndex);
}

// Null when the repository has no such graph; callers must test for it.
const GameEventGraph* GraphOf(const GameEventInstance& instance) {
  return GameEventManager::Instance().repository().GetGraph(instance.GraphId());
}

// The clan that offers is the instance's FamilyId1, the same field that
// TryActivateRandomCommissionForFamily fills in its context.
bool IsCommissionOf(const GameEventInstance& instance, FamilyId familyId) {
  const GameEventGraph* graph = GraphOf(instance);
  return instance.FamilyId1() == familyId && graph != nullptr && graph->affairType == GameEventAffairType::Commission;
}

}  // namespace

std::vector<GameEventInstance*> AffairManager::EnumerateActiveByAffairType(GameEventAffairType type) {
  std::vector<GameEventInstance*> found;
  for (GameEventInstance* instance : GameEventManager::Instance().GetActive(kTask)) {
    if (instance == nullptr || !instance->IsActive()) continue;
    const GameEventGraph* graph = GraphOf(*instance);
    if (graph != nullptr && graph->affairType == type) found.push_back(instance);
  }
  return found;
}

std::vector<int> AffairManager::CollectActiveInstanceIds(GameEventAffairType type) {
  std::vector<int> ids;
  for (const GameEventInstance* instance : EnumerateActiveByAffairType(type)) ids.push_back(instance->InstanceId());
  return ids;
}

// Turned into a set because the badge check looks up each active id in it.
OrderedSet<int> AffairManager::LoadSeenIds(const std::string& baseKey) {
  OrderedSet<int> seen;
  for (const int id : Preferences::Instance().GetIntList(baseKey)) seen.insert(id);
  return seen;
}

void AffairManager::SaveSeenIds(const std::string& baseKey, const std::vector<int>& ids) {
  Preferences::Instance().SetIntList(baseKey, ids);
}

void AffairManager::PublishRedDotChanged() { Publish(AffairRedDotChangedEvent{}); }

void AffairManager::PublishCommissionsChanged() { Publish(AffairCommissionsChangedEvent{}); }

bool AffairManager::NeedShowFortuneRedDot() const {
  const OrderedSet<int> seen = LoadSeenIds(SeenKey());
  const std::vector<int> active = CollectActiveInstanceIds(GameEventAffairType::Opportunity);
  // With 4 and 7 seen and 7 and 9 active, 9 is new and the badge shows; with nothing active it
  // does not.
  return std::any_of(active.begin(), active.end(), [&seen](int id) { return !seen.contains(id); });
}

void AffairManager::MarkFortunesSeen() {
  // The active ids replace the old list instead of joining it, so those of ended opportunities
  // drop out.
  SaveSeenIds(SeenKey(), CollectActiveInstanceIds(GameEventAffairType::Opportunity));
  // Sent after the save, so that a listener asking NeedShowFortuneRedDot again reads the new list.
  PublishRedDotChanged();
}

std::vector<GameEventInstance*> AffairManager::GetCommissionsForFamily(FamilyId familyId) const {
  std::vector<GameEventInstance*> found;
  // Id 0 stands for no family and must not match instances whose FamilyId1 was left at 0.
  if (familyId == 0) return found;
  for (GameEventInstance* instance : GameEventManager::Instance().GetActive(kTask)) {
    if (instance != nullptr && IsCommissionOf(*instance, familyId)) found.push_back(instance);
  }
  return found;
}

int AffairManager::CountActiveCommissionsForFamily(FamilyId familyId) const {
  return static_cast<int>(GetCommissionsForFamily(familyId).size());
}

// Accepted or not, a running commission counts. The test is by graph and clan together, so the
// same graph may run for two clans at once.
bool AffairManager::HasActiveCommission(int graphId, FamilyId familyId) const {
  for (const GameEventInstance* instance : GameEventManager::Instance().GetActive(kTask)) {
    if (instance != nullptr && instance->GraphId() == graphId && IsCommissionOf(*instance, familyId)) return true;
  }
  return false;
}

// The pool keeps pointers to the repository's graphs, so these must stay in place for as long as
// it is used.
void AffairManager::EnsureCommissionPoolBuilt() {
  if (commissionPoolBuilt) return;
  commissionGraphPool.clear();
  const GameEventRepository& repository = GameEventManager::Instance().repository();
  // Before the graphs are read the pool stays unbuilt, and the next call tries again.
  if (!repository.IsLoaded()) return;
  for (const GameEventGraph* graph : repository.AllGraphs()) {
    if (graph != nullptr && graph->lifecycle == kTask && graph->affairType == GameEventAffairType::Commission &&
        graph->graphId > 0)
      commissionGraphPool.push_back(graph);
  }
  // Set even if no graph qualified: an empty pool from a loaded repository is a final answer and
  // is not built again.
  commissionPoolBuilt = true;
}

void AffairManager::RefreshNeighborCommissions() {
  EnsureCommissionPoolBuilt();
  FamilyManager& families = FamilyManager::Instance();
  const Family* mine = families.myFamily();
  if (commissionGraphPool.empty() || mine == nullptr || families.GetNearbyFamilies(mine->familyId()).empty()) {
    // On this path listeners are told although no offer was made; after the loop they are told
    // when at least one was.
    PublishCommissionsChanged();
    return;
  }
  // One event covers the whole pass, however many clans made an offer.
  bool any = false;
  // Copied: an activation can change the clans.
  const std::vector<FamilyId> nearby = families.GetNearbyFamilies(mine->familyId());
  for (const FamilyId id : nearby) {
    // Left out before the roll, so a clan that is no NPC family uses up no random number.
    if (id == 0 || families.GetNpcFamily(id) == nullptr) continue;
    // The roll comes first, and a clan that fails it has no candidates gathered. Winning it is not
    // yet an offer, since the clan may have no graph that can start.
    if (GameRng::RangeExclusive(0, 10000) < kOfferChanceOutOf10000 && TryActivateRandomCommissionForFamily(id)) {
      any = true;
      // A commission shows only on the clan's own screen, and one left lapsing costs grace: the news points to it,
      // but only where the clan's land borders ours, since its screen refuses every other clan.
      if (FamilyClanLandGate::IsLandNearbyToMyFamily(id)) {
        JoyfulNewsManager::Instance().TryAddBrief(cfg::JoyfulBriefType::邻族委托, {.familyId = id},
                                                  JoyfulNewsManager::Dedupe::SameTypeFamily);
      }
    }
  }
  if (any) PublishCommissionsChanged();
}

bool AffairManager::TryActivateRandomCommissionForFamily(FamilyId familyId) {
  GameEventManager& events = GameEventManager::Instance();
  GameEventActivationContext context;
  context.FamilyId1 = familyId;
  std::vector<int> candidates;
  for (const GameEventGraph* graph : commissionGraphPool) {
    // A clan does not offer a commission that it already has running.
    if (graph == nullptr || graph->graphId <= 0 || HasActiveCommission(graph->graphId, familyId)) continue;
    // A finished graph comes back into the draw only if it allows repeats.
    if (events.IsGraphFinished(graph->graphId) && !graph->allowRepeatTrigger) continue;
    if (events.CanActivate(graph->graphId, context)) candidates.push_back(graph->graphId);
  }
  // CanActivate does not settle the matter, as TryActivate may still return null. A graph that
  // fails is struck out and another drawn, so three candidates mean three tries at most and the
  // loop ends.
  while (!candidates.empty()) {
    const int index = GameRng::RangeExclusive(0, static_cast<int>(candidates.size()));
    if (events.TryActivate(candidates[index], context) != nullptr) return true;
    candidates.erase(candidates.begin() + index);
  }
  return false;
}

bool AffairManager::TryAcceptCommission(int instanceId) {
  GameEventInstance* instance = GameEventManager::Instance().GetInstance(instanceId);
  if (instance == nullptr || !instance->IsActive()) {
    LogWarning("[AffairManager] 接取失败：无活跃实例 instanceId={0}", instanceId);
    return false;
  }
  const GameEventGraph* graph = GraphOf(*instance);
  // The id may belong to another kind of event, such as an opportunity, and that must not be
  // marked as accepted.
  if (graph == nullptr || graph->lifecycle != kTask || graph->affairType != GameEventAffairType::Commission) {
    LogWarning("[AffairManager] 接取失败：instanceId={0} 不是 Commission Task", instanceId);
    return false;
  }
  // Accepting twice succeeds without a second event.
  if (instance->AffairAccepted()) return true;
  instance->SetAffairAccepted(true);
  PublishCommissionsChanged();
  return true;
}

void AffairManager::GameTurnStart() { RefreshNeighborCommissions(); }

void AffairManager::Save(msg::GameMainData& data) {
  // The orders keep the section; only make sure it is there.
  if (!data.has_affair_module()) data.mutable_affair_module();
}

}  // namespace qelmara
