/*
 * Checks one event instance as a bag of typed variables with a countdown, then the store that
 * holds such instances and turns them into a snapshot message. Single instances are built
 * directly, while stored ones take their id from AllocInstanceId before Create and Add. The save
 * tests compare what SaveTo gives with what another store holds after LoadFrom, so ids, order,
 * finished graphs and the id counter all have to pass through the message.
 */
#include <gmock/gmock.h>

#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/instances/game_event_instance_store.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

using Lifecycle = msg::GameEventLifecycle;
constexpr Lifecycle kTask = Lifecycle::EVENT_LIFECYCLE_TASK;
constexpr Lifecycle kSudden = Lifecycle::EVENT_LIFECYCLE_SUDDEN;

TEST(EventInstances, ValuesReadOnlyAsTheTypeTheyWereWritten) {
  auto instance = GameEventInstance::Create(1, 10, kTask);
  instance->SetVar("a", std::int64_t{5});
  instance->SetVar("b", std::int32_t{6});
  instance->SetVar("c", "文");
  // A getter matches the stored type exactly and does not convert: the 64-bit 5 under "a" yields
  // the fallback -1 here.
  EXPECT_EQ(instance->GetI32("a", -1), -1);
  EXPECT_EQ(instance->GetI64("a"), 5);
  // Widening is refused too, so the 32-bit 6 is not read as a long.
  EXPECT_EQ(instance->GetI64("b", -1), -1);
  EXPECT_EQ(instance->GetStr("c"), "文");
  EXPECT_FALSE(instance->GetBool("c"));
  // A family stored as a long is no family.
  instance->SetVar(GameEventKeys::FamilyId1, std::int64_t{3});
  EXPECT_EQ(instance->FamilyId1(), 0);

  // A null item means no item: on an absent key it creates nothing, and further down it clears the
  // item already held.
  const msg::ItemSimpleInfo* none = nullptr;
  instance->SetVar(GameEventKeys::Item1, none);
  EXPECT_FALSE(instance->HasVar(GameEventKeys::Item1));
  msg::ItemSimpleInfo item;
  item.set_template_id(11);
  item.set_count(2);
  instance->SetVar(GameEventKeys::Item1, &item);
  ASSERT_NE(instance->Item1(), nullptr);
  EXPECT_EQ(instance->Item1()->count(), 2);
  instance->SetVar(GameEventKeys::Item1, none);
  EXPECT_EQ(instance->Item1(), nullptr);

  instance->SetVar(GameEventKeys::Location1, Cell{4, -2, 0});
  EXPECT_EQ(instance->Location1(), (Cell{4, -2, 0}));
  EXPECT_EQ(GameEventKeys::ChoiceSelectedKey("abc"), "choiceSelected_abc");
  EXPECT_EQ(GameEventKeys::GetValueType("optionParticipant3"), GameEventValueType::Long);
  EXPECT_EQ(GameEventKeys::GetValueType("countdown"), GameEventValueType::Int);
}

TEST(EventInstances, ACountdownRunsOutOnceAndOnlyForActiveTasks) {
  auto task = GameEventInstance::Create(1, 10, kTask);
  // With no countdown set the remaining turns read as -1, and a tick neither reports an expiry nor
  // creates the key.
  EXPECT_EQ(task->CountdownRemaining(), -1);
  EXPECT_FALSE(task->TickCountdown());
  EXPECT_FALSE(task->HasVar(GameEventKeys::Countdown));

  // From 2 the first tick leaves 1 and returns false, the second reaches 0 and returns true, and a
  // third at 0 returns false again.
  task->SetCountdownRemaining(2);
  EXPECT_FALSE(task->TickCountdown());
  EXPECT_TRUE(task->TickCountdown());
  EXPECT_EQ(task->CountdownRemaining(), 0);
  EXPECT_FALSE(task->TickCountdown());

  auto sudden = GameEventInstance::Create(2, 11, kSudden);
  sudden->SetCountdownRemaining(1);
  EXPECT_FALSE(sudden->TickCountdown());
  // Set back to 1, so that the false below comes from the completed state and not from a spent
  // counter.
  task->SetCountdownRemaining(1);
  task->SetState(msg::GameEventState::EVENT_STATE_COMPLETE);
  EXPECT_FALSE(task->TickCountdown());
}

std::vector<int> IdsOf(const std::vector<GameEventInstance*>& instances) {
  std::vector<int> ids;
  for (const GameEventInstance* instance : instances) ids.push_back(instance->InstanceId());
  return ids;
}

