/*
 * Previews an event option by walking its graph and gathering the item, art and clan influence
 * changes on the paths it follows. Collect takes the changes attached to the option first, then
 * goes through the flow nodes, with each step appending to one shared raw list. Both results of a
 * roll and all choices of a narrative are followed, since the outcome is not known yet. Entries
 * with the same key are merged only after the walk, so a displayed count is the largest gain found
 * and not a sum.
 */
#include "gameplay/events/nodes/game_event_modify_preview_collector.h"

#include <algorithm>

#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/nodes/game_event_modify_clan_nodes.h"
#include "gameplay/events/nodes/game_event_modify_people_nodes.h"
#include "gameplay/events/nodes/game_event_roll_node.h"

namespace qelmara {

using Collector = GameEventModifyPreviewCollector;

std::vector<Collector::PreviewItem> Collector::Collect(const GameEventOptionNode* option) {
  if (option == nullptr) return {};
  std::vector<RawEntry> raw;
  Visited visited;
  CollectModifyList(option->GetModifyNodes(), raw);
  TraverseFlow(option->GetFirstFlowNode(), raw, visited);
  return MergeAndBuildDisplayList(raw);
}

void Collector::CollectModifyList(const std::vector<const GameEventModifyBase*>& modifies, std::vector<RawEntry>& raw) {
  for (const GameEventModifyBase* modify : modifies) TryAddModify(modify, raw);
}

void Collector::TraverseFlow(const GameEventFlowNodeBase* node, std::vector<RawEntry>& raw, Visited& visited) {
  // insert reports false for a node already seen. That ends loops in the graph and keeps branches
  // that join again from adding the same node's changes twice.
  if (node == nullptr || !visited.insert(node).second) return;
  if (const auto* end = dynamic_cast<const GameEventEndNode*>(node)) {
    CollectModifyList(end->GetModifyNodes(), raw);
    return;
  }
  if (const auto* narrative = dynamic_cast<const GameEventNarrativeNode*>(node)) {
    CollectModifyList(narrative->GetModifyNodes(), raw);
    const std::vector<const GameEventChoiceNode*> choices = narrative->GetChoiceNodes();
    // The narrative's own output is followed only when it has no choices; otherwise the flow goes
    // on through the output of each choice.
    if (choices.empty()) {
      TraverseFlow(narrative->GetFirstConnected<GameEventFlowNodeBase>("output"), raw, visited);
      return;
    }
    for (const GameEventChoiceNode* choice : choices) TraverseChoiceOutput(choice, raw, visited);
    return;
  }
  if (const auto* result = dynamic_cast<const GameEventResultNode*>(node)) {
    CollectModifyList(result->GetModifyNodes(), raw);
    TraverseFlow(result->GetFirstConnected<GameEventFlowNodeBase>("output"), raw, visited);
    return;
  }
  if (const auto* roll = dynamic_cast<const GameEventRollNode*>(node)) {
    TraverseFlow(GetRollBranchOutput(roll, true), raw, visited);
    TraverseFlow(GetRollBranchOutput(roll, false), raw, visited);
    return;
  }
  // Any other flow node adds no changes here and only passes the walk on.
  TraverseFlow(node->GetFirstConnected<GameEventFlowNodeBase>("output"), raw, visited);
}

void Collector::TraverseChoiceOutput(const GameEventChoiceNode* choice, std::vector<RawEntry>& raw, Visited& visited) {
  if (choice == nullptr) return;
  const NodePort* output = choice->GetOutputPort("output");
  if (output == nullptr) return;
  // A choice may be wired straight to changes as well as to flow nodes, so each connection is
  // tested for both. Changes are not recorded in visited: one wired to two choices gives two equal
  // entries, which the merge folds into one.
  for (const NodePort* other : output->connections()) {
    const GraphNode& target = other->node();
    if (const auto* modify = dynamic_cast<const GameEventModifyBase*>(&target)) {
      TryAddModify(modify, raw);
    } else if (const auto* flow = dynamic_cast<const GameEventFlowNodeBase*>(&target)) {
      TraverseFlow(flow, raw, visited);
    }
  }
}

const GameEventFlowNodeBase* Collector::GetRollBranchOutput(const GameEventRollNode* roll, bool success) {
  if (roll == nullptr) return nullptr;
  return roll->GetFirstConnected<GameEventFlowNodeBase>(success ? "successOutput" : "failOutput");
}

// Three kinds of change can appear in the preview: items, arts and clan influence. A change of
// another kind matches no cast and adds nothing.
void Collector::TryAddModify(const GameEventModifyBase* modify, std::vector<RawEntry>& raw) {
  if (modify == nullptr || !modify->showTips) return;
  if (const auto* item = dynamic_cast<const GameEventModifyItemNode*>(modify)) {
    int templateId = 0;
    int count = 0;
    // An item that cannot be resolved adds no entry, so the starting zeros never reach the list.
    if (item->TryResolveItem(templateId, count)) {
      raw.push_back({.key = {MergeKind::Item, templateId}, .count = count, .displayTemplateId = templateId});
    }
    return;
  }
  if (const auto* arts = dynamic_cast<const GameEventModifySixArtsNode*>(modify)) {
    for (const GameEventSixArtsReq& change : arts->sixArtsChanges) {
      if (change.value == 0 || !IsValidAttr(change.attr)) continue;
      raw.push_back({.key = {MergeKind::SixArts, static_cast<int>(change.attr)},
                     .count = change.value,
                     .displayTemplateId = GetAttrItemId(change.attr)});
    }
    return;
  }
  if (const auto* influence = dynamic_cast<const GameEventModifyMyFamilyInfluenceNode*>(modify)) {
    // Influence has no id to tell entries apart, so they all share id 0 and merge into a single
    // row.
    raw.push_back({.key = {MergeKind::Influence, 0}, .count = influence->ResolveCount(), .displayTemplateId = 4});
  }
}

std::vector<Collector::PreviewItem> Collector::MergeAndBuildDisplayList(const std::vector<RawEntry>& raw) {
  std::vector<PreviewItem> items;
  if (raw.empty()) return items;
  std::vector<MergeKey> done;
  for (const RawEntry& entry : raw) {
    // The first entry of a key fixes the row's place and display item; later ones contribute only
    // their counts.
    if (std::find(done.begin(), done.end(), entry.key) != done.end()) continue;
    done.push_back(entry.key);
    std::vector<int> counts;
    for (const RawEntry& other : raw) {
      if (other.key == entry.key) counts.push_back(other.count);
    }
    const int merged = MergeCounts(counts);
    // A row needs a gain. Counts 5 and 8 show as 8, while a lone -3 merges to -3 and is left out.
    if (merged > 0)
      items.push_back({.kind = PreviewKind::Item, .templateId = entry.displayTemplateId, .count = merged});
  }
  return items;
}

// Two different losses cancel the whole kind out; otherwise the best gain counts, and a lone loss stays a loss.
int Collector::MergeCounts(const std::vector<int>& counts) {
  // Worked cases: -3 and -3 give -3; -3 and 7 give 7; -3, 7 and -5 give 0, because the second,
  // different loss returns at once whatever gains were seen.
  std::optional<int> firstNegative;
  std::optional<int> bestPositive;
  for (const int count : counts) {
    if (count == 0) continue;
    if (count < 0) {
      if (!firstNegative.has_value()) {
        firstNegative = count;
      } else if (*firstNegative != count) {
        return 0;
      }
    } else {
      bestPositive = std::max(bestPositive.value_or(count), count);
    }
  }
  if (bestPositive.has_value()) return *bestPositive;
  return firstNegative.value_or(0);
}

bool Collector::IsValidAttr(cfg::AttrType attr) { return attr != cfg::AttrType::None && attr != cfg::AttrType::All; }

int Collector::GetAttrItemId(cfg::AttrType attr) {
  const int value = static_cast<int>(attr);
  // Values 1 to 6 map to items 5 to 10, so 2 gives 6. A value outside that range gets 10.
  return value >= 1 && value <= 6 ? 4 + value : 10;
}

}  // namespace qelmara
