/*
 * Wires small event graphs in memory and reads single nodes or walks the links between them, with
 * no graph file involved. A condition is pulled through its "result" port and in turn reads
 * whatever is linked to its inputs, while data nodes write to or read from an event instance.
 * Reads see an instance only while a GameEventEvalScope makes it the current one; WriteTo and
 * Evaluate are handed theirs directly. Tips raised on the way land in the fixture's recorder,
 * which lets a test tell why a condition failed and whether it ran at all.
 */
#include <gmock/gmock.h>

#include "gameplay/events/conditions/game_event_condition_nodes.h"
#include "gameplay/events/flow/game_event_data_nodes.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_flow_walk.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_people.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

// Gives a fixed value on its one output, as a query would.
template <typename T>
class FixedValueNode : public GameEventNodeBase {
 public:
  // The port is declared with the same T that GetValue puts into the std::any, so a reader asking
  // for that T can cast it back.
  explicit FixedValueNode(T value) : value_(value) { AddOutput<T>("value"); }
  std::any GetValue(const NodePort&) const override { return value_; }

 private:
  T value_;
};

// GoogleTest builds a new fixture for each test, so nodes, variables and tips do not carry over
// from one test to the next.
class EventNodesTest : public testing::Test {
 protected:
  // AddNode returns the node as a base reference, and the cast restores the type just constructed.
  // The graph takes over ownership, so the reference is good only as long as the graph.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(graph.AddNode(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <typename T>
  GraphNode& Value(T value) {
    return Add<FixedValueNode<T>>(value);
  }
  // A failed ASSERT returns from this helper alone; the calling test carries on with the link
  // missing, which is why the message names both ports.
  void Link(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input) {
    ASSERT_TRUE(NodeGraph::Connect(from, output, to, input)) << output << " → " << input;
  }
  // The cast throws std::bad_any_cast if the port gives anything but a bool.
  bool Read(const GraphNode& condition) {
    return std::any_cast<bool>(condition.GetValue(*condition.GetOutputPort("result")));
  }

  GameEventGraph graph;
  // Not the current instance by itself: a test that wants conditions or data reads to see it opens
  // a GameEventEvalScope first.
  std::unique_ptr<GameEventInstance> instance =
      GameEventInstance::Create(1, 1, msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK);
  NotifyRecorder screen;
};

TEST_F(EventNodesTest, LogicReadsEveryOperandBeforeItCombines) {
  auto& empty = Add<GameEventAndCondition>();
  auto& none = Add<GameEventOrCondition>();
  auto& nothing = Add<GameEventNotCondition>();
  // With no operands, and is true and or is false. A negation with nothing linked takes its
  // operand as false and so gives true.
  EXPECT_TRUE(Read(empty));
  EXPECT_FALSE(Read(none));
  EXPECT_TRUE(Read(nothing));

  auto& both = Add<GameEventAndCondition>();
  auto& unnamed = Add<GameEventRoleCheckCondition>();
  // The false operand is linked first and already settles the result. The tip below can only
  // appear if the role check behind it is read as well, so stopping at the first false would break
  // this test.
  Link(Value(false), "value", both, "operands");
  Link(unnamed, "result", both, "operands");
  EXPECT_FALSE(Read(both));
  EXPECT_THAT(screen.tips, ElementsAre("未指定角色"));

  auto& either = Add<GameEventOrCondition>();
  Link(Value(false), "value", either, "operands");
  Link(Value(true), "value", either, "operands");
  EXPECT_TRUE(Read(either));
  // A port of another type reads as false.
  auto& wrong = Add<GameEventNotCondition>();
  // The int 1 is not turned into true; the operand counts as false, and its negation is true.
  Link(Value(std::int32_t{1}), "value", wrong, "operand");
  EXPECT_TRUE(Read(wrong));
}

