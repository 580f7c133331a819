/*
 * Owns the event instances and keeps the module's finished graphs and named variables beside them.
 * Lookups walk the slots from the front and return the first match, which gives each query a fixed
 * answer when several instances fit. Pointers handed out stay borrowed: replacing an instance or
 * loading ends its life, while Remove passes ownership to the caller. SaveTo writes the whole
 * content and LoadFrom replaces it, keeping the order of the instances.
 */
#include "gameplay/events/instances/game_event_instance_store.h"

#include <algorithm>

#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/instances/game_event_instance.h"

namespace qelmara {

// Constructor and destructor are both defined here because the header only declares
// GameEventInstance, and destroying the slots needs its full definition.
GameEventInstanceStore::GameEventInstanceStore() = default;

GameEventInstanceStore::~GameEventInstanceStore() = default;

void GameEventInstanceStore::SetLastTriggerTurn(int turn) {
  GameEventValueExtensions::Set(moduleVars_, GameEventKeys::LastTriggerTurn, std::int32_t{turn});
}

// Presence is tested first, so a start recorded in turn 0 stays distinct from a name that never
// started.
std::optional<int> GameEventInstanceStore::LastTriggerTurnOfName(const std::string& graphName) const {
  const std::string key = GameEventKeys::LastTriggerTurnOfNamePrefix + graphName;
  if (!GameEventValueExtensions::Has(&moduleVars_, key)) return std::nullopt;
  return GameEventValueExtensions::GetI32(&moduleVars_, key);
}

void GameEventInstanceStore::SetLastTriggerTurnOfName(const std::string& graphName, int turn) {
  GameEventValueExtensions::Set(moduleVars_, GameEventKeys::LastTriggerTurnOfNamePrefix + graphName,
                                std::int32_t{turn});
}

void GameEventInstanceStore::ForgetTriggerTurnsOfNames() {
  // The loop header does not advance: erase already returns the next element, and stepping again
  // would skip one.
  for (auto it = moduleVars_.begin(); it != moduleVars_.end();) {
    it = it->first.starts_with(GameEventKeys::LastTriggerTurnOfNamePrefix) ? moduleVars_.erase(it) : std::next(it);
  }
}

// With a count of 3, successive calls give 0, 1, 2 and then 0 again. If 2 was stored and the count
// is now 2, the result is 0. A count of 0 also gives 0, so a caller must not take the result as a
// valid index without knowing that there are tellings.
int GameEventInstanceStore::TakeNextTelling(int graphId, int count) {
  const std::string key = GameEventKeys::LastTellingOfGraphPrefix + std::to_string(graphId);
  const int last =
      GameEventValueExtensions::Has(&moduleVars_, key) ? GameEventValueExtensions::GetI32(&moduleVars_, key) : -1;
  // A slot written with more tellings than the graph now has starts them over.
  const int next = last >= 0 && last + 1 < count ? last + 1 : 0;
  GameEventValueExtensions::Set(moduleVars_, key, std::int32_t{next});
  return next;
}

void GameEventInstanceStore::NoteSuddenStart(int turn) {
  // Read before the turn is overwritten. Suppose turn 5 had 3 starts and this is the first in turn
  // 6: the count read is 0 and 1 gets stored. If turn 6 were written first, the old 3 would pass
  // for its own and 4 would be stored.
  const int starts = SuddenStartsIn(turn);
  GameEventValueExtensions::Set(moduleVars_, GameEventKeys::SuddenStartTurn, std::int32_t{turn});
  // At the 32-bit limit the count stays put instead of overflowing.
  GameEventValueExtensions::Set(moduleVars_, GameEventKeys::SuddenStartsInTurn,
                                std::int32_t{starts < std::numeric_limits<std::int32_t>::max() ? starts + 1 : starts});
}

int GameEventInstanceStore::SuddenStartsIn(int turn) const {
  if (!GameEventValueExtensions::Has(&moduleVars_, GameEventKeys::SuddenStartTurn) ||
      GameEventValueExtensions::GetI32(&moduleVars_, GameEventKeys::SuddenStartTurn) != turn ||
      !GameEventValueExtensions::Has(&moduleVars_, GameEventKeys::SuddenStartsInTurn)) {
    return 0;
  }
  // A negative count from a loaded slot reads as 0.
  return std::max(0, GameEventValueExtensions::GetI32(&moduleVars_, GameEventKeys::SuddenStartsInTurn));
}

void GameEventInstanceStore::ForgetSuddenStarts() {
  moduleVars_.erase(GameEventKeys::SuddenStartTurn);
  moduleVars_.erase(GameEventKeys::SuddenStartsInTurn);
}

// At most one slot can match, because Add replaces on an equal id. The null test is only a guard:
// Add refuses null and Remove closes the gap.
GameEventInstance* GameEventInstanceStore::Get(std::int32_t instanceId) const {
  for (const auto& slot : slots_) {
    if (slot && slot->InstanceId() == instanceId) return slot.get();
  }
  return nullptr;
}

std::vector<GameEventInstance*> GameEventInstanceStore::All() const {
  std::vector<GameEventInstance*> all;
  for (const auto& slot : slots_) {
    if (slot) all.push_back(slot.get());
  }
  return all;
}

// The result is a separate list, so adding to or removing from the store does not disturb a walk
// over it. Its pointers still go stale if their instances are destroyed meanwhile.
std::vector<GameEventInstance*> GameEventInstanceStore::ByLifecycle(msg::GameEventLifecycle lifecycle) const {
  std::vector<GameEventInstance*> found;
  for (const auto& slot : slots_) {
    if (slot && slot->Lifecycle() == lifecycle) found.push_back(slot.get());
  }
  return found;
}

bool GameEventInstanceStore::HasActiveGraph(int graphId) const { return GetActiveByGraph(graphId) != nullptr; }

// Several instances of one graph may be active together; the one earliest in the store is
// returned.
GameEventInstance* GameEventInstanceStore::GetActiveByGraph(int graphId) const {
  for (const auto& slot : slots_) {
    if (slot && slot->GraphId() == graphId && slot->IsActive()) return slot.get();
  }
  return nullptr;
}

bool GameEventInstanceStore::IsGraphFinished(int graphId) const {
  return std::ranges::find(finishedGraphIds_, graphId) != finishedGraphIds_.end();
}

GameEventInstance* GameEventInstanceStore::Add(std::unique_ptr<GameEventInstance> instance) {
  if (!instance) return nullptr;
  // Taken before the moves below, which leave `instance` empty.
  GameEventInstance* added = instance.get();
  for (auto& slot : slots_) {
    if (slot && slot->InstanceId() == added->InstanceId()) {
      // Destroys the old instance at once, so pointers to it dangle. The replacement keeps the old
      // position in the walk.
      slot = std::move(instance);
      return added;
    }
  }
  // Newcomers always go last: a freed place is not saved, so reusing it would make a reloaded game walk its events
  // in another order than the game that saved it.
  slots_.push_back(std::move(instance));
  return added;
}

std::unique_ptr<GameEventInstance> GameEventInstanceStore::Remove(std::int32_t instanceId) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] && slots_[i]->InstanceId() == instanceId) {
      // Moved out before the erase, which would otherwise destroy the instance. The later slots
      // then close up by one and keep their order.
      std::unique_ptr<GameEventInstance> removed = std::move(slots_[i]);
      slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
      return removed;
    }
  }
  return nullptr;
}

