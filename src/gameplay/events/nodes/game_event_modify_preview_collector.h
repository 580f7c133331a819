/*
 * Declares the collector that turns an option's graph into a short list of display items with
 * counts. Collect is the entry point: the walk fills a list of RawEntry, which is then merged into
 * PreviewItem rows. The functions are static and pass the list and the visited set by reference,
 * so separate calls share no state.
 */
#pragma once

#include <set>
#include <vector>

#include "config/enums/attr_type.h"

namespace qelmara {

class GameEventChoiceNode;
class GameEventFlowNodeBase;
class GameEventModifyBase;
class GameEventOptionNode;
class GameEventRollNode;

// What an option can bring, over every outcome at once, read from the graph without running anything.
class GameEventModifyPreviewCollector {
 public:
  enum class PreviewKind { Item = 0 };

  struct PreviewItem {
    PreviewKind kind = PreviewKind::Item;
    int templateId = 0;
    int count = 0;

    friend bool operator==(const PreviewItem&, const PreviewItem&) = default;
  };

  enum class MergeKind { Item = 0, SixArts = 1, Influence = 2 };

  // Kind and id together decide what merges: item 5 and art 1 stay separate rows, even though art
  // 1 is displayed as item 5.
  struct MergeKey {
    MergeKind kind = MergeKind::Item;
    int id = 0;

    friend bool operator==(const MergeKey&, const MergeKey&) = default;
  };

  struct RawEntry {
    MergeKey key;
    int count = 0;
    // Not part of the key; when entries merge, the first one's value is used.
    int displayTemplateId = 0;
  };

  using Visited = std::set<const GameEventFlowNodeBase*>;

  static std::vector<PreviewItem> Collect(const GameEventOptionNode* option);

  static void CollectModifyList(const std::vector<const GameEventModifyBase*>& modifies, std::vector<RawEntry>& raw);
  static void TraverseFlow(const GameEventFlowNodeBase* node, std::vector<RawEntry>& raw, Visited& visited);
  static void TraverseChoiceOutput(const GameEventChoiceNode* choice, std::vector<RawEntry>& raw, Visited& visited);
  static const GameEventFlowNodeBase* GetRollBranchOutput(const GameEventRollNode* roll, bool success);
  static void TryAddModify(const GameEventModifyBase* modify, std::vector<RawEntry>& raw);
  static std::vector<PreviewItem> MergeAndBuildDisplayList(const std::vector<RawEntry>& raw);
  static int MergeCounts(const std::vector<int>& counts);
  static bool IsValidAttr(cfg::AttrType attr);
  // The item that stands for an art on screen; influence shows as item 4.
  static int GetAttrItemId(cfg::AttrType attr);
};

}  // namespace qelmara
