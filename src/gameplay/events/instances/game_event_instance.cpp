/*
 * Builds event instances, moves them to and from their saved record, and gives typed access to the
 * values they carry. Both factories go through the private constructor, which gives an instance
 * its serial and its roll state before any field is filled. Named accessors such as RoleId1 are
 * thin layers over the generic getters and SetVar, so one key-to-value table holds the data and
 * saving that table saves them too. The evaluation scopes at the end form a per-thread stack that
 * tells running code which instance it works for.
 */
#include "gameplay/events/instances/game_event_instance.h"

#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/nodes/game_event_roll_state.h"

namespace qelmara {
namespace {

using Values = GameEventValueExtensions;
using Keys = GameEventKeys;

// Top of the calling thread's stack of scopes. Each scope keeps the pointer it found here, so the
// stack lives in the scope objects themselves and needs no container.
thread_local const GameEventEvalScope* currentScope = nullptr;

}  // namespace

// The roll state is made here because RollState() dereferences it without a test. Serials start at
// 1, which leaves 0 free to mean "no instance"; the create-NPC node relies on that.
GameEventInstance::GameEventInstance() : rollState_(std::make_unique<GameEventRollState>()) {
  static std::uint64_t made = 0;
  serial_ = ++made;
}

// Defaulted here rather than in the header, where GameEventRollState is only declared: deleting it
// through the unique_ptr needs the full type.
GameEventInstance::~GameEventInstance() = default;

std::unique_ptr<GameEventInstance> GameEventInstance::Create(std::int32_t instanceId, int graphId,
                                                             msg::GameEventLifecycle lifecycle) {
  // Plain new, since make_unique cannot reach the private constructor.
  std::unique_ptr<GameEventInstance> instance(new GameEventInstance());
  instance->instanceId_ = instanceId;
  instance->graphId_ = graphId;
  instance->lifecycle_ = lifecycle;
  // Has to be set by hand: the field starts as UNSPECIFIED, for which IsActive() is false.
  instance->state_ = msg::GameEventState::EVENT_STATE_ACTIVE;
  return instance;
}

// The snapshot is taken by value so that its entries can be moved out instead of copied. The
// serial is not part of the record, so a loaded instance gets a new one while its instance id
// stays the same.
std::unique_ptr<GameEventInstance> GameEventInstance::FromSnapshot(msg::GameEventInstanceSnapshot snapshot) {
  std::unique_ptr<GameEventInstance> instance(new GameEventInstance());
  instance->instanceId_ = snapshot.instance_id();
  instance->graphId_ = snapshot.graph_id();
  instance->lifecycle_ = snapshot.lifecycle();
  instance->state_ = snapshot.state();
  instance->affairAccepted_ = snapshot.affair_accepted();
  // A saved map may name a key twice; the later entry wins, as it would in a map.
  for (auto& entry : *snapshot.mutable_values()) instance->values_[entry.key()] = std::move(*entry.mutable_value());
  return instance;
}

msg::GameEventInstanceSnapshot GameEventInstance::ToSnapshot() const {
  msg::GameEventInstanceSnapshot snapshot;
  snapshot.set_instance_id(instanceId_);
  snapshot.set_graph_id(graphId_);
  snapshot.set_lifecycle(lifecycle_);
  snapshot.set_state(state_);
  snapshot.set_affair_accepted(affairAccepted_);
  // Entries are written in the table's own order. Loading goes by key, so that order carries no
  // meaning.
  for (const auto& [key, value] : values_) {
    auto* entry = snapshot.add_values();
    entry->set_key(key);
    *entry->mutable_value() = value;
  }
  return snapshot;
}

std::int32_t GameEventInstance::GetI32(std::string_view key, std::int32_t fallback) const {
  return Values::GetI32(&values_, key, fallback);
}
std::int64_t GameEventInstance::GetI64(std::string_view key, std::int64_t fallback) const {
  return Values::GetI64(&values_, key, fallback);
}
bool GameEventInstance::GetBool(std::string_view key, bool fallback) const {
  return Values::GetBool(&values_, key, fallback);
}
std::string GameEventInstance::GetStr(std::string_view key, std::string_view fallback) const {
  return Values::GetStr(&values_, key, fallback);
}
const msg::ItemSimpleInfo* GameEventInstance::GetItem(std::string_view key) const {
  return Values::GetItem(&values_, key);
}
Cell GameEventInstance::GetVec2(std::string_view key, Cell fallback) const {
  return Values::GetVec2(&values_, key, fallback);
}
const msg::SixArtsReqList* GameEventInstance::GetSixArtsReqs(std::string_view key) const {
  return Values::GetSixArtsReqs(&values_, key);
}

void GameEventInstance::SetVar(std::string_view key, std::int32_t value) { Values::Set(values_, key, value); }
void GameEventInstance::SetVar(std::string_view key, std::int64_t value) { Values::Set(values_, key, value); }
void GameEventInstance::SetVar(std::string_view key, bool value) { Values::Set(values_, key, value); }
// String literals reach this through the const char* overload in the header. Without that one, a
// literal would pick the bool overload, as pointer to bool is a standard conversion and ranks
// above building a string_view.
void GameEventInstance::SetVar(std::string_view key, std::string_view value) { Values::Set(values_, key, value); }
void GameEventInstance::SetVar(std::string_view key, Cell value) { Values::Set(values_, key, value); }
void GameEventInstance::SetVar(std::string_view key, const msg::ItemSimpleInfo* value) {
  Values::Set(values_, key, value);
}
void GameEventInstance::SetVar(std::string_view key, const msg::SixArtsReqList* value) {
  Values::Set(values_, key, value);
}

bool GameEventInstance::HasVar(std::string_view key) const { return Values::Has(&values_, key); }

void GameEventInstance::RemoveVar(std::string_view key) { values_.erase(std::string(key)); }

// Counts 2 to 1 and returns false, then 1 to 0 and returns true. At 0 it stays there and returns
// false, so the end is reported once unless the countdown is set again. With no countdown stored
// the −1 fallback also stops at the second test, and no key gets written.
bool GameEventInstance::TickCountdown() {
  if (lifecycle_ != msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK || !IsActive()) return false;
  const int remaining = CountdownRemaining();
  if (remaining <= 0) return false;
  SetCountdownRemaining(remaining - 1);
  return remaining == 1;
}

// Role and build unit ids are read as 64-bit values, family and faction ids as 32-bit ones; a
// setter must keep to the width its getter reads. These getters pass no fallback of their own, so
// they use the header's 0.
RoleId GameEventInstance::RoleId1() const { return GetI64(Keys::RoleId1); }
RoleId GameEventInstance::RoleId2() const { return GetI64(Keys::RoleId2); }
RoleId GameEventInstance::RoleId3() const { return GetI64(Keys::RoleId3); }
RoleId GameEventInstance::RoleId4() const { return GetI64(Keys::RoleId4); }
FamilyId GameEventInstance::FamilyId1() const { return GetI32(Keys::FamilyId1); }
void GameEventInstance::SetFamilyId1(FamilyId id) { SetVar(Keys::FamilyId1, id); }
FamilyId GameEventInstance::FamilyId2() const { return GetI32(Keys::FamilyId2); }
std::int32_t GameEventInstance::FactionId1() const { return GetI32(Keys::FactionId1); }
void GameEventInstance::SetFactionId1(std::int32_t id) { SetVar(Keys::FactionId1, id); }
BuildUnitId GameEventInstance::BuildUnitId1() const { return GetI64(Keys::BuildUnitId1); }
const msg::ItemSimpleInfo* GameEventInstance::Item1() const { return GetItem(Keys::Item1); }
Cell GameEventInstance::Location1() const { return GetVec2(Keys::Location1); }
// The fallback is −1 and not 0, because 0 is what a countdown that has run out leaves behind.
int GameEventInstance::CountdownRemaining() const { return GetI32(Keys::Countdown, -1); }
// The braces fix the stored type at 32 bits, matching GetI32, and refuse a narrowing conversion at
// compile time.
void GameEventInstance::SetCountdownRemaining(int turns) { SetVar(Keys::Countdown, std::int32_t{turns}); }
int GameEventInstance::TriggerTurn() const { return GetI32(Keys::TriggerTurn); }
void GameEventInstance::SetTriggerTurn(int turn) { SetVar(Keys::TriggerTurn, std::int32_t{turn}); }
bool GameEventInstance::Resolved() const { return GetBool(Keys::Resolved); }
void GameEventInstance::SetResolved(bool resolved) { SetVar(Keys::Resolved, resolved); }
int GameEventInstance::OptionId() const { return GetI32(Keys::OptionId); }
void GameEventInstance::SetOptionId(int id) { SetVar(Keys::OptionId, std::int32_t{id}); }
const msg::SixArtsReqList* GameEventInstance::NeededSixArts() const { return GetSixArtsReqs(Keys::NeededSixArts); }
int GameEventInstance::RollBonus() const { return GetI32(Keys::RollBonus); }
bool GameEventInstance::RollSuccess() const { return GetBool(Keys::RollSuccess); }

// The member initialiser reads the old top before the body replaces it. The object's own address
// goes on the stack, so a scope must not move; copying is deleted, and Begin() works because its
// result is built directly in the caller's variable.
GameEventEvalScope::GameEventEvalScope(GameEventInstance* instance) : instance_(instance), previous_(currentScope) {
  currentScope = this;
}

// Puts back the scope that was open before, so scopes must close in reverse order of opening and
// on the thread that opened them. Local variables give that order by themselves.
GameEventEvalScope::~GameEventEvalScope() { currentScope = previous_; }

const GameEventEvalScope* GameEventEvalScope::Current() { return currentScope; }

}  // namespace qelmara
