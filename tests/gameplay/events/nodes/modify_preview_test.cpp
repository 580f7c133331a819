/*
 * Feeds small graphs written as JSON to the preview collector and compares the items it reports,
 * in order, with a written list. The fixture starts a world and puts each test's nodes between a
 * common entry and end; the collector then follows the outcomes below the first option. One test
 * also plays such an option to its end and compares the real changes with the preview. The last
 * test needs no world and checks the merging of counts alone.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_modify_preview_collector.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "support/test_clans.h"
#include "support/test_graphs.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

using Item = GameEventModifyPreviewCollector::PreviewItem;
using testing::ElementsAreArray;

class ModifyPreviewTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test gets its own call to
  // StartNewWorld.
  ModifyPreviewTest() : clan(StartNewWorld()) {}

  // The first option of a graph made of the entry, an end and the given nodes; "a" is that option.
  const GameEventOptionNode* Option(const std::string& nodes) {
    // The doubled braces are fmt's escape for single ones. The nodes text goes in as an argument,
    // so its own braces stay as written. Each call loads another graph under the same id 992, so
    // use the returned pointer before calling again.
    LoadGraph(fmt::format(R"({{"graphId": 992, "lifecycle": "Sudden", "triggerMode": "ManualOnly", "nodes": [
            {{"id": "entry", "type": "Entry", "links": {{"options": "a"}}}},
            {{"id": "end", "type": "End"}}, {}]}})",
                          nodes));
    return GameEventManager::Instance().GetOptions(992).front();
  }

  Family& clan;
};

Item Shown(int templateId, int count) { return {.templateId = templateId, .count = count}; }

// Counts of one item are compared across outcomes, not added up. With 100 on success and 50 on
// failure the preview shows 100, and with 100 and -30 it still shows 100. A cost of -30 followed
// by -50 or 100 holds two different losses, so the merged count is 0 and the item is left out.
TEST_F(ModifyPreviewTest, GainsOverEveryOutcomeMergedByKind) {
  struct Case {
    std::string name;
    std::string nodes;
    std::vector<Item> shown;
  };
  // Both outputs of the roll count, whatever their chances. The appended nodes must be called
  // "gain" and "loss", as the links name them; the sign of the effect comes from its count, so
  // "loss" may well add items.
  const std::string roll = R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "roll"}},
      {"id": "roll", "type": "Roll", "links": {"successOutput": "won", "failOutput": "lost"}},
      {"id": "won", "type": "Result", "links": {"output": "end", "modify": "gain"}},
      {"id": "lost", "type": "Result", "links": {"output": "end", "modify": "loss"}})";
  // The expected lists also fix how effects turn into items: 礼 +3 becomes item 5 with count 3, and
  // a Large influence tier becomes item 4 with count 20. Where a narrative has choices, its own
  // effect and those behind the choices count, but not what lies behind its output. In the last
  // case item 10001 is met with 3 and 3 and shows 3, not 6.
  const Case cases[] = {
      {"nothing", R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "end"}})", {}},
      {"the better of two gains",
       roll + R"(, {"id": "gain", "type": "ModifyItem", "itemId": 1, "count": 100},
                                          {"id": "loss", "type": "ModifyItem", "itemId": 1, "count": 50})",
       {Shown(1, 100)}},
      {"a gain over a loss",
       roll + R"(, {"id": "gain", "type": "ModifyItem", "itemId": 1, "count": 100},
                                     {"id": "loss", "type": "ModifyItem", "itemId": 1, "count": -30})",
       {Shown(1, 100)}},
      {"two different losses hide a gain",
       R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "roll", "modify": "cost"}},
          {"id": "cost", "type": "ModifyItem", "itemId": 1, "count": -30},
          {"id": "roll", "type": "Roll", "links": {"successOutput": "won", "failOutput": "lost"}},
          {"id": "won", "type": "Result", "links": {"output": "end", "modify": "gain"}},
          {"id": "lost", "type": "Result", "links": {"output": "end", "modify": "loss"}},
          {"id": "gain", "type": "ModifyItem", "itemId": 1, "count": -50},
          {"id": "loss", "type": "ModifyItem", "itemId": 1, "count": 100})",
       {}},
      {"arts show as their items, losses not at all",
       R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "end", "modify": "arts"}},
          {"id": "arts", "type": "ModifySixArts", "sixArtsChanges": [["礼", 3], ["乐", -2]]})",
       {Shown(5, 3)}},
      {"influence shows as item 4",
       R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "end", "modify": ["up", "down"]}},
          {"id": "up", "type": "ModifyMyFamilyInfluence", "tier": "Large"},
          {"id": "down", "type": "ModifyItem", "itemId": 2, "count": -1})",
       {Shown(4, 20)}},
      {"a silent effect is not shown",
       R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "end", "modify": "quiet"}},
          {"id": "quiet", "type": "ModifyItem", "itemId": 1, "count": 80, "showTips": false})",
       {}},
      {"choices, not the narrative's own way on",
       R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "story"}},
          {"id": "story", "type": "Narrative", "links": {"modify": "own", "choices": ["c1", "c2"], "output": "side"}},
          {"id": "own", "type": "ModifyItem", "itemId": 10001, "count": 5},
          {"id": "c1", "type": "Choice", "choiceId": 1, "links": {"output": "r1"}},
          {"id": "c2", "type": "Choice", "choiceId": 2, "links": {"output": "end"}},
          {"id": "r1", "type": "Result", "links": {"output": "end", "modify": "behind"}},
          {"id": "behind", "type": "ModifyItem", "itemId": 1, "count": 70},
          {"id": "side", "type": "Result", "links": {"output": "end", "modify": "never"}},
          {"id": "never", "type": "ModifyItem", "itemId": 2, "count": 9})",
       {Shown(10001, 5), Shown(1, 70)}},
      {"a result met twice counts once, an item at its first place",
       R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "roll"}},
          {"id": "roll", "type": "Roll", "links": {"successOutput": "meet", "failOutput": "meet"}},
          {"id": "meet", "type": "Result", "links": {"output": "tail", "modify": ["rice", "coin"]}},
          {"id": "rice", "type": "ModifyItem", "itemId": 10001, "count": 3},
          {"id": "coin", "type": "ModifyItem", "itemId": 1, "count": 40},
          {"id": "tail", "type": "End", "links": {"modify": "rice2"}},
          {"id": "rice2", "type": "ModifyItem", "itemId": 10001, "count": 3})",
       {Shown(10001, 3), Shown(1, 40)}},
  };
  for (const Case& c : cases) {
    // The matcher compares order as well as content, so an item must stand where the walk first
    // met it. An empty list demands an empty preview.
    EXPECT_THAT(GameEventModifyPreviewCollector::Collect(Option(c.nodes)), ElementsAreArray(c.shown)) << c.name;
  }
  EXPECT_TRUE(GameEventModifyPreviewCollector::Collect(nullptr).empty());
}

// With no roll or choice there is a single path, so the largest gain is also the gain received.
// With several outcomes the preview may name an item that the path taken does not give, and this
// comparison would not hold.
TEST_F(ModifyPreviewTest, AnOptionWithOneOutcomeChangesExactlyWhatItsPreviewShows) {
  RoleBasic& sent = AddClanMember(clan, {.age = 30});
  const GameEventOptionNode* option = Option(
      R"({"id": "a", "type": "Option", "optionId": 1, "links": {"output": "r", "modify": ["coin", "arts"]}},
         {"id": "coin", "type": "ModifyItem", "itemId": 1, "count": 300},
         {"id": "arts", "type": "ModifySixArts", "sixArtsChanges": [["书", 2]]},
         {"id": "r", "type": "Result", "links": {"output": "end", "modify": "fame"}},
         {"id": "fame", "type": "ModifyMyFamilyInfluence", "tier": "Medium"})");
  const std::vector<Item> shown = GameEventModifyPreviewCollector::Collect(option);
  // A mismatch ends the test here, so shown[0] to shown[2] exist below. The option's own effects
  // come first, then the result's: a Medium tier gives 15 of item 4.
  ASSERT_THAT(shown, ElementsAreArray({Shown(1, 300), Shown(9, 2), Shown(4, 15)}));

  // These are read before the option is selected and compared as differences, so the amounts that
  // the world and the role start with play no part.
  const int copper = ItemManager::Instance().copper();
  const int letters = sent.GetAttr(cfg::AttrType::书);
  const int influence = clan.influence();
  GameEventManager& events = GameEventManager::Instance();
  // The change of 书 lands on the participant, so the role whose attribute is read must be the one
  // sent.
  GameEventInstance* instance = events.TryActivate(992, GameEventActivationContext{.OptionParticipant1 = sent.id()});
  ASSERT_NE(instance, nullptr);
  GameEventSuddenSession& session = GameEventSuddenSession::GetOrCreate(instance, events.repository().GetEntry(992));
  // Selecting leads straight to the result, as no roll lies between. The revision is read again
  // for the second call instead of being kept from the first.
  ASSERT_TRUE(session.SelectOption(option, session.Revision()));
  ASSERT_TRUE(
      session.ConfirmResult(dynamic_cast<const GameEventResultNode*>(session.CurrentNode()), session.Revision()));
  EXPECT_EQ(ItemManager::Instance().copper() - copper, shown[0].count);
  EXPECT_EQ(sent.GetAttr(cfg::AttrType::书) - letters, shown[1].count);
  EXPECT_EQ(clan.influence() - influence, shown[2].count);
}

// The largest gain wins: 5, 9, 7 give 9. Equal losses count as one, so -30, -30, 10 gives 10,
// while -30 and -50 differ and turn even a gain of 100 into 0. A lone loss comes back as -30;
// leaving it out of the preview is up to Collect.
TEST(ModifyPreviewMerge, CountsMergeByTheirRule) {
  const struct {
    std::vector<int> counts;
    int merged;
  } cases[] = {{{}, 0}, {{0, 0}, 0}, {{-30}, -30}, {{-30, -30, 10}, 10}, {{-30, -50, 100}, 0}, {{5, 9, 7}, 9}};
  for (const auto& c : cases) EXPECT_EQ(GameEventModifyPreviewCollector::MergeCounts(c.counts), c.merged);
}

}  // namespace
}  // namespace qelmara
