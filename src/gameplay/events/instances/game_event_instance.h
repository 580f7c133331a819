#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/cell.h"
#include "base/ids.h"
#include "gameplay/events/game_event_values.h"
#include "messages/events/game_event.h"

namespace qelmara {

class GameEventRollState;
class GameEventSuddenSession;

// One running occurrence of an event graph: which graph, which kind, its state and its typed values.
class GameEventInstance {
 public:
  GameEventInstance(const GameEventInstance&) = delete;
  GameEventInstance& operator=(const GameEventInstance&) = delete;
  ~GameEventInstance();

  // Active, with no values and not accepted.
  static std::unique_ptr<GameEventInstance> Create(std::int32_t instanceId, int graphId,
                                                   msg::GameEventLifecycle lifecycle);
  // Takes the saved record's content; the roll state starts afresh and there is no session.
  static std::unique_ptr<GameEventInstance> FromSnapshot(msg::GameEventInstanceSnapshot snapshot);
  msg::GameEventInstanceSnapshot ToSnapshot() const;

  std::int32_t InstanceId() const { return instanceId_; }
  // Unique among all the instances this process makes, in any world; an address or an instance id may come again.
  std::uint64_t serial() const { return serial_; }
  int GraphId() const { return graphId_; }
  msg::GameEventLifecycle Lifecycle() const { return lifecycle_; }
  void SetState(msg::GameEventState state) { state_ = state; }
  bool AffairAccepted() const { return affairAccepted_; }
  void SetAffairAccepted(bool accepted) { affairAccepted_ = accepted; }
  bool IsActive() const { return state_ == msg::GameEventState::EVENT_STATE_ACTIVE; }
  bool IsSudden() const { return lifecycle_ == msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN; }

  GameEventValues& V() { return values_; }
  const GameEventValues& V() const { return values_; }

  std::int32_t GetI32(std::string_view key, std::int32_t fallback = 0) const;
  std::int64_t GetI64(std::string_view key, std::int64_t fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetStr(std::string_view key, std::string_view fallback = {}) const;
  const msg::ItemSimpleInfo* GetItem(std::string_view key) const;
  Cell GetVec2(std::string_view key, Cell fallback = {}) const;
  const msg::SixArtsReqList* GetSixArtsReqs(std::string_view key) const;

  void SetVar(std::string_view key, std::int32_t value);
  void SetVar(std::string_view key, std::int64_t value);
  void SetVar(std::string_view key, bool value);
  void SetVar(std::string_view key, std::string_view value);
  void SetVar(std::string_view key, const char* value) { SetVar(key, std::string_view(value ? value : "")); }
  void SetVar(std::string_view key, Cell value);
  // None removes the key.
  void SetVar(std::string_view key, const msg::ItemSimpleInfo* value);
  void SetVar(std::string_view key, const msg::SixArtsReqList* value);
  bool HasVar(std::string_view key) const;
  void RemoveVar(std::string_view key);

  void AssignInstanceId(std::int32_t id) { instanceId_ = id; }
  // One turn of the countdown of an active task; true exactly when it runs out now.
  bool TickCountdown();

  RoleId RoleId1() const;
  RoleId RoleId2() const;
  RoleId RoleId3() const;
  RoleId RoleId4() const;
  FamilyId FamilyId1() const;
  void SetFamilyId1(FamilyId id);
  FamilyId FamilyId2() const;
  std::int32_t FactionId1() const;
  void SetFactionId1(std::int32_t id);
  BuildUnitId BuildUnitId1() const;
  const msg::ItemSimpleInfo* Item1() const;
  Cell Location1() const;
  // Turns left; −1 when the event has no countdown.
  int CountdownRemaining() const;
  void SetCountdownRemaining(int turns);
  int TriggerTurn() const;
  void SetTriggerTurn(int turn);
  bool Resolved() const;
  void SetResolved(bool resolved);
  int OptionId() const;
  void SetOptionId(int id);
  const msg::SixArtsReqList* NeededSixArts() const;
  int RollBonus() const;
  bool RollSuccess() const;

  // Not saved: a loaded instance rolls afresh.
  GameEventRollState& RollState() { return *rollState_; }
  const GameEventRollState& RollState() const { return *rollState_; }
  // The sudden-event session, none until one is made; not saved.
  std::shared_ptr<GameEventSuddenSession>& SuddenSession() { return suddenSession_; }
  const std::shared_ptr<GameEventSuddenSession>& SuddenSession() const { return suddenSession_; }

 private:
  GameEventInstance();

  std::int32_t instanceId_ = 0;
  std::uint64_t serial_ = 0;
  int graphId_ = 0;
  msg::GameEventLifecycle lifecycle_ = msg::GameEventLifecycle::EVENT_LIFECYCLE_UNSPECIFIED;
  msg::GameEventState state_ = msg::GameEventState::EVENT_STATE_UNSPECIFIED;
  bool affairAccepted_ = false;
  GameEventValues values_;
  std::unique_ptr<GameEventRollState> rollState_;
  std::shared_ptr<GameEventSuddenSession> suddenSession_;
};

// Makes an instance the one that event nodes work for, on the calling thread, until it is closed. Scopes nest.
class GameEventEvalScope {
 public:
  explicit GameEventEvalScope(GameEventInstance* instance);
  GameEventEvalScope(const GameEventEvalScope&) = delete;
  GameEventEvalScope& operator=(const GameEventEvalScope&) = delete;
  ~GameEventEvalScope();

  static GameEventEvalScope Begin(GameEventInstance* instance) { return GameEventEvalScope(instance); }
  // The innermost open scope of the calling thread, or none.
  static const GameEventEvalScope* Current();
  GameEventInstance* Instance() const { return instance_; }

 private:
  GameEventInstance* instance_;
  const GameEventEvalScope* previous_;
};

}  // namespace qelmara