// In the order a save keeps them.
std::vector<int> SavedIdsOf(const GameEventInstanceStore& store) {
  std::vector<int> ids;
  // Held in a local so that the instances the loop refers to stay alive until it ends.
  const msg::GameEventModuleSnapshot saved = store.SaveTo();
  for (const msg::GameEventInstanceSnapshot& instance : saved.instances()) ids.push_back(instance.instance_id());
  return ids;
}

// A freed place is not saved, so a newcomer goes last, where a reloaded store would put it too.
TEST(EventInstances, ANewEntryGoesLastAsAReloadedStoreWouldPutIt) {
  GameEventInstanceStore store;
  for (int id = 1; id <= 4; ++id) store.Add(GameEventInstance::Create(store.AllocInstanceId(), 100 + id, kTask));
  store.Remove(2);
  store.Remove(3);
  EXPECT_EQ(store.Get(2), nullptr);
  // The counter goes on to 5 and 6; the freed ids 2 and 3 are not given out again.
  store.Add(GameEventInstance::Create(store.AllocInstanceId(), 105, kSudden));
  store.Add(GameEventInstance::Create(store.AllocInstanceId(), 106, kTask));
  EXPECT_THAT(SavedIdsOf(store), ElementsAre(1, 4, 5, 6));
  EXPECT_THAT(IdsOf(store.ByLifecycle(kTask)), ElementsAre(1, 4, 6));
  GameEventInstanceStore reloaded;
  const msg::GameEventModuleSnapshot saved = store.SaveTo();
  reloaded.LoadFrom(&saved);
  EXPECT_THAT(SavedIdsOf(reloaded), ElementsAre(1, 4, 5, 6));
  EXPECT_TRUE(store.HasActiveGraph(105));
  EXPECT_EQ(store.GetActiveByGraph(104), store.Get(4));

  // Marking a finished graph twice leaves a single entry.
  store.MarkGraphFinished(7);
  store.MarkGraphFinished(7);
  EXPECT_THAT(store.SaveTo().finished_graph_ids(), ElementsAre(7));
}

TEST(EventInstances, TheStoreSurvivesItsSave) {
  GameEventInstanceStore store;
  auto* first = store.Add(GameEventInstance::Create(store.AllocInstanceId(), 21015, kTask));
  first->SetVar(GameEventKeys::RoleId1, RoleId{77});
  first->SetCountdownRemaining(2);
  first->SetAffairAccepted(true);
  store.Add(GameEventInstance::Create(store.AllocInstanceId(), 21090, kSudden));
  // Takes id 3 without adding anything. The highest id held is 1 after the removal, so the loaded
  // store can only answer 4 if the counter itself was saved.
  store.AllocInstanceId();
  store.Remove(2);
  store.MarkGraphFinished(21090);
  store.SetLastTriggerTurn(4);

  msg::GameEventModuleSnapshot saved = store.SaveTo();
  // Added by hand because MarkGraphFinished drops repeats. Loading keeps the list as it stands,
  // with both entries.
  saved.add_finished_graph_ids(21090);
  GameEventInstanceStore loaded;
  loaded.LoadFrom(&saved);
  EXPECT_EQ(loaded.SaveTo().instances_size(), 1);
  EXPECT_EQ(loaded.AllocInstanceId(), 4);
  ASSERT_EQ(loaded.SaveTo().module_vars_size(), 1);
  // Protobuf messages have no equality operator in C++, so the two are compared by their bytes.
  EXPECT_EQ(loaded.SaveTo().module_vars(0).SerializeAsString(), saved.module_vars(0).SerializeAsString());
  EXPECT_THAT(loaded.SaveTo().finished_graph_ids(), ElementsAre(21090, 21090));
  const GameEventInstance* back = loaded.Get(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->RoleId1(), 77);
  EXPECT_EQ(back->CountdownRemaining(), 2);
  EXPECT_TRUE(back->AffairAccepted());
  EXPECT_TRUE(back->IsActive());

  // A counter that fell behind its instances does not hand their ids out again.
  saved.set_next_instance_id(-3);
  // Loading replaces what the store held. The counter of -3 is lifted past the highest loaded id,
  // 1, so the next id is 2.
  loaded.LoadFrom(&saved);
  EXPECT_EQ(loaded.AllocInstanceId(), 2);

  // A null snapshot empties the store and starts the ids again from 1.
  loaded.LoadFrom(nullptr);
  EXPECT_TRUE(SavedIdsOf(loaded).empty());
  EXPECT_EQ(loaded.AllocInstanceId(), 1);
}

}  // namespace
}  // namespace qelmara
