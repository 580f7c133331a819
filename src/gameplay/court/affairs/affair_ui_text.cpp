/*
 * Builds the wording for affair rows from the graph repository and an instance's countdown.
 * Nothing is cached, so each call looks the graph up again.
 */
#include "gameplay/court/affairs/affair_ui_text.h"

#include <fmt/format.h>
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"

namespace qelmara {

std::string AffairUIText::FormatTitle(int graphId) {
  const GameEventRepository& graphs = GameEventManager::Instance().repository();
  // An entry node wins even if its title is empty.
  if (const GameEventEntryNode* entry = graphs.GetEntry(graphId)) return entry->title;
  const GameEventGraph* graph = graphs.GetGraph(graphId);
  return graph != nullptr ? graph->graphName : "";
}

std::string AffairUIText::FormatBrief(int graphId) {
  const GameEventGraph* graph = GameEventManager::Instance().repository().GetGraph(graphId);
  return graph != nullptr ? graph->affairBrief : "";
}

std::string AffairUIText::FormatCountdown(const GameEventInstance* instance, bool accepted) {
  const int remaining = instance != nullptr ? instance->CountdownRemaining() : -1;
  // A missing instance and a negative countdown both read as unlimited, while 0 still prints as 0
  // 年.
  if (remaining < 0) return accepted ? "剩余完成：不限" : "过期时间：不限";
  // fmt::runtime is needed because the format string is chosen at run time.
  return fmt::format(accepted ? fmt::runtime("剩余完成：{0} 年") : fmt::runtime("过期时间：{0} 年"), remaining);
}

}  // namespace qelmara