TEST_F(EventNodesTest, AKeyExistsOnlyInTheCurrentInstance) {
  auto& exists = Add<GameEventKeyExistsCondition>();
  exists.key = "RoleId1";
  EXPECT_FALSE(Read(exists));
  instance->SetVar(GameEventKeys::RoleId1, RoleId{3});
  // The variable is set by now, but no scope is open, so the condition has no instance to look in.
  EXPECT_FALSE(Read(exists));
  const GameEventEvalScope scope(instance.get());
  EXPECT_TRUE(Read(exists));
  // An empty key is never found, even with an instance in scope.
  exists.key = "";
  EXPECT_FALSE(Read(exists));
}

TEST_F(EventNodesTest, CloseKinAreOneselfAndThoseWhoShareAGrandparent) {
  const RoleId grand = AddPerson().id();
  const RoleId father = AddPerson({.father = grand}).id();
  const RoleId uncle = AddPerson({.father = grand}).id();
  const RoleId me = AddPerson({.father = father}).id();
  const RoleId cousin = AddPerson({.male = false, .father = uncle}).id();
  const RoleId child = AddPerson({.father = me}).id();
  // Below grand come father, me, child, one unnamed person and then this one, five generations
  // down, which is too far for a shared grandparent.
  const RoleId greatGrandchild = AddPerson({.father = AddPerson({.father = child}).id()}).id();
  struct Case {
    RoleId a, b;
    bool closeKin;
  };
  // The cousins have different fathers, but both of those are children of grand, and that makes
  // the pair close kin.
  for (const Case& c :
       {Case{me, me, true}, Case{me, cousin, true}, Case{grand, greatGrandchild, false}, Case{me, 999, false}}) {
    auto& kin = Add<GameEventCloseKinCondition>();
    Link(Value(c.a), "value", kin, "role1");
    Link(Value(c.b), "value", kin, "role2");
    EXPECT_EQ(Read(kin), c.closeKin) << c.a << " " << c.b;
  }
  // With only one role linked there is no pair to compare, and the answer is false.
  auto& half = Add<GameEventCloseKinCondition>();
  Link(Value(me), "value", half, "role1");
  EXPECT_FALSE(Read(half));
}

TEST_F(EventNodesTest, ARoleCheckSaysWhyTheRoleDoesNotFit) {
  const RoleId man = AddPerson().id();
  struct Case {
    RoleId role;
    GameEventGenderCheckMode mode;
    cfg::GenderType gender;
    bool passes;
    std::string tip;
  };
  // An id of 0 and an id without a person fail with different tips, before gender matters. In the
  // last row the mode None ignores the gender field, so a man passes although the field says
  // Female.
  for (const Case& c : {Case{0, GameEventGenderCheckMode::None, cfg::GenderType::Male, false, "未指定角色"},
                        Case{404, GameEventGenderCheckMode::None, cfg::GenderType::Male, false, "角色不存在"},
                        Case{man, GameEventGenderCheckMode::Static, cfg::GenderType::Female, false, "需要委派女性角色"},
                        Case{man, GameEventGenderCheckMode::Static, cfg::GenderType::Male, true, ""},
                        Case{man, GameEventGenderCheckMode::None, cfg::GenderType::Female, true, ""}}) {
    // Emptied for each case, so that a passing case finds no tip left by the one before it.
    screen.tips.clear();
    auto& check = Add<GameEventRoleCheckCondition>();
    check.genderCheck = c.mode;
    check.gender = c.gender;
    Link(Value(c.role), "value", check, "roleId");
    EXPECT_EQ(Read(check), c.passes) << c.tip;
    EXPECT_EQ(screen.lastTip(), c.tip);
  }
  screen.tips.clear();
  auto& quiet = Add<GameEventRoleCheckCondition>();
  // The check still fails for want of a role, but silently.
  quiet.showTips = false;
  EXPECT_FALSE(Read(quiet));
  EXPECT_TRUE(screen.tips.empty());

  auto& unwired = Add<GameEventRoleCheckCondition>();
  // Asking for the gender from a port that is not linked lets the role pass and leaves a log line,
  // so an incomplete link does not bar anyone.
  unwired.genderCheck = GameEventGenderCheckMode::Input;
  Link(Value(man), "value", unwired, "roleId");
  // Has to exist before the read, since the message is logged during it.
  const LogCapture log;
  EXPECT_TRUE(Read(unwired));
  EXPECT_TRUE(log.Has("[RoleCheck] 性别判定为输入，但未连接性别端口"));
}