void GameEventInstanceStore::MarkGraphFinished(int graphId) {
  if (!IsGraphFinished(graphId)) finishedGraphIds_.push_back(graphId);
}

// Everything is cleared before the snapshot is looked at, so a null one leaves an empty store
// whose first allocated id is 1.
void GameEventInstanceStore::LoadFrom(const msg::GameEventModuleSnapshot* snapshot) {
  slots_.clear();
  finishedGraphIds_.clear();
  moduleVars_.clear();
  if (snapshot == nullptr) {
    nextInstanceId_ = 0;
    return;
  }
  // A negative counter starts from 0 and is then raised to the highest id seen. With a saved
  // counter of 4 and instances 7 and 9 it ends at 9, and the next id is 10.
  nextInstanceId_ = std::max(snapshot->next_instance_id(), 0);
  for (const msg::GameEventInstanceSnapshot& saved : snapshot->instances()) {
    // A damaged counter must not hand out the id of a stored instance, which the new one would replace.
    nextInstanceId_ = std::max(nextInstanceId_, saved.instance_id());
    // Going through Add means that of two records with one id, the later takes the earlier one's
    // place.
    Add(GameEventInstance::FromSnapshot(saved));
  }
  finishedGraphIds_.assign(snapshot->finished_graph_ids().begin(), snapshot->finished_graph_ids().end());
  for (const auto& entry : snapshot->module_vars()) moduleVars_[entry.key()] = entry.value();
}

msg::GameEventModuleSnapshot GameEventInstanceStore::SaveTo() const {
  msg::GameEventModuleSnapshot snapshot;
  snapshot.set_next_instance_id(nextInstanceId_);
  for (const GameEventInstance* instance : All()) *snapshot.add_instances() = instance->ToSnapshot();
  for (const int graphId : finishedGraphIds_) snapshot.add_finished_graph_ids(graphId);
  for (const auto& [key, value] : moduleVars_) {
    auto* entry = snapshot.add_module_vars();
    entry->set_key(key);
    *entry->mutable_value() = value;
  }
  return snapshot;
}

}  // namespace qelmara