// A wedding's couple comes from elsewhere, so its graph checks their years on the people it is given.
TEST_F(EventNodesTest, ARoleCheckCanAskForAnAgeBand) {
  struct Case {
    int age;
    RoleAgeGroups groups;
    bool passes;
  };
  // Youth holds 16 and 29 and ends before 30. Joining the flags with | widens the band: 44 passes
  // with Middle added, while 58 is outside both.
  for (const Case& c :
       {Case{16, RoleAgeGroups::Youth, true}, Case{29, RoleAgeGroups::Youth, true},
        Case{30, RoleAgeGroups::Youth, false}, Case{58, RoleAgeGroups::Youth, false},
        Case{44, RoleAgeGroups::Youth | RoleAgeGroups::Middle, true},
        Case{58, RoleAgeGroups::Youth | RoleAgeGroups::Middle, false}, Case{95, RoleAgeGroups::All, true}}) {
    screen.tips.clear();
    auto& check = Add<GameEventRoleCheckCondition>();
    check.ageGroups = c.groups;
    Link(Value(AddPerson({.male = false, .age = c.age}).id()), "value", check, "roleId");
    EXPECT_EQ(Read(check), c.passes) << c.age;
    EXPECT_EQ(screen.lastTip(), c.passes ? "" : "委派角色年岁不合") << c.age;
  }
}

TEST_F(EventNodesTest, ADataWriteLeavesNoStaleValueWhenItFails) {
  auto& write = Add<GameEventSetDataNode>();
  // One node serves all the calls, so static fields set for one write are still there for the
  // next.
  const auto writeWith = [&](std::string key, GameEventValueSource source) {
    write.key = std::move(key);
    write.source = source;
    return write.WriteTo(instance.get());
  };
  instance->SetVar(GameEventKeys::RoleId1, RoleId{9});
  EXPECT_FALSE(writeWith("RoleId1", GameEventValueSource::Input));
  EXPECT_FALSE(instance->HasVar("RoleId1")) << "an input of 0 removes the key";
  // A static 0 counts as a value and the write succeeds, whereas a 0 from the input just above
  // means nothing was given.
  EXPECT_TRUE(writeWith("RoleId1", GameEventValueSource::Static));
  EXPECT_EQ(instance->RoleId1(), 0);
  EXPECT_TRUE(writeWith("optionId", GameEventValueSource::Static)) << "a key outside the table writes an int";
  EXPECT_EQ(instance->GetI32("optionId", -1), 0);

  // An item needs a template id; 0 is refused, and 11 with a count of 4 is written.
  write.staticItemTemplateId = 0;
  EXPECT_FALSE(writeWith("Item1", GameEventValueSource::Static));
  write.staticItemTemplateId = 11;
  write.staticItemCount = 4;
  EXPECT_TRUE(writeWith("Item1", GameEventValueSource::Static));
  EXPECT_EQ(instance->Item1()->count(), 4);

  EXPECT_FALSE(writeWith("Location1", GameEventValueSource::Input)) << "an unconnected cell";
  // This cell is refused as unset, while the origin in the next case is a real position and is
  // written.
  write.staticVec2 = Cell{-9999, -9999, 0};
  EXPECT_FALSE(writeWith("Location1", GameEventValueSource::Static));
  write.staticVec2 = Cell{};
  EXPECT_TRUE(writeWith("Location1", GameEventValueSource::Static));

  // The same int link feeds both writes: for an item key it is the template id, for a family key
  // it is the id itself.
  Link(Value(std::int32_t{21}), "value", write, "inputInt");
  EXPECT_TRUE(writeWith("Item1", GameEventValueSource::Input));
  EXPECT_EQ(instance->Item1()->template_id(), 21);
  EXPECT_TRUE(writeWith("FamilyId1", GameEventValueSource::Input));
  EXPECT_EQ(instance->FamilyId1(), 21);
  EXPECT_FALSE(write.WriteTo(nullptr));
}

TEST_F(EventNodesTest, ATriggerCheckStopsAtItsFirstFailedWrite) {
  auto& check = Add<GameEventTriggerCheckNode>();
  auto& first = Add<GameEventSetDataNode>();
  auto& failing = Add<GameEventSetDataNode>();
  auto& last = Add<GameEventSetDataNode>();
  first.key = "FamilyId2";
  first.staticInt = 4;
  // Nothing is linked to this node's input, so its write returns false.
  failing.source = GameEventValueSource::Input;
  last.key = "RoleId2";
  last.staticLong = 6;
  // The writes run in the order of these links, which puts the failing one in the middle.
  Link(check, "data", first, "input");
  Link(check, "data", failing, "input");
  Link(check, "data", last, "input");
  // The condition holds, so the false from Evaluate can only come from the failed write.
  Link(Value(true), "value", check, "condition");
  EXPECT_FALSE(check.Evaluate(instance.get()));
  // The first write stays in place after the failure; nothing is rolled back, and the third is
  // never reached.
  EXPECT_EQ(instance->FamilyId2(), 4);
  EXPECT_FALSE(instance->HasVar("RoleId2"));
}

TEST_F(EventNodesTest, ADataReadGivesTheDefaultOfItsKeysType) {
  auto& read = Add<GameEventGetDataNode>();
  // Values of every type leave through this one port. The type inside the std::any follows the key
  // or the static type, not the port's name.
  const auto value = [&] { return read.GetValue(*read.GetOutputPort("outputLong")); };
  // The key is left at the node's default, which reads RoleId1: 0 while no instance is current, 12
  // once the scope is open.
  EXPECT_EQ(std::any_cast<std::int64_t>(value()), 0);
  instance->SetVar(GameEventKeys::RoleId1, RoleId{12});
  const GameEventEvalScope scope(instance.get());
  EXPECT_EQ(std::any_cast<std::int64_t>(value()), 12);
  // The instance holds no location, so the default cell comes back in the key's own type.
  read.key = "Location1";
  EXPECT_EQ(std::any_cast<Cell>(value()), Cell{});
  read.mode = GameEventGetDataMode::Static;
  read.staticType = GameEventValueType::String;
  EXPECT_EQ(std::any_cast<std::string>(value()), "");
}

TEST_F(EventNodesTest, TheWalksFollowOnlyTheFlowPorts) {
  auto& option = Add<GameEventOptionNode>();
  auto& page = Add<GameEventNarrativeNode>();
  auto& choice = Add<GameEventChoiceNode>();
  auto& first = Add<GameEventRollNode>();
  auto& second = Add<GameEventRollNode>();
  auto& result = Add<GameEventResultNode>();
  // The two lists share one art, which must come out once, at its first place.
  first.neededSixArts = {{cfg::AttrType::礼, 3}, {cfg::AttrType::书, 2}};
  second.neededSixArts = {{cfg::AttrType::书, 1}, {cfg::AttrType::数, 1}};
  Link(option, "output", page, "input");
  Link(page, "choices", choice, "input");
  Link(page, "output", result, "input");
  Link(choice, "output", first, "input");
  Link(first, "successOutput", second, "input");
  Link(first, "failOutput", result, "input");
  Link(second, "successOutput", result, "input");
  // Closes a loop from the result back to the page. A walk that collects from the whole flow has
  // to remember where it has been, or it would never end.
  Link(result, "output", page, "input");

  // Both checks, the first before the second, each art once.
  EXPECT_THAT(GameEventFlowWalk::CollectRollAttrTypes(&option),
              ElementsAre(cfg::AttrType::礼, cfg::AttrType::书, cfg::AttrType::数));
  EXPECT_EQ(GameEventFlowWalk::FindFirstRollDownstream(&page), &first);
  // The starting node does not count as its own result.
  EXPECT_EQ(GameEventFlowWalk::FindFirstRollDownstream(&first), &second);
  EXPECT_EQ(GameEventFlowWalk::FindFirstRollDownstream(&result), &first);
  // Reached around the loop: second, result, page, choice, first.
  EXPECT_EQ(GameEventFlowWalk::FindFirstRollDownstream(&second), &first);
}

}  // namespace
}  // namespace qelmara
